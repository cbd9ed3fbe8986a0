#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsTestFiles.h"
#include "support/KilledChild.h"

namespace {

constexpr int kKeysPerFrame = 20;

std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerFrame; ++i) keys.push_back(std::string(1, static_cast<char>('a' + i)));
    return keys;
}

// Runs in the forked child: frame n writes n to every key and commits, until killed. Tells the parent through
// `ready` once the first frame is on disk. Never returns into the test framework.
[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& dir, int ready) {
    auto store = PreferenceStore::Open(dir);
    const auto keys = FrameKeys();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int32_t n = 1; std::chrono::steady_clock::now() < giveUp; ++n) {
        for (const auto& key : keys) store->SetInt(key, n);
        store->Commit();
        if (n == 1 && write(ready, "x", 1) != 1) _exit(2);
    }
    _exit(3);  // the parent never killed us
}

}  // namespace

TEST(PreferenceStoreCrashTest, KillingTheProcessNeverLeavesHalfAFrame) {
    PrefsTempDir dir;
    // Different delays land the kill in different phases of a commit; the file is reused between rounds so
    // later rounds also start from a log recovered after a kill.
    for (const int killAfterMs : {0, 3, 17, 41, 90}) {
        SCOPED_TRACE("kill after " + std::to_string(killAfterMs) + " ms");
        ASSERT_EQ(RunUntilKilled([&](int ready) { WriteFramesUntilKilled(dir.path(), ready); }, killAfterMs),
                  "");

        std::vector<std::string> warnings;
        auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        EXPECT_TRUE(DamagedCopies(dir.path()).empty());

        const auto entries = store->Entries();
        ASSERT_EQ(entries.size(), static_cast<size_t>(kKeysPerFrame));
        const int32_t frame = entries.front().intValue;
        EXPECT_GE(frame, 1);
        for (const auto& e : entries) EXPECT_EQ(e.intValue, frame) << "key " << e.key;
    }
}
