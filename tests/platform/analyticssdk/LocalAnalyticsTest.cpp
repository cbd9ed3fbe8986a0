/*
 * Checks that the local analytics service answers its dependency check late, from the frame loop,
 * and that a logged event goes two ways: into a bounded list in memory and into the engine's log.
 * Each test adds the service to a world of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/analyticssdk/LocalAnalytics.h"
#include "support/TestWorld.h"

namespace {

TEST(LocalAnalytics, ReportsItsConfiguredStatusAfterTheDelayOnTheMainLoop) {
    struct Case {
        DependencyStatus status;
    } cases[] = {{DependencyStatus::Available}, {DependencyStatus::UnavailableMissing}};
    for (const Case& c : cases) {
        TestWorld world;
        auto& sdk = world.engine().AddService(
            std::make_unique<LocalAnalytics>(world.engine(), LocalAnalytics::Config{0.5, c.status}));
        std::optional<DependencyStatus> got;
        sdk.CheckAndFixDependencies([&](DependencyStatus s) { got = s; });
        // 0.45 s and then 0.55 s bracket the delay of 0.5 s, for the failing status as well as the
        // good one.
        world.Step(0.45);
        EXPECT_FALSE(got);
        world.Step(0.1);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.status);
    }
}

TEST(LocalAnalytics, RecordsEventsAndShowsThemInTheLog) {
    TestWorld world;
    auto& sdk = world.engine().AddService(std::make_unique<LocalAnalytics>(world.engine()));
    sdk.LogEvent("Menu_Start");
    sdk.LogEvent("Pause_Game");
    EXPECT_EQ(sdk.events(), (std::vector<std::string>{"Menu_Start", "Pause_Game"}));
    EXPECT_TRUE(world.log().Contains("Analytics event: Menu_Start"));
    EXPECT_TRUE(world.log().Contains("Analytics event: Pause_Game"));
}

TEST(LocalAnalytics, KeepsOnlyTheMostRecentEventsWhileTheLogGetsEveryOne) {
    TestWorld world;
    auto& sdk = world.engine().AddService(std::make_unique<LocalAnalytics>(world.engine()));
    // With a bound of 100, for example, this logs 307 events, of which numbers 207 to 306 are
    // kept.
    const size_t logged = LocalAnalytics::kKeptEvents * 3 + 7;  // a long session, past the bound
    for (size_t i = 0; i < logged; ++i) sdk.LogEvent("Outdoor_Level_Complete" + std::to_string(i));
    const std::vector<std::string> kept = sdk.events();
    ASSERT_EQ(kept.size(), LocalAnalytics::kKeptEvents);
    EXPECT_EQ(kept.front(), "Outdoor_Level_Complete" + std::to_string(logged - LocalAnalytics::kKeptEvents));
    EXPECT_EQ(kept.back(), "Outdoor_Level_Complete" + std::to_string(logged - 1)) << "oldest first";
    // Counts everything ever logged, not the length of the kept list.
    EXPECT_EQ(sdk.eventCount(), logged);
    EXPECT_EQ(world.log().Count("Analytics event: Outdoor_Level_Complete" + std::to_string(logged - 1)), 1u);
    // The numbers have no leading zeros, so this text cannot also match a later event such as 10.
    EXPECT_EQ(world.log().Count("Analytics event: Outdoor_Level_Complete0"), 1u) << "dropped, but logged";
}

}  // namespace
