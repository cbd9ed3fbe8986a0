/*
 * Sets, presses and drags sliders, a scrollbar and a scroll view, and checks the values, layout
 * and events that follow. A slider takes its value from where the pointer is, while a scrollbar
 * adds the pointer's travel to the value the drag began with. The scroll view and its scrollbar
 * are tied both ways: a swipe changes the scrollbar's value, and the content is placed from that
 * value. Tests therefore run a frame before they read the content's position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

TEST(Slider, ValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
    TestWorld world;
    Slider* slider = nullptr;
    world.Load([&](Scene& s) { slider = &s.CreateObject("Meter").AddComponent<Slider>(); });
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });

    slider->SetRange(0, 15);
    // Five sets give four reports, since the second 7.25 changes nothing. NaN ends up at the low
    // end; it is neither below 0 nor above 15, so plain range comparisons would let it through.
    const struct {
        float set;
        float expected;
    } cases[] = {{7.25f, 7.25f}, {7.25f, 7.25f}, {-3, 0}, {40, 15}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(reported, (std::vector<float>{7.25f, 0, 15, 0}));

    reported.clear();
    slider->SetValueWithoutNotify(9.6f);
    // Rounds the silently stored 9.6 to 10 and reports that, so 10 is the first entry and 9.6
    // never appears.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // The value 10 lies below the new range and is pushed up to 12, its low end, hence the
    // normalized 0.
    slider->SetRange(12, 14);
    EXPECT_FLOAT_EQ(slider->value(), 12);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    EXPECT_EQ(reported, (std::vector<float>{10, 12})) << "a range change that moves the value reports it";
}

TEST(Slider, PressSetsTheValueUnderThePointerAndDraggingFollowsIt) {
    // The value is the pointer's fraction of the rect along the direction, times 10. From left to
    // right, (150 - 100) / 200 gives 2.5; from right to left the same point counts from the other
    // edge and gives 7.5. Bottom to top, y 550 is 50 px up from the edge at 600, again 2.5.
    const struct {
        SlideDirection direction;
        UiRect rect;
        glm::vec2 press, dragTo;
        float atPress, atEnd;
    } cases[] = {
        {SlideDirection::LeftToRight, {100, 400, 200, 40}, {150, 420}, {400, 420}, 2.5f, 10},
        {SlideDirection::RightToLeft, {100, 400, 200, 40}, {150, 420}, {0, 420}, 7.5f, 10},
        {SlideDirection::BottomToTop, {100, 400, 40, 200}, {120, 550}, {120, 450}, 2.5f, 7.5f},
        {SlideDirection::TopToBottom, {100, 400, 40, 200}, {120, 550}, {120, 300}, 7.5f, 0},
    };
    for (const auto& c : cases) {
        UiWorld world;
        Slider* slider = nullptr;
        RectTransform* fill = nullptr;
        world.Load([&](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            SceneObject& o = Box(canvas.gameObject(), "Volume", c.rect);
            fill = &RectTransform::Of(o.CreateChild("Fill"));
            slider = &o.AddComponent<Slider>();
            slider->direction = c.direction;
            slider->fillRect = fill;
            slider->SetRange(0, 10);
        });
        world.Down(c.press);
        EXPECT_NEAR(slider->value(), c.atPress, 1e-4) << static_cast<int>(c.direction);
        // In three of the rows this point is outside the slider. The slider still follows, because
        // it took the press, and stops at the end of its range.
        world.MoveTo(c.dragTo);
        world.Up(c.dragTo);
        EXPECT_NEAR(slider->value(), c.atEnd, 1e-4) << static_cast<int>(c.direction);
        // The fill shows the value through its anchors: at 10 out of 10 it spans its parent from 0
        // to 1.
        if (c.direction == SlideDirection::LeftToRight) {
            EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
            EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
        }
    }
}

TEST(Slider, NotInteractableIgnoresThePointerButNotCode) {
    UiWorld world;
    Slider* slider = nullptr;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        slider = &Box(canvas.gameObject(), "Meter", {0, 0, 100, 20}).AddComponent<Slider>();
        slider->SetRange(0, 15);
        slider->interactable = false;
    });
    // On an interactable slider this would end at 0.9 * 15 = 13.5.
    world.Drag({10, 10}, {90, 10});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(6);
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

// A horizontal scrollbar 400 px long whose handle covers a fifth of it: 320 px of free track.
class ScrollbarDrag : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            SceneObject& o = Box(canvas.gameObject(), "Bar", {70, 800, 400, 30});
            handle = &RectTransform::Of(o.CreateChild("Handle"));
            bar = &o.AddComponent<Scrollbar>();
            bar->handleRect = handle;
            bar->SetSize(0.2f);
        });
        bar->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
    }
    UiWorld world;
    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollbarDrag, HandleFollowsThePointerAcrossTheFreeTrack) {
    world.Drag({100, 815}, {180, 815});
    // 80 px of travel over 320 px of free track. The handle's left edge then sits at 0.25 * (1 -
    // 0.2) = 0.2 of the bar.
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5);
    EXPECT_NEAR(handle->anchorMin.x, 0.2f, 1e-5);
    EXPECT_NEAR(handle->anchorMax.x, 0.4f, 1e-5);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.25f, 1e-5);

    // Past the end it stops at 1; coming back it follows the finger again from where the drag began.
    world.Down({200, 815});
    world.MoveTo({900, 815});
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // 160 px from the press point is half the free track, added to the 0.25 the drag began with.
    // The 540 px overshoot leaves no trace.
    world.MoveTo({200 + 160, 815});
    world.Up({200 + 160, 815});
    EXPECT_NEAR(bar->value(), 0.75f, 1e-5);
}

TEST_F(ScrollbarDrag, VerticalBarGrowsUpwardsAndAFullHandleCannotMove) {
    bar->direction = SlideDirection::BottomToTop;
    bar->GetComponent<RectTransform>()->sizeDelta = {30, 400};
    // The bar now spans y 800 to 1200, with the handle at 1120 to 1200 for value 0. The press is
    // just above the handle and causes no jump: only the 160 px of upward travel count, half of
    // the free track.
    world.Drag({80, 1100}, {80, 1100 - 160});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);

    // A full handle leaves 0 px of free track, so there is nothing to measure the 300 px of travel
    // against and the value stays.
    bar->SetSize(1);
    world.Drag({80, 1000}, {80, 700});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
}

// A level strip: a 400-px viewport showing one 400-px card of five, laid side by side in a
// 2000-px content row (1600 px of free travel), with the scrollbar that holds the position.
class CardStrip : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            SceneObject& viewport = Box(canvas.gameObject(), "Strip", {70, 200, 400, 500});
            // Clips presses as well as drawing: cards outside the viewport must not react.
            viewport.AddComponent<RectMask2D>();
            view = &viewport.AddComponent<ScrollRect>();
            SceneObject& row = Box(viewport, "Cards", {0, 0, 2000, 500});
            for (int i = 0; i < 5; ++i)
                MakeButton(row, "Card" + std::to_string(i), {i * 400.f, 0, 400, 500}, clicks[i]);
            SceneObject& barObject = Box(canvas.gameObject(), "Scrollbar", {0, 900, 540, 20});
            bar = &barObject.AddComponent<Scrollbar>();
            view->content = row.GetComponent<RectTransform>();
            view->horizontalScrollbar = bar;
        });
        // Lets the view take its first measurements and pass them on; no test sets the bar's size,
        // yet it is expected to be 400 / 2000 = 0.2.
        world.Frame();
    }
    // The row's left edge on screen: 70 at value 0, and 70 - 1600 * value in general.
    [[nodiscard]] float ContentLeft() const { return view->content->ScreenRect().x; }

    UiWorld world;
    ScrollRect* view = nullptr;
    Scrollbar* bar = nullptr;
    int clicks[5] = {};
};

TEST_F(CardStrip, SwipingMovesTheContentWithTheFingerAndCancelsTheCardsClick) {
    EXPECT_NEAR(bar->size(), 0.2f, 1e-5);
    world.Drag({400, 400}, {400 - 365, 400});
    EXPECT_NEAR(bar->value(), 365.f / 1600.f, 1e-5);
    // The value has changed already; the content moves to match it in this frame.
    world.Frame();
    EXPECT_NEAR(ContentLeft(), 70 - 365, 1e-3) << "the content stays under the finger from the press on";
    EXPECT_EQ(clicks[0] + clicks[1], 0) << "a swipe is no press of a card";

    // Code (the strip's snapping) moves the scrollbar; the content follows.
    bar->SetValue(1);
    world.Frame();
    EXPECT_NEAR(ContentLeft(), 70 - 1600, 1e-3);
    // At value 1 the row starts at -1530, and card 4 begins 1600 px further on, at 70, so it fills
    // the viewport.
    world.Tap({200, 400});
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(CardStrip, SmallWobbleStillPressesTheCardAndCardsOutsideTheViewportCannotBePressed) {
    // 6 px across and 2 px down are too little to count as a swipe, so the view does not take the
    // press away from the card.
    world.Drag({200, 400}, {206, 402}, 2);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    // Card 1 lies from 470 to 870 on screen, just right of the viewport: clipped away.
    world.Tap({500, 400});
    EXPECT_EQ(clicks[1], 0);
}

}  // namespace
