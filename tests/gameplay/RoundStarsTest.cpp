#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundsManager.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "gameplay/RoundStars.h"
#include "gameplay/WinStars.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "support/GamePlayWorld.h"
#include "support/TestWorld.h"

namespace {

constexpr float kEarly = 2.5f, kPerfect = 6.5f;

TEST(RoundStars, AWinEarnsOneAndABallToSpareAndOnlyPerfectThrowsOneMoreEach) {
    const struct {
        int perfect, throws, left, stars;
    } kCases[] = {
        {3, 3, 3, 3},                // every throw perfect, balls to spare
        {3, 3, 1, 3}, {3, 4, 2, 2},  // a miss costs the perfect star
        {2, 6, 0, 1},                // won with the last ball
        {4, 4, 0, 2},                // only perfect throws, but every ball needed
        {0, 5, 2, 2}, {5, 7, 0, 1},  // a revived round that used every ball
    };
    for (const auto& c : kCases)
        EXPECT_EQ(RoundStars::For(c.perfect, c.throws, c.left), c.stars)
            << c.perfect << " perfect of " << c.throws << ", " << c.left << " left";
}

// The best round stays: a better one replaces it, a worse one never does, each level apart.
// A damaged stored value shows no stars, says so, and the next win replaces it.
TEST(RoundStars, TheBestWinOfEachLevelIsKeptAndADamagedValueReadsAsNotWon) {
    TestWorld world;
    EXPECT_EQ(RoundStars::Stored(0), 0) << "a level never won";
    EXPECT_EQ(RoundStars::Record(0, 2), 2);
    EXPECT_EQ(RoundStars::Record(0, 1), 2) << "a worse round keeps the best";
    EXPECT_EQ(Prefs::GetInt("LevelStars0"), 2);
    EXPECT_EQ(RoundStars::Record(0, 3), 3);
    EXPECT_EQ(RoundStars::Record(0, 2), 3);
    EXPECT_EQ(Prefs::GetInt("LevelStars0"), 3);
    EXPECT_EQ(RoundStars::Stored(1), 0) << "each level has its own";
    EXPECT_EQ(RoundStars::Record(4, 9), 3) << "held to three";
    EXPECT_EQ(RoundStars::Record(5, 0), 1) << "a win is at least one";
    EXPECT_EQ(RoundStars::Record(-1, 3), 0);
    EXPECT_EQ(RoundStars::Stored(-1), 0);

    for (const int damaged : {4, 99, -1, -2147483647 - 1}) {
        SCOPED_TRACE(damaged);
        Prefs::SetInt("LevelStars7", damaged);
        world.log().Clear();
        EXPECT_EQ(RoundStars::Stored(7), 0);
        EXPECT_TRUE(world.log().ContainsSubstring("LevelStars7")) << "the damage is reported";
        EXPECT_EQ(RoundStars::Record(7, 1), 1);
        EXPECT_EQ(Prefs::GetInt("LevelStars7"), 1);
    }
}

// Level 1 (6 balls, 3 goals) played three ways: the win panel shows the round's stars, popping
// the earned ones in one by one with a click each, and keeps the best.
TEST(RoundStars, TheWinPanelPopsTheRoundsStarsInOneByOneAndKeepsTheBest) {
    const struct {
        std::vector<float> throws;
        int stars;
        int best;
    } kRounds[] = {
        {{kEarly, kPerfect, kPerfect, kPerfect}, 2, 2},
        {{kPerfect, kPerfect, kPerfect}, 3, 3},
        {{kEarly, kEarly, kEarly, kPerfect, kPerfect, kPerfect}, 1, 3},  // worse: the best stays
    };
    GamePlayWorld g;
    for (const auto& round : kRounds) {
        SCOPED_TRACE(std::to_string(round.throws.size()) + " throws");
        g.Start(0);
        for (float v : round.throws) {
            g.WaitForBall();
            g.ThrowAt(v);
        }
        GameUI* ui = GameUI::instance.Get();
        ASSERT_NE(ui, nullptr);
        for (int f = 0; f < 60 * 12 && !ui->levelComplPanel->activeSelf(); ++f) g.world().Frame();
        ASSERT_TRUE(ui->levelComplPanel->activeSelf());
        ASSERT_EQ(GoalArea::instance->score(), 3);
        WinStars* stars = ui->levelComplPanel->GetComponent<WinStars>();
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->stars(), round.stars);
        EXPECT_EQ(Prefs::GetInt("LevelStars0"), round.best);

        const auto shown = [&] {
            int n = 0;
            for (const Ref<SceneObject>& s : stars->earned) n += s->activeSelf() ? 1 : 0;
            return n;
        };
        const int clicks = SoundsManager::instance->buttonSound->playCount();
        EXPECT_EQ(shown(), 0) << "the stars come after the panel";
        for (int k = 1; k <= 3; ++k) {
            g.world().Step(k == 1 ? WinStars::kFirstPop : WinStars::kPopGap);
            EXPECT_EQ(shown(), std::min(k, round.stars)) << "after star " << k;
        }
        g.world().Step(1.0);
        EXPECT_EQ(shown(), round.stars);
        EXPECT_EQ(SoundsManager::instance->buttonSound->playCount() - clicks, round.stars);
        for (int k = 0; k < round.stars; ++k)
            EXPECT_FLOAT_EQ(stars->earned[static_cast<size_t>(k)]->transform().localScale.x, 1.f)
                << "settled";
    }
}

TEST(RoundStars, AStarPopsFromNothingPastFullSizeAndSettles) {
    EXPECT_FLOAT_EQ(WinStars::PopScale(0.f), 0.f);
    EXPECT_GT(WinStars::PopScale(WinStars::kPopSeconds * 0.67f), 1.2f);
    EXPECT_FLOAT_EQ(WinStars::PopScale(WinStars::kPopSeconds), 1.f);
    EXPECT_FLOAT_EQ(WinStars::PopScale(10.f), 1.f);
}

}  // namespace
