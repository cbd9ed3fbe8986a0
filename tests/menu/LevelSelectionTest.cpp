/*
 * Drives the level-card strip and the level picker in a headless menu world. The strip tests set a
 * scrollbar value, hold the pointer and in some cases release it, then compare the bar and the
 * card scales with values worked out by hand. The selection tests call the picker's methods
 * directly and follow the stored keys, the loading object and the delayed scene change. Expected
 * values depend on how many frames ran before the check, so adding or removing a frame changes
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Preferences.h"
#include "menu/LevelSelection.h"
#include "menu/MenuFixture.h"
#include "menu/SwipeLevelCards.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "scenes/SoundRig.h"

namespace {
// A strip of `cards` children under the swiping behaviour, all at scale 1, and its scrollbar.
struct Strip {
    Ref<SwipeLevelCards> swipe;
    Ref<Scrollbar> bar;
    Ref<SceneObject> strip;
};

Strip BuildStrip(MenuWorld& world, int cards) {
    Strip st;
    world.Load([&](Scene& s) {
        SceneObject& barObject = s.CreateObject("Scrollbar");
        st.bar = &barObject.AddComponent<Scrollbar>();
        SceneObject& strip = s.CreateObject("Cards");
        for (int i = 0; i < cards; ++i) strip.CreateChild("Card" + std::to_string(i));
        st.swipe = &strip.AddComponent<SwipeLevelCards>();
        st.swipe->scrollbar = &barObject;
        st.strip = &strip;
    });
    return st;
}

// Holds the pointer for a frame with the scrollbar at `value`, then releases it.
void ReleaseAt(MenuWorld& world, Strip& st, float value) {
    // The press is queued ahead of the frame, so that frame runs with the pointer held. The
    // release is only queued here and takes effect in the caller's next frame, which lets a test
    // look at the held state first.
    world.engine().input().QueuePointerDown({10, 10});
    st.bar->SetValue(value);
    world.Frame();
    world.engine().input().QueuePointerUp({10, 10});
}

glm::vec3 ScaleOf(const Strip& st, int i) {
    return st.strip->GetChild(i)->transform().localScale;
}
}  // namespace

TEST(SwipeLevelCardsTest, FiveCardsReleasedAt03SnapToTheSecond) {
    MenuWorld world;
    Strip st = BuildStrip(world, 5);
    ReleaseAt(world, st, 0.3f);
    EXPECT_FLOAT_EQ(st.swipe->sampledPosition(), 0.3f);
    // Five cards are spaced 1 / (5 - 1) = 0.25 apart. The value 0.3 is within half a spacing of
    // 0.25 (0.125 to 0.375), so the second card is the chosen one.
    const std::vector<float> expected{0.f, 0.25f, 0.5f, 0.75f, 1.f};
    EXPECT_EQ(st.swipe->cardPositions(), expected);
    world.Frame();
    // The first released frame covers a tenth of the distance to the card: 0.3 + (0.25 - 0.3) *
    // 0.1 = 0.295.
    EXPECT_NEAR(st.bar->value(), 0.295f, 1e-6f);
    // Held and then released frames each scaled once: 1 stays 1, the others go 1 -> 0.98 -> 0.962.
    EXPECT_FLOAT_EQ(ScaleOf(st, 1).x, 1.f);
    for (int i : {0, 2, 3, 4}) {
        // The other cards approach 0.8 by a tenth of the gap per frame: 1 - 0.2 * 0.1 = 0.98, then
        // 0.98 - 0.18 * 0.1 = 0.962.
        EXPECT_NEAR(ScaleOf(st, i).x, 0.962f, 1e-5f) << i;
        EXPECT_NEAR(ScaleOf(st, i).y, 0.962f, 1e-5f) << i;
        // Scaling works on x and y and leaves z at 0, although the cards began with z at 1.
        EXPECT_EQ(ScaleOf(st, i).z, 0.f) << i;
    }
    // Each step closes a fraction of the remaining gap, so the values are compared with a
    // tolerance after enough time to settle.
    world.Step(3.0);
    EXPECT_NEAR(st.bar->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(ScaleOf(st, 0).x, 0.8f, 1e-4f);
}

TEST(SwipeLevelCardsTest, NothingMovesWithoutAChosenCard) {
    struct Case {
        const char* what;
        int cards;
        float releasedAt;
    };
    // The midpoint between the cards at 0 and 0.25 is 0.125, and it belongs to neither of them.
    // One card or none gives no spacing to measure. In these cases the bar must keep its value and
    // the scales must stay exactly 1, z included.
    for (const Case c :
         {Case{"exactly at a midpoint", 5, 0.125f}, Case{"one card", 1, 0.4f}, Case{"no cards", 0, 0.4f}}) {
        SCOPED_TRACE(c.what);
        MenuWorld world;
        Strip st = BuildStrip(world, c.cards);
        ReleaseAt(world, st, c.releasedAt);
        world.Frames(10);
        EXPECT_FLOAT_EQ(st.bar->value(), c.releasedAt);
        for (int i = 0; i < c.cards; ++i) EXPECT_EQ(ScaleOf(st, i), glm::vec3(1.f)) << i;
    }
}

TEST(SwipeLevelCardsTest, HeldPointerScalesButDoesNotSnap) {
    MenuWorld world;
    Strip st = BuildStrip(world, 5);
    world.engine().input().QueuePointerDown({10, 10});
    st.bar->SetValue(0.8f);
    // No release is queued, so the bar stays at 0.8. That value lies between 0.625 and 0.875,
    // which chooses card 3 at 0.75, while card 0 shrinks to about 0.8 + 0.2 * 0.9^20 = 0.82.
    world.Frames(20);
    EXPECT_FLOAT_EQ(st.bar->value(), 0.8f);
    EXPECT_FLOAT_EQ(ScaleOf(st, 3).x, 1.f);
    EXPECT_LT(ScaleOf(st, 0).x, 0.9f);
}

namespace {
struct Selection {
    Ref<LevelSelection> levels;
    Ref<SceneObject> loading;
};

Selection BuildSelection(MenuWorld& world) {
    Selection sel;
    world.Load([&](Scene& s) {
        MenuWorld::PlaceServices(s);
        SoundRig::Place(s);
        auto& levels = s.CreateObject("LevelSelection").AddComponent<LevelSelection>();
        // The number of buttons matters: the unlock test expects 6 as the unlocked level.
        for (int i = 0; i < 6; ++i) levels.Levels.push_back(&s.CreateObject("Card").AddComponent<Button>());
        levels.loading = &s.CreateObject("Loading");
        // Starts hidden, so finding it active later shows that the press switched it on.
        levels.loading->SetActive(false);
        sel.levels = &levels;
        sel.loading = levels.loading;
    });
    // The target scene takes build index 1; the menu scene reports 0, which is how the tests tell
    // whether the change has happened.
    world.engine().scenes().Register(1, "Level", [](Scene& s) { s.CreateObject("LevelMarker"); });
    return sel;
}
}  // namespace

TEST(LevelSelectionTest, PressedCardIsThePlayedLevelAfterThreeSeconds) {
    MenuWorld world;
    Selection sel = BuildSelection(world);
    world.Step(1.0);
    // Holds something other than 2 beforehand, so the 2 read back below must come from the press.
    Prefs::SetInt("Levels", 0);
    sel.levels->PressLevel(2);
    EXPECT_EQ(Preferences::Instance().Level(), 2);
    EXPECT_EQ(Prefs::GetInt("_Level"), 2);
    EXPECT_EQ(Prefs::GetInt("Levels"), 2);
    EXPECT_TRUE(sel.loading->activeSelf());
    EXPECT_TRUE(world.ads->adOnScreen() || !world.ads->shows().empty());
    // Sent to the SDK directly, although the analytics log has not been told it is ready.
    EXPECT_EQ(world.analytics->events(), std::vector<std::string>{"Out_Door_Selected2"});

    // The two steps bracket the three-second wait: after 2.9 s the menu is still active, and at
    // 3.1 s the level is.
    world.Step(2.9);
    EXPECT_EQ(world.engine().scenes().activeScene()->buildIndex(), 0);
    world.Step(0.2);
    EXPECT_EQ(world.engine().scenes().activeScene()->buildIndex(), 1);
}

TEST(LevelSelectionTest, PressAtTimeScaleZeroWaitsForTimeToRun) {
    MenuWorld world;
    Selection sel = BuildSelection(world);
    world.Frame();
    // The loading object appears at once, but the wait counts scaled time. Ten seconds at scale 0
    // add nothing to it, and the level loads once 3.1 s have run at scale 1.
    Time::SetTimeScale(0.f);
    sel.levels->PressLevel(0);
    EXPECT_TRUE(sel.loading->activeSelf());
    world.Step(10.0);
    EXPECT_EQ(world.engine().scenes().activeScene()->buildIndex(), 0);
    Time::SetTimeScale(1.f);
    world.Step(3.1);
    EXPECT_EQ(world.engine().scenes().activeScene()->buildIndex(), 1);
}

TEST(LevelSelectionTest, EnvironmentAndUnlockKeys) {
    MenuWorld world;
    Selection sel = BuildSelection(world);
    world.Frame();
    // Each call writes both keys, so choosing one environment also clears the other.
    sel.levels->outDoorenv();
    EXPECT_EQ(Prefs::GetInt("OutDoor"), 1);
    EXPECT_EQ(Prefs::GetInt("InDoor"), 0);
    sel.levels->inDoorenv();
    EXPECT_EQ(Prefs::GetInt("OutDoor"), 0);
    EXPECT_EQ(Prefs::GetInt("InDoor"), 1);

    // Without a stored "UnlockLevels" of 1 the call changes nothing; with it, the unlocked level
    // rises to 6.
    sel.levels->UnlockLevels();
    EXPECT_EQ(Preferences::Instance().UnlockLevel(), 0);
    Prefs::SetInt("UnlockLevels", 1);
    sel.levels->UnlockLevels();
    EXPECT_EQ(Preferences::Instance().UnlockLevel(), 6);
}
