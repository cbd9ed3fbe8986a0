#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace {

// The end-of-frame commit of a busy frame: 20 keys changed, written in one transaction.
void BM_PreferenceCommitOf20Writes(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hoopshot-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temp directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        auto store = PreferenceStore::Open(dir);
        std::vector<std::string> keys;
        for (int i = 0; i < 20; ++i) keys.push_back("qox_Key" + std::to_string(i));
        // Values change every frame: rewriting an unchanged value is not a change and would commit nothing.
        int32_t frame = 0;
        for (auto _ : state) {
            ++frame;
            for (const auto& key : keys) store->SetInt(key, frame);
            store->Commit();
        }
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PreferenceCommitOf20Writes);

}  // namespace
