/*
 * Every way of advancing time here ends in Frame(), so Step and Frames only decide how many fixed
 * steps the engine runs.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <random>
#include <string>

TestWorld::TestWorld() {
    std::random_device rd;
    _dataDir = std::filesystem::temp_directory_path() /
               ("hoopshot-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_dataDir);
    _engine = std::make_unique<Engine>();
    _engine->AddLogSink(_log.sink());
    _engine->SetQuietStderr(true);
}

TestWorld::~TestWorld() {
    // The engine goes first, while the log its sink feeds and the data folder still exist.
    _engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

Scene& TestWorld::Load(std::function<void(Scene&)> build, int index) {
    _engine->scenes().Register(index, "Test" + std::to_string(index), std::move(build));
    _engine->scenes().LoadSceneNow(index);
    return scene();
}

void TestWorld::Frame() {
    _engine->Frame(kStep);
}

void TestWorld::Step(double seconds) {
    // Rounds up, so 0.11 s (6.6 steps) runs 7 frames; the 1e-9 keeps a quotient a hair above 6
    // from costing a seventh. Zero or less runs none.
    const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
    Frames(frames);
}

void TestWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}
