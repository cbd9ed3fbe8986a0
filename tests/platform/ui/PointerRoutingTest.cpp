/*
 * Drives a UiWorld with scripted presses, moves and releases and checks which object they end up
 * at. Scenes are built inside world.Load, where a button is given a counter that goes up with each
 * click; the tests then send input through the world and read the counters. The cases go from one
 * button alone, through overlapping graphics and canvases, to presses no UI catches, which reach a
 * scene object through a finder callback. The last ones look up objects by name and check the
 * bottom-to-top canvas order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

namespace {

using namespace ui_fixture;

// x, y, width, height: the button covers x from 100 to 300 and y from 100 to 180, so kOnButton
// lies 50 and 30 inside it, while kOffButton misses it by its y alone.
constexpr UiRect kButtonRect{100, 100, 200, 80};
constexpr glm::vec2 kOnButton{150, 130};
constexpr glm::vec2 kOffButton{150, 400};

// One canvas with one button in it.
class OneButton : public ::testing::Test {
protected:
    // The button and canvas live in the scene; the fixture keeps bare pointers, valid only while
    // those objects exist.
    void SetUp() override {
        world.Load([this](Scene& s) {
            canvas = &MakeCanvas(s, "Canvas");
            button = &MakeButton(canvas->gameObject(), "Play", kButtonRect, clicks);
        });
    }
    UiWorld world;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(OneButton, PressAndReleaseOnTheButtonClicksOnceOnRelease) {
    world.Down(kOnButton);
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->CurrentTint(), button->colors.pressedColor);
    world.Up(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    world.Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OneButton, NoClickUnlessPressAndReleaseAreBothOnTheButton) {
    world.Down(kOnButton);
    world.MoveTo(kOffButton);
    EXPECT_FALSE(button->isPressed()) << "the pressed look follows the finger";
    world.Up(kOffButton);
    // The press decides which button may click: one that starts off the button gives nothing, even
    // though the finger is on it at the release.
    world.Down(kOffButton);
    world.MoveTo(kOnButton);
    world.Up(kOnButton);
    EXPECT_EQ(clicks, 0);
    // Sliding off and back on before the release still counts, as on a phone.
    world.Down(kOnButton);
    world.MoveTo(kOffButton);
    world.MoveTo(kOnButton + glm::vec2(10, 0));
    world.Up(kOnButton + glm::vec2(10, 0));
    EXPECT_EQ(clicks, 1);
}

// Near edges belong to the button and far ones do not: 100 is in, while 100 + 200 = 300 and 100 +
// 80 = 180 are out.
TEST_F(OneButton, EdgesOfTheRect) {
    const struct {
        glm::vec2 at;
        int clicks;
    } cases[] = {{{100, 100}, 1}, {{299.5f, 179.5f}, 1}, {{300, 130}, 0}, {{150, 180}, 0}, {{99.5f, 130}, 0}};
    for (const auto& c : cases) {
        clicks = 0;
        world.Tap(c.at);
        EXPECT_EQ(clicks, c.clicks) << c.at.x << "," << c.at.y;
    }
}

// Each case spoils one condition, taps, mends it and taps again. The second tap shows that it was
// this condition that stopped the first one and that nothing of it lingers, which the next case
// relies on, as all share one scene.
TEST_F(OneButton, NothingHappensWhileTheButtonCannotBeUsed) {
    const struct {
        const char* why;
        void (*spoil)(Button&, Canvas&);
        void (*mend)(Button&, Canvas&);
    } cases[] = {
        {"not interactable", [](Button& b, Canvas&) { b.interactable = false; },
         [](Button& b, Canvas&) { b.interactable = true; }},
        {"button disabled", [](Button& b, Canvas&) { b.SetEnabled(false); },
         [](Button& b, Canvas&) { b.SetEnabled(true); }},
        {"button object inactive", [](Button& b, Canvas&) { b.gameObject().SetActive(false); },
         [](Button& b, Canvas&) { b.gameObject().SetActive(true); }},
        {"canvas object inactive", [](Button&, Canvas& c) { c.gameObject().SetActive(false); },
         [](Button&, Canvas& c) { c.gameObject().SetActive(true); }},
        {"canvas disabled", [](Button&, Canvas& c) { c.SetEnabled(false); },
         [](Button&, Canvas& c) { c.SetEnabled(true); }},
    };
    for (const auto& c : cases) {
        c.spoil(*button, *canvas);
        world.Tap(kOnButton);
        EXPECT_EQ(clicks, 0) << c.why;
        c.mend(*button, *canvas);
        world.Tap(kOnButton);
        EXPECT_EQ(clicks, 1) << c.why << " then mended";
        clicks = 0;
    }
}

// The press is accepted while the button is usable, so interactable has to be looked at again on
// release.
TEST_F(OneButton, ButtonTurnedOffBetweenPressAndReleaseDoesNotClick) {
    world.Down(kOnButton);
    button->interactable = false;
    world.Up(kOnButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(OneButton, ClicksWhileTheGameIsPausedAndLeavesTheGlobalPressVisible) {
    Time::SetTimeScale(0.f);
    world.engine().input().QueuePointerDown(kOnButton);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the launcher reads every press, caught by the UI or not";
    EXPECT_TRUE(world.router().pressCaughtByUi());
    world.Up(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OneButton, ClickHandlerThatHidesItsPanelAndDestroysTheButtonIsSafe) {
    // This runs while the click is still being delivered, so the router has to cope with the panel
    // going inactive and the button being destroyed under it. From the tap on, button must not be
    // dereferenced.
    button->onClick.AddListener([this] {
        canvas->gameObject().SetActive(false);
        Destroy(button->gameObject());
    });
    world.Tap(kOnButton);
    world.Frames(2);
    EXPECT_EQ(clicks, 1);
    // With the canvas shown again, a second click is missing because the button is gone, not
    // because its panel is hidden.
    canvas->gameObject().SetActive(true);
    world.Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
}

// Two buttons overlapping at kOnButton; which one is on top depends on the case.
TEST(PointerRouting, TopmostButtonGetsTheClick) {
    enum class Layout {
        LaterSibling,
        ChildOverParent,
        HigherSortingOrder,
        OverlayOverCameraCanvas,
        LaterCanvas
    };
    const struct {
        const char* name;
        Layout layout;
    } cases[] = {{"later sibling", Layout::LaterSibling},
                 {"child over parent", Layout::ChildOverParent},
                 {"higher sorting order", Layout::HigherSortingOrder},
                 {"overlay over camera canvas", Layout::OverlayOverCameraCanvas},
                 {"later canvas of equal order", Layout::LaterCanvas}};
    for (const auto& c : cases) {
        UiWorld world;
        int lower = 0, upper = 0;
        world.Load([&](Scene& s) {
            switch (c.layout) {
                case Layout::LaterSibling: {
                    Canvas& canvas = MakeCanvas(s, "Canvas");
                    MakeButton(canvas.gameObject(), "Lower", kButtonRect, lower);
                    MakeButton(canvas.gameObject(), "Upper", {120, 110, 50, 50}, upper);
                    break;
                }
                case Layout::ChildOverParent: {
                    Canvas& canvas = MakeCanvas(s, "Canvas");
                    Button& parent = MakeButton(canvas.gameObject(), "Lower", kButtonRect, lower);
                    // A child's rect is relative to its parent: 100 + 20 and 100 + 10 put it at
                    // 120, 110, the same place as in the sibling case.
                    MakeButton(parent.gameObject(), "Upper", {20, 10, 50, 50}, upper);
                    break;
                }
                case Layout::HigherSortingOrder: {
                    // The winner is created first here, so creation order would give the wrong
                    // answer and the sorting order has to decide.
                    Canvas& top = MakeCanvas(s, "Top", 5);
                    Canvas& bottom = MakeCanvas(s, "Bottom", 1);
                    MakeButton(top.gameObject(), "Upper", kButtonRect, upper);
                    MakeButton(bottom.gameObject(), "Lower", kButtonRect, lower);
                    break;
                }
                case Layout::OverlayOverCameraCanvas: {
                    // Sorting orders point the other way, -10 against 10, so the overlay wins only
                    // if render mode is compared before sorting order.
                    Canvas& overlay = MakeCanvas(s, "Overlay", -10);
                    Canvas& camera = MakeCanvas(s, "Camera", 10);
                    camera.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
                    MakeButton(overlay.gameObject(), "Upper", kButtonRect, upper);
                    MakeButton(camera.gameObject(), "Lower", kButtonRect, lower);
                    break;
                }
                case Layout::LaterCanvas: {
                    Canvas& first = MakeCanvas(s, "First");
                    Canvas& second = MakeCanvas(s, "Second");
                    MakeButton(first.gameObject(), "Lower", kButtonRect, lower);
                    MakeButton(second.gameObject(), "Upper", kButtonRect, upper);
                    break;
                }
            }
        });
        world.Tap(kOnButton);
        EXPECT_EQ(upper, 1) << c.name;
        EXPECT_EQ(lower, 0) << c.name;
        // Away from the upper one the lower one still works (only where both overlap).
        if (c.layout == Layout::LaterSibling || c.layout == Layout::ChildOverParent) {
            world.Tap({290, 170});
            EXPECT_EQ(lower, 1) << c.name;
        }
    }
}

// The cover is made after the button, so it lies on top. Blocking and clicking are separate: a
// button that is not interactable still catches the press, so neither counter moves.
TEST(PointerRouting, WhatLiesOnTopDecidesWhetherTheButtonBeneathIsReached) {
    const struct {
        const char* name;
        bool coverIsImage;
        bool raycastTarget;
        bool coverInteractableButton;  // only when the cover is a button
        int expectedBelow;
    } cases[] = {
        {"an image blocks", true, true, false, 0},
        {"an image that is no raycast target lets it through", true, false, false, 1},
        {"a button that is not interactable blocks", false, true, false, 0},
    };
    for (const auto& c : cases) {
        UiWorld world;
        int below = 0, cover = 0;
        world.Load([&](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            MakeButton(canvas.gameObject(), "Below", kButtonRect, below);
            if (c.coverIsImage) {
                Box(canvas.gameObject(), "Panel", {0, 0, 540, 960}).AddComponent<Image>().raycastTarget =
                    c.raycastTarget;
            } else {
                MakeButton(canvas.gameObject(), "Cover", kButtonRect, cover).interactable =
                    c.coverInteractableButton;
            }
        });
        world.Tap(kOnButton);
        EXPECT_EQ(below, c.expectedBelow) << c.name;
        EXPECT_EQ(cover, 0) << c.name;
    }
}

TEST(PointerRouting, PressOnTheLabelOfAButtonClicksTheButton) {
    UiWorld world;
    int clicks = 0;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        Button& b = MakeButton(canvas.gameObject(), "Play", kButtonRect, clicks);
        // The label fills the whole button, in coordinates relative to it, so a tap on the button
        // also lands on the label; the click still has to end at the Button on the parent object.
        Box(b.gameObject(), "Label", {0, 0, 200, 80}).AddComponent<Text>().text = "PLAY";
    });
    world.Tap(kOnButton);
    EXPECT_EQ(clicks, 1);
}

// Records the pointer hooks the router sends to a scene object (as a collider's behaviour gets).
class PointerProbe : public Behaviour {
public:
    std::vector<std::string> hooks;
    void OnPointerDown() override { hooks.push_back("down"); }
    void OnPointerDrag() override { hooks.push_back("drag"); }
    void OnPointerUp() override { hooks.push_back("up"); }
};

TEST(PointerRouting, PressesNoUiCatchesGoToTheSceneObjectUnderThePointer) {
    UiWorld world;
    int clicks = 0;
    PointerProbe* probe = nullptr;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        MakeButton(canvas.gameObject(), "Play", kButtonRect, clicks);
        probe = &s.CreateObject("Model").AddComponent<PointerProbe>();
    });
    std::vector<glm::vec2> asked;
    SceneObject* model = &probe->gameObject();
    // Notes each point it is asked about and finds the model for y above 300, otherwise nothing.
    // It captures by reference, so asked and model must outlive the router's calls to it.
    world.router().SetPointerTargetFinder([&](glm::vec2 p) -> SceneObject* {
        asked.push_back(p);
        return p.y > 300 ? model : nullptr;
    });

    world.Down({200, 500});
    world.MoveTo({210, 500});
    world.Frame();  // held still: no drag
    world.MoveTo({220, 500});
    world.Up({260, 100});  // moved and released over the button: still the model's drag and release
    // The three drags are the moves to 210 and 220 and the jump to 260, 100 that comes with the
    // release. That last point is inside the button, yet the press began on the model, so clicks
    // stays 0.
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(asked, (std::vector<glm::vec2>{{200, 500}})) << "only presses are looked up";

    probe->hooks.clear();
    asked.clear();
    world.Tap(kOnButton);
    EXPECT_TRUE(asked.empty()) << "the UI catches the press before the scene is asked";
    EXPECT_EQ(clicks, 1);

    world.Tap({200, 200});  // neither UI nor model
    // The finder still returns the model at 200, 500, but the probe on it is disabled, so no hook
    // is called.
    probe->SetEnabled(false);
    world.Tap({200, 500});
    EXPECT_TRUE(probe->hooks.empty());
}

TEST(PointerRouting, ScreenCentreOfFindsTheShownObjectByNameOrPath) {
    UiWorld world;
    int clicks = 0;
    world.Load([&](Scene& s) {
        Canvas& menu = MakeCanvas(s, "Menu");
        SceneObject& panel = Box(menu.gameObject(), "Exit", {0, 500, 540, 300});
        MakeButton(panel, "Yes", {40, 100, 100, 60}, clicks);
        SceneObject& hidden = Box(menu.gameObject(), "Settings", {0, 0, 540, 300});
        MakeButton(hidden, "Yes", {300, 0, 100, 60}, clicks);
        hidden.SetActive(false);
        MakeButton(menu.gameObject(), "Play", {0, 0, 10, 10}, clicks);
    });
    const UiPointerRouter& r = world.router();
    // Rects add up along the parents: the panel's (0, 500) plus the button's (40, 100) plus half
    // its size (50, 30) gives (90, 630).
    EXPECT_EQ(r.ScreenCentreOf("Yes"), glm::vec2(90, 630)) << "the hidden 'Yes' is not on screen";
    EXPECT_EQ(r.ScreenCentreOf("Exit/Yes"), glm::vec2(90, 630));
    EXPECT_EQ(r.ScreenCentreOf("Settings/Yes"), std::nullopt);
    EXPECT_EQ(r.ScreenCentreOf("Nope"), std::nullopt);
    EXPECT_EQ(r.ScreenCentreOf("Menu/Play"), glm::vec2(5, 5));
    world.Tap(*r.ScreenCentreOf("Yes"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// The canvases presses and draws go through: the enabled root canvases of the active scene and
// the kept objects, bottom to top by render mode and sorting order; never a nested canvas, one
// under a canvas that is turned off, a turned-off one or one on an inactive object.
TEST(UiTreeCanvases, OnlyEnabledRootCanvasesOfActiveObjectsBottomToTop) {
    UiWorld world;
    std::vector<Canvas*> expected;
    world.Load([&](Scene& s) {
        Canvas& top = MakeCanvas(s, "Top", 5);
        Canvas& under = MakeCanvas(s, "Under", 1);
        Canvas& world3d = MakeCanvas(s, "World", 9);
        // Render mode is compared before sorting order: this canvas has 9, the highest here, and
        // still comes first in the expected list, at the bottom.
        world3d.renderMode = Canvas::RenderMode::WorldSpace;
        Box(top.gameObject(), "Nested", {0, 0, 10, 10}).AddComponent<Canvas>();
        Canvas& off = MakeCanvas(s, "Off", 0);
        off.SetEnabled(false);
        // Enabled itself, but left out because the canvas above it is off: it does not become a
        // root in its place.
        Box(off.gameObject(), "UnderOff", {0, 0, 10, 10}).AddComponent<Canvas>();
        SceneObject& hidden = s.CreateObject("Hidden");
        hidden.SetActive(false);
        Box(hidden, "InHidden", {0, 0, 10, 10}).AddComponent<Canvas>();
        SceneObject& plain = s.CreateObject("Plain");
        // A root canvas is one with no canvas above it, so the two plain objects over this one do
        // not matter. Order 3 places it between 1 and 5.
        Canvas& deep = Box(Box(plain, "A", {0, 0, 1, 1}), "Deep", {0, 0, 10, 10}).AddComponent<Canvas>();
        deep.sortingOrder = 3;
        expected = {&world3d, &under, &deep, &top};
    });
    EXPECT_EQ(UiTree::CanvasesBottomToTop(world.engine().scenes()), expected);
}
