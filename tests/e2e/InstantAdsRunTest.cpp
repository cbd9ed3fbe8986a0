// Ads that load at once: closing an app-open ad brings the game back to the foreground, which must
// not show the next app-open ad that is already loaded, and so on for ever. A return within the
// window after any full-screen ad shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

size_t CountLines(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    size_t count = 0;
    for (std::string l; std::getline(in, l);) count += l == line ? 1 : 0;
    return count;
}

class InstantAdsRun : public ::testing::TestWithParam<const char*> {
protected:
    TestWorld world;  // for its temporary directory
};

}  // namespace

TEST_P(InstantAdsRun, ShowTheOpeningAdOnceAndLetTheMenuRun) {
    const RunResult run =
        RunHoopshot({"--headless", "--log", "--seconds", "120", "--ads", std::string("latency=") + GetParam(),
                     "--data-dir", world.dataDir().string(), "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountLines(run.out, "App open ad full screen content opened."), 1u);
    EXPECT_EQ(CountLines(run.out, "App open ad full screen content closed."), 1u);
}

INSTANTIATE_TEST_SUITE_P(Latencies, InstantAdsRun, ::testing::Values("0", "0.05", "0.1"),
                         [](const auto& info) {
                             std::string name = std::string("Seconds") + info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
