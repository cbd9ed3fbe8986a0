/*
 * Covers a clip built from a sample count and a callback: the length comes from the count alone,
 * and the callback runs once even when two threads ask for the samples.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

TEST(AudioClip, DeferredClipKnowsItsLengthAtOnceAndMakesItsSamplesOnceWhoeverAsks) {
    std::atomic<int> made = 0;
    const auto clip = AudioClip::Deferred("tone", 4410, [&] {
        ++made;
        return std::vector<int16_t>(4410, 7);
    });
    // 4410 samples at 44100 a second.
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    EXPECT_EQ(made, 0) << "knowing the length makes nothing";

    std::vector<int16_t> seen;
    std::thread worker([&] { seen = clip->Samples(); });
    const std::vector<int16_t>& here = clip->Samples();
    worker.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(seen, here);
    EXPECT_EQ(here.size(), 4410u);
}

}  // namespace
