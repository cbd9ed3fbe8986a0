#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/GameContent.h"

namespace {

// A folder of its own for one benchmark (data directory and content file), removed afterwards.
class Scratch {
public:
    explicit Scratch(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / ("hoopshot-bench-" + name)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path / "data");
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The shipped content with its levels repeated up to `count`, as scripts/many-levels.py writes it.
bool WriteContent(const std::filesystem::path& file, size_t count, std::string& error) {
    const auto shipped = GameContent::Load(GameContent::DefaultFile(), error);
    if (!shipped) return false;
    nlohmann::json doc = shipped->document();
    const nlohmann::json levels = doc["levels"];
    doc["levels"] = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) doc["levels"].push_back(levels[i % levels.size()]);
    std::ofstream(file) << doc.dump(2);
    return true;
}

size_t ObjectsUnder(const SceneObject& o) {
    size_t n = 1;
    for (const auto& child : o.children()) n += ObjectsUnder(*child);
    return n;
}

// One load of the shooting level (Next and Retry do it), with a content file of `levels` levels
// (the argument): the figure must not grow with the number of levels, since only the level
// played and the worn character are built. The art comes from the caches the first load filled.
void BM_LevelLoad(benchmark::State& state) {
    const auto levels = static_cast<size_t>(state.range(0));
    Scratch scratch("level-load-" + std::to_string(levels));
    std::string error;
    const std::filesystem::path content = scratch.path() / "game.json";
    if (!WriteContent(content, levels, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    LaunchOptions options;
    options.headless = true;
    options.dataDir = (scratch.path() / "data").string();
    options.contentFile = content.string();
    options.scene = 1;
    GameSession session(options);
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    session.engine().SetQuietStderr(true);
    for (auto _ : state) session.engine().scenes().LoadSceneNow(1);
    size_t objects = 0;
    for (const auto& root : session.engine().scenes().activeScene()->roots()) objects += ObjectsUnder(*root);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["behaviours"] = static_cast<double>(session.engine().behaviourCount());
    session.Finish();
}
BENCHMARK(BM_LevelLoad)->Arg(6)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
