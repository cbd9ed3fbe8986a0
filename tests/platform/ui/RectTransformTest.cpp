/*
 * Checks where anchors, pivots, positions, sizes and scales put a UI rect, mostly on a 540 by 960
 * screen. The tests build small trees under a canvas and read the result through ScreenRect, or
 * through UiTree's walk in draw order, which must agree with the computation for a single object.
 * Rects follow the present field values: a test can change a scale or pivot and read the new rect
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

namespace {

using namespace ui_fixture;

::testing::AssertionResult RectNear(const UiRect& a, const UiRect& b) {
    // A thousandth of a pixel absorbs float rounding. A NaN in either rect fails, because
    // comparisons with it are false.
    const float eps = 1e-3f;
    if (std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.width - b.width) < eps &&
        std::abs(a.height - b.height) < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got {" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << "}, want {" << b.x
           << ", " << b.y << ", " << b.width << ", " << b.height << "}";
}

// A RectTransform directly under a screen-space canvas: its parent rect is the 540x960 screen.
TEST(RectTransform, AnchorsPivotPositionAndSizeAgainstTheScreen) {
    // The size is the anchors' span in the parent plus sizeDelta. The pivot point sits at its own
    // fraction of that span, moved by the position. For the bottom-right row the anchor is 540,
    // 960 and the pivot lands at 530, 950; the box reaches back 60 and 40 from there, to 470, 910.
    // For the inset row the width is 540 - 40 = 500 around the centre at 270, which starts it at
    // 20.
    const struct {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    } cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"moved down and right (y grows downwards)",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {230, 475, 100, 50}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {15, 25}, {60, 40}, {15, 25, 60, 40}},
        {"bottom-right corner, pivot bottom-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {60, 40},
         {470, 910, 60, 40}},
        {"stretched with a 20 px inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 500, 920}},
        {"top bar: stretched across, fixed height",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 120},
         {0, 0, 540, 120}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 270, 960}},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps one row's fields from reaching the next.
        TestWorld world;
        RectTransform* rt = nullptr;
        world.Load([&](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            rt = &RectTransform::Of(canvas.gameObject().CreateChild("Box"));
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->anchoredPosition = c.position;
            rt->sizeDelta = c.size;
        });
        EXPECT_TRUE(RectNear(rt->ScreenRect(), c.expected)) << c.name;
    }
}

TEST(RectTransform, NestedRectsScaleAndPlainObjectsInBetween) {
    TestWorld world;
    RectTransform *panel = nullptr, *button = nullptr, *label = nullptr, *icon = nullptr;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        panel = &RectTransform::Of(Box(canvas.gameObject(), "Panel", {40, 200, 460, 400}));
        button = &RectTransform::Of(Box(panel->gameObject(), "Button", {0, 0, 100, 100}));
        button->anchorMin = button->anchorMax = {1, 1};  // bottom-right corner of the panel
        button->pivot = {1, 1};
        // The panel's corner is at 500, 600, so the button's own corner lands at 480, 580 and its
        // 100 by 100 box starts at 380, 480.
        button->anchoredPosition = {-20, -20};
        // A plain object (no RectTransform) between the button and its label passes the rect on.
        SceneObject& group = button->gameObject().CreateChild("Group");
        // An inset of 10 on each side of the button's box: 380 + 10 = 390, and 100 - 20 = 80 wide.
        label = &RectTransform::Of(group.CreateChild("Label")).Stretch(10);
        icon = &RectTransform::Of(Box(panel->gameObject(), "Icon", {0, 0, 40, 40}));
    });
    EXPECT_TRUE(RectNear(panel->ScreenRect(), {40, 200, 460, 400}));
    EXPECT_TRUE(RectNear(button->ScreenRect(), {380, 480, 100, 100}));
    EXPECT_TRUE(RectNear(label->ScreenRect(), {390, 490, 80, 80}));

    // Scaling the panel about its pivot (its top-left corner here) scales everything inside it.
    panel->transform().localScale = {0.5f, 0.5f, 1.f};
    EXPECT_TRUE(RectNear(panel->ScreenRect(), {40, 200, 230, 200}));
    // The button's distance from the panel's corner, 340 by 280, is halved along with its size: 40
    // + 170 = 210 and 200 + 140 = 340.
    EXPECT_TRUE(RectNear(button->ScreenRect(), {210, 340, 50, 50}));
    EXPECT_TRUE(RectNear(label->ScreenRect(), {215, 345, 40, 40}));
    EXPECT_TRUE(RectNear(icon->ScreenRect(), {40, 200, 20, 20}));

    // A card grown about its centre (the level strip's centred card).
    panel->transform().localScale = {1, 1, 1};
    button->transform().localScale = {1.2f, 1.2f, 1.f};
    button->pivot = {0.5f, 0.5f};
    // Moving the pivot from the corner to the centre shifts the position by half the size, -20 -
    // 50 = -70, so the unscaled button would stay where it was.
    button->anchoredPosition = {-70, -70};
    // The centre is at 500 - 70 = 430 and 600 - 70 = 530. Half of the grown 120 is 60, which gives
    // 370, 470.
    EXPECT_TRUE(RectNear(button->ScreenRect(), {370, 470, 120, 120}));
}

TEST(RectTransform, DrawOrderFramesMatchTheOneObjectComputation) {
    TestWorld world;
    Canvas* canvas = nullptr;
    world.Load([&](Scene& s) {
        canvas = &MakeCanvas(s, "Canvas");
        SceneObject& a = Box(canvas->gameObject(), "A", {10, 10, 300, 300});
        // The factor has to carry down the tree: B starts at 10 + 2 * 5 = 20 and C at 20 + 2 * 1 =
        // 22 across. A walk that only added offsets would disagree with FrameOf here.
        a.transform().localScale = {2, 2, 1};
        Box(Box(a, "B", {5, 5, 50, 50}), "C", {1, 2, 3, 4});
        Box(canvas->gameObject(), "D", {0, 0, 1, 1});
    });
    std::vector<std::string> order;
    UiTree::ForEachInDrawOrder(*canvas, [&](SceneObject& o, const UiFrame& f, const UiRect&) {
        order.push_back(o.name);
        EXPECT_TRUE(RectNear(f.screenRect(), UiTree::FrameOf(o).screenRect())) << o.name;
    });
    // A parent comes before its children, and A's whole subtree is finished before its sibling D.
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "A", "B", "C", "D"}));
}

TEST(RectTransform, WorldSpaceCanvasLaysOutInItsOwnSize) {
    TestWorld world;
    RectTransform* label = nullptr;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Board");
        canvas.renderMode = Canvas::RenderMode::WorldSpace;
        // For a world-space canvas this size takes the place of the screen as the root rect. The
        // label is then 200 - 10 by 100 - 10; laid out against the screen it would be 530 by 950.
        canvas.GetComponent<RectTransform>()->sizeDelta = {200, 100};
        label = &RectTransform::Of(canvas.gameObject().CreateChild("Score")).Stretch(5);
    });
    EXPECT_TRUE(RectNear(label->ScreenRect(), {5, 5, 190, 90}));
}

}  // namespace
