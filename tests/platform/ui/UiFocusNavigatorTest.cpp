/*
 * Drives keyboard focus over a fixed screen of controls and checks where it lands, what a key
 * press clicks and when the focus ring shows. The fixture's SetUp registers the navigator and
 * loads the scene, so a test starts from fresh controls and no focus. Keys and pointer events are
 * queued on the engine's input and take effect when a frame runs, so an action is followed by at
 * least one frame before anything is read. Results come back through the navigator's focused
 * control and ring, and through click counters that the button listeners raise.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiFocusNavigator.h"

namespace {

using namespace ui_fixture;

// Two rows of buttons (the middle one of the first row a little lower, as a smaller button sits
// in a row), a disabled one, a hidden one, one covered by a dialog canvas and a name field:
//
//   A   B   C
//   D   (off)   E
//   (covered)        [name]          (hidden)
class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        navigator = &world.engine().AddService(std::make_unique<UiFocusNavigator>(world.engine()));
        world.Load([this](Scene& s) {
            SceneObject& canvas = MakeCanvas(s, "Canvas").gameObject();
            const std::pair<const char*, UiRect> rects[] = {
                {"A", {20, 100, 100, 60}},       {"B", {200, 110, 100, 40}},      {"C", {380, 100, 100, 60}},
                {"D", {20, 300, 100, 60}},       {"Off", {200, 300, 100, 60}},    {"E", {380, 300, 100, 60}},
                {"Covered", {20, 500, 100, 60}}, {"Hidden", {380, 500, 100, 60}},
            };
            // The listener keeps a reference to the counter that clicks[name] creates here.
            // std::map never moves its elements, so earlier references stay valid while later
            // names are inserted; a vector or unordered_map with inline values could not promise
            // that.
            for (const auto& [name, r] : rects) buttons[name] = &MakeButton(canvas, name, r, clicks[name]);
            buttons["Off"]->interactable = false;
            buttons["Hidden"]->gameObject().SetActive(false);
            // Sorting order 1 puts this canvas above the main one at 0. The cover spans x 0 to 160
            // and y 480 to 580, which encloses the whole of Covered (20 to 120, 500 to 560) and
            // touches no other control.
            SceneObject& cover = Box(MakeCanvas(s, "Dialog", 1).gameObject(), "Cover", {0, 480, 160, 100});
            cover.AddComponent<Image>();
            SceneObject& fieldObject = Box(canvas, "Name", {200, 700, 200, 60});
            fieldObject.AddComponent<Image>();
            field = &fieldObject.AddComponent<InputField>();
        });
    }
    // Presses a key for one frame and runs `frames` more, counting the pointer presses seen.
    int Key(KeyCode key, int frames = 3) {
        world.engine().input().QueueKeyDown(key);
        int presses = 0;
        // The bound is inclusive, so the loop runs `frames` + 1 frames: the one that takes the key
        // and then the extra ones. Key(key, 0) is therefore a single frame, and the default is
        // four.
        for (int i = 0; i <= frames; ++i) {
            world.Frame();
            if (world.engine().input().pointerDown()) ++presses;
        }
        return presses;
    }
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message instead of following a null pointer.
    [[nodiscard]] std::string Focused() const {
        const Selectable* f = navigator->focused();
        return f ? f->gameObject().name : "";
    }

    UiWorld world;
    UiFocusNavigator* navigator = nullptr;
    std::map<std::string, Button*> buttons;
    std::map<std::string, int> clicks;
    InputField* field = nullptr;
};

// Six controls can be reached, so the seventh Tab shows the wrap back to A. B starts 10 lower than
// A and C yet is still read between them, so a small offset does not split a row. Going back from
// A wraps the other way, to the name field.
TEST_F(Grid, TabGoesThroughTheClickableControlsInReadingOrderAndWraps) {
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        Key(KeyCode::Tab, 0);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D", "E", "Name", "A"}));
    Key(KeyCode::BackTab, 0);
    EXPECT_EQ(Focused(), "Name");
    Key(KeyCode::BackTab, 0);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(Grid, ArrowsGoToTheNearestClickableControlInTheirDirection) {
    Key(KeyCode::Down, 0);  // the first arrow starts at the first control
    EXPECT_EQ(Focused(), "A");
    // Each step starts from where the previous one ended, so the order matters. For the last one,
    // the disabled button is nearest above the field; of the two usable ones, E's centre is 130 to
    // the side and D's is 230, so E wins.
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::Left, "A"},  // nothing further left: the focus stays
        {KeyCode::Right, "B"},   {KeyCode::Right, "C"},
        {KeyCode::Down, "E"},    {KeyCode::Left, "D"},  // over the disabled button
        {KeyCode::Down, "Name"},                        // past the covered button
        {KeyCode::Up, "E"},
    };
    for (const auto& [key, expected] : steps) {
        Key(key, 0);
        EXPECT_EQ(Focused(), expected);
    }
}

TEST_F(Grid, EnterPressesTheFocusedControlOnceAndNothingElse) {
    Key(KeyCode::Tab, 0);
    Key(KeyCode::Tab, 0);
    // Runs five frames, so a repeated press while the first is being carried out would be counted
    // as well.
    EXPECT_EQ(Key(KeyCode::Return, 4), 1);
    EXPECT_EQ(clicks["B"], 1);
    EXPECT_EQ(clicks["A"] + clicks["C"], 0);
    EXPECT_TRUE(navigator->ringShown()) << "its own press keeps the ring";
    Key(KeyCode::Space, 4);
    EXPECT_EQ(clicks["B"], 2);
}

TEST_F(Grid, TheRingIsMadeOnFirstUseDrawnAroundTheFocusAndHiddenByAPointerPress) {
    // This is the centre of D, which spans 20 to 120 and 300 to 360.
    world.Tap({70, 330});
    EXPECT_EQ(clicks["D"], 1);
    EXPECT_EQ(navigator->ring(), nullptr) << "pointer play makes no ring";
    Key(KeyCode::Tab, 0);
    SceneObject* ring = navigator->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeInHierarchy());
    // The focus is on A, at (20, 100) and 100 by 60. The frame lies one margin outside it on every
    // side, so its origin moves back by m and its size grows by 2m.
    const UiRect frame = RectTransform::Of(*ring->Find("Frame")).ScreenRect();
    const float m = UiFocusNavigator::kRingMargin;
    EXPECT_EQ(frame.x, 20 - m);
    EXPECT_EQ(frame.y, 100 - m);
    EXPECT_EQ(frame.width, 100 + 2 * m);
    EXPECT_EQ(frame.height, 60 + 2 * m);

    // Lands on the centre of E. The ring object made earlier is kept and switched off, which is
    // why the same pointer can still be asked for its state.
    world.Tap({430, 330});
    EXPECT_FALSE(navigator->ringShown());
    EXPECT_FALSE(ring->activeInHierarchy());
    // With the ring gone Enter presses no control.
    Key(KeyCode::Return);
    EXPECT_EQ(clicks["A"], 0);
}

TEST_F(Grid, WithoutAFocusSpaceAndEnterPressWithoutClickingWhatLiesUnderTheCursor) {
    world.Tap({70, 130});  // the mouse cursor rests on A, where it last pressed
    // The tap above has clicked A once, so the counter is cleared to leave only what the keys
    // cause.
    clicks["A"] = 0;
    for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
        EXPECT_EQ(Key(key), 1);
        // The key still counts as a press, but one without a position, so the router has no point
        // at which to find a control.
        EXPECT_FALSE(world.engine().input().pressHasPosition());
    }
    EXPECT_EQ(clicks["A"], 0);
    EXPECT_EQ(world.router().pressedControl(), nullptr);
}

TEST_F(Grid, WhileANameIsTypedTheKeysGoToTheField) {
    // Brings up the ring first, so that its absence after the tap into the field means something.
    Key(KeyCode::Tab, 0);
    world.Tap({300, 730});
    ASSERT_TRUE(field->isFocused());
    world.engine().input().QueueText("Jo dan");
    EXPECT_EQ(Key(KeyCode::Space), 0) << "no throw while typing";
    EXPECT_EQ(Key(KeyCode::Tab), 0);
    EXPECT_FALSE(navigator->ringShown());
    // The queued text already contains its space, so an exact match also shows that the Space key
    // adds no second one.
    EXPECT_EQ(field->text(), "Jo dan");
    EXPECT_EQ(Key(KeyCode::Return), 0) << "Enter ends the edit and presses nothing";
    EXPECT_FALSE(field->isFocused());
    for (const auto& [name, count] : clicks) EXPECT_EQ(count, 0) << name;
}

TEST_F(Grid, AFocusedControlThatGoesAwayTakesTheRingWithIt) {
    Key(KeyCode::Tab, 0);
    buttons["A"]->gameObject().SetActive(false);
    world.Frame();
    EXPECT_FALSE(navigator->ringShown());
    EXPECT_FALSE(navigator->ring()->activeInHierarchy());
    EXPECT_EQ(Key(KeyCode::Return), 1) << "Enter is a plain press again";
    // A is inactive and no longer takes part, so starting afresh gives B.
    Key(KeyCode::Tab, 0);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(Grid, WhileAnAdCoversTheScreenKeysPressNothingBeneathIt) {
    bool adShown = false;
    // The navigator asks this callback for the current state, so changing the local variable is
    // enough to raise or drop the ad.
    navigator->SetBlocker([&adShown] { return adShown; });
    Key(KeyCode::Tab, 0);
    adShown = true;
    world.Frame();
    EXPECT_FALSE(navigator->ring()->activeInHierarchy());
    // Tab is among the blocked keys, and the focus is found on A again afterwards, so it did not
    // move unseen.
    for (KeyCode key : {KeyCode::Tab, KeyCode::Return, KeyCode::Space}) EXPECT_EQ(Key(key), 0);
    EXPECT_EQ(clicks["A"] + clicks["B"], 0);
    adShown = false;
    world.Frame();
    EXPECT_EQ(Focused(), "A") << "the focus waits behind the ad";
    EXPECT_TRUE(navigator->ring()->activeInHierarchy());
}

}  // namespace
