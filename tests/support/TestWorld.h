#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/app/Debug.h"
#include "platform/app/LogCapture.h"
#include "platform/engine/Engine.h"

// A headless engine for tests: fixed 1/60 s frames, a log capture, a temporary data directory
// (removed afterwards) and helpers to build a small scene and step time.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    [[nodiscard]] Engine& engine() { return *_engine; }
    [[nodiscard]] LogCapture& log() { return _log; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return _dataDir; }
    [[nodiscard]] Scene& scene() { return *_engine->scenes().activeScene(); }

    // Registers `build` as scene `index` (default 0) and loads it at once.
    Scene& Load(std::function<void(Scene&)> build, int index = 0);

    // Runs one frame of the fixed step.
    void Frame();
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void Step(double seconds);
    // Runs n frames.
    void Frames(int n);

    static constexpr double kStep = 1.0 / 60.0;

private:
    std::filesystem::path _dataDir;
    LogCapture _log;
    std::unique_ptr<Engine> _engine;
};
