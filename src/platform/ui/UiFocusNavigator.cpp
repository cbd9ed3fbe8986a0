/*
 * Lets the keyboard move a focus ring over the controls and press the focused one. ProcessInput
 * reads the keys; Step follows rows from top to bottom, MoveToward picks by direction, and both
 * set the target through Focus. CanFocus decides which controls can be reached and is asked again
 * before a press and whenever the ring is placed, so a control that gets covered loses the focus.
 * A press is queued as pointer input at the control's centre, not made by calling the control.
 */
#include "platform/ui/UiFocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace {
// Dereferences the RectTransform unchecked, so callers pass only controls that CanFocus has
// accepted.
UiRect RectOf(const Selectable& s) {
    return s.rectTransform()->ScreenRect();
}

struct Bar {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot;
    bool horizontal;
};
// Each bar stretches along one edge of the frame, and its pivot lies on that edge, so the
// thickness grows inwards.
constexpr Bar kBars[] = {
    {"Top", {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, true},
    {"Bottom", {0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, true},
    {"Left", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.f}, false},
    {"Right", {1.f, 0.f}, {1.f, 1.f}, {1.f, 0.f}, false},
};
const glm::vec4 kRingColour{1.f, 0.86f, 0.1f, 1.f};
}  // namespace

bool UiFocusNavigator::CanFocus(const SceneManager& scenes, const Selectable& control) {
    if (!control.IsInteractable() || control.WantsDrag()) return false;
    const RectTransform* rt = control.rectTransform();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas || !canvas->isScreenSpace()) return false;
    const UiRect r = rt->ScreenRect();
    const glm::vec2 c = r.centre();
    if (r.width <= 0.f || r.height <= 0.f) return false;
    if (!UiRect{0.f, 0.f, InputState::kReferenceWidth, InputState::kReferenceHeight}.Contains(c))
        return false;
    // The control must be the one a pointer would hit at its centre, because that is where Press
    // aims. This leaves out controls that something else covers there.
    return UiTree::RaycastAt(scenes, c).control == &control;
}

std::vector<Selectable*> UiFocusNavigator::FocusOrder(const SceneManager& scenes) {
    std::vector<Selectable*> all;
    for (Selectable* s : scenes.FindObjectsOfType<Selectable>())
        if (CanFocus(scenes, *s)) all.push_back(s);
    std::stable_sort(all.begin(), all.end(), [](Selectable* a, Selectable* b) {
        return RectOf(*a).centre().y < RectOf(*b).centre().y;
    });
    // A control whose centre lies within the height of a row's first control is on that row.
    std::vector<Selectable*> order;
    for (size_t start = 0; start < all.size();) {
        // The row is measured against its first control only, so a staircase of controls doesn't
        // merge into one row. If the first spans y 100 to 160, a centre at 150 joins it and one at
        // 170 starts the next row.
        const UiRect first = RectOf(*all[start]);
        size_t end = start + 1;
        while (end < all.size() && RectOf(*all[end]).centre().y < first.yMax()) ++end;
        std::stable_sort(all.begin() + start, all.begin() + end,
                         [](Selectable* a, Selectable* b) { return RectOf(*a).x < RectOf(*b).x; });
        order.insert(order.end(), all.begin() + start, all.begin() + end);
        start = end;
    }
    return order;
}

bool UiFocusNavigator::Editing(const SceneManager& scenes) {
    for (InputField* field : scenes.FindObjectsOfType<InputField>())
        if (field->isFocused()) return true;
    return false;
}

void UiFocusNavigator::ProcessInput() {
    InputState& in = _engine.input();
    if (in.pointerDown() && in.pressHasPosition()) {
        // A press queued by Press comes back here as a pointer press, and its position tells it
        // from a real one, which hides the ring. With no own press pending the optional is empty
        // and compares unequal to every position. This runs before the early return below, so a
        // real press counts even while keys are ignored.
        if (in.pressPosition() != _ownPress) _shown = false;
        _ownPress.reset();
    }
    if (Blocked() || Editing(_engine.scenes())) return;
    if (in.KeyDown(KeyCode::Tab)) Step(+1);
    if (in.KeyDown(KeyCode::BackTab)) Step(-1);
    if (in.KeyDown(KeyCode::Left)) MoveToward({-1.f, 0.f});
    if (in.KeyDown(KeyCode::Right)) MoveToward({1.f, 0.f});
    if (in.KeyDown(KeyCode::Up)) MoveToward({0.f, -1.f});
    if (in.KeyDown(KeyCode::Down)) MoveToward({0.f, 1.f});
    if (in.KeyDown(KeyCode::Return) || in.KeyDown(KeyCode::Space)) {
        // Without a target that can be pressed, the key is passed on as a press that has no
        // position.
        Selectable* target = focused();
        if (target && CanFocus(_engine.scenes(), *target))
            Press(*target);
        else
            in.QueuePointerlessPress();
    }
}

void UiFocusNavigator::Step(int by) {
    const std::vector<Selectable*> order = FocusOrder(_engine.scenes());
    if (order.empty()) return;
    const auto it = std::find(order.begin(), order.end(), focused());
    int next = 0;
    if (it != order.end()) {
        const int n = static_cast<int>(order.size());
        // The remainder of a negative number is negative in C++, hence the added n: with 4
        // controls, stepping back from index 0 gives (-1 + 4) % 4 = 3.
        next = ((static_cast<int>(it - order.begin()) + by) % n + n) % n;
    } else if (by < 0) {
        // With no current place in the order, stepping back starts at the last control and
        // stepping forward at the first.
        next = static_cast<int>(order.size()) - 1;
    }
    Focus(order[static_cast<size_t>(next)]);
}

void UiFocusNavigator::MoveToward(glm::vec2 direction) {
    Selectable* from = focused();
    if (!from || !CanFocus(_engine.scenes(), *from)) {
        Step(+1);
        return;
    }
    const glm::vec2 origin = RectOf(*from).centre();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : FocusOrder(_engine.scenes())) {
        const glm::vec2 v = RectOf(*s).centre() - origin;
        const float along = glm::dot(v, direction);
        // Controls level with the current one or behind it are skipped. If nothing lies ahead the
        // focus stays where it is, with no wrapping round.
        if (s == from || along <= 1.f) continue;
        // Straight ahead wins over a closer control off to the side.
        const float aside = std::abs(v.x * direction.y - v.y * direction.x);
        // Sideways distance counts double: moving right, a control at (100, 0) scores 100 and
        // beats one at (40, 50), which scores 140.
        const float score = along + 2.f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best) Focus(best);
}

void UiFocusNavigator::Focus(Selectable* control) {
    _focused = control;
    _shown = control != nullptr;
    // The ring is created on first use, and this has to come before PlaceRing, which does nothing
    // while there is no ring.
    Ring();
    PlaceRing();
}

void UiFocusNavigator::Press(Selectable& control) {
    const glm::vec2 centre = RectOf(control).centre();
    _engine.input().QueuePointerDown(centre);
    _engine.input().QueuePointerUp(centre);
    _ownPress = centre;
}

void UiFocusNavigator::LateUpdate() {
    // Placed again each frame, so the ring follows a control that moves or scrolls.
    PlaceRing();
}

void UiFocusNavigator::SceneUnloading() {
    _focused.Reset();
    _shown = false;
}

SceneObject& UiFocusNavigator::Ring() {
    if (SceneObject* ring = _ring.Get()) return *ring;
    // The ring lives in the persistent scene, so SceneUnloading has only the focus to clear.
    SceneObject& root = _engine.scenes().persistentScene().CreateObject("FocusRing");
    RectTransform::Of(root);
    root.AddComponent<Canvas>().sortingOrder = kRingSortingOrder;
    SceneObject& frame = root.CreateChild("Frame");
    RectTransform& rt = RectTransform::Of(frame);
    // With anchors and pivot at the top-left corner, anchoredPosition is simply the frame's
    // top-left point on screen.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
    for (const Bar& b : kBars) {
        SceneObject& bar = frame.CreateChild(b.name);
        RectTransform& br = RectTransform::Of(bar);
        br.anchorMin = b.anchorMin;
        br.anchorMax = b.anchorMax;
        br.pivot = b.pivot;
        br.anchoredPosition = {0.f, 0.f};
        // The zero adds nothing to the stretched length, which follows the frame's size.
        br.sizeDelta = b.horizontal ? glm::vec2(0.f, kRingThickness) : glm::vec2(kRingThickness, 0.f);
        Image& image = bar.AddComponent<Image>();
        image.color = kRingColour;
        // The ring must not take pointer hits, or it could get in the way of the controls and of
        // the raycast in CanFocus.
        image.raycastTarget = false;
    }
    _ring = root;
    return root;
}

void UiFocusNavigator::PlaceRing() {
    SceneObject* ring = _ring.Get();
    if (!ring) return;
    Selectable* target = focused();
    if (target && !CanFocus(_engine.scenes(), *target)) {
        // The focused control went away or was covered: the ring goes until the next key.
        _focused.Reset();
        _shown = false;
        target = nullptr;
    }
    // Blocking only hides the ring; the focus is kept and the ring returns once the block ends.
    ring->SetActive(target != nullptr && !Blocked());
    if (!target) return;
    const UiRect r = RectOf(*target);
    RectTransform& rt = RectTransform::Of(*ring->Find("Frame"));
    // The margin moves the corner out once and is added to the size twice, leaving the same gap on
    // all four sides.
    rt.anchoredPosition = {r.x - kRingMargin, r.y - kRingMargin};
    rt.sizeDelta = {r.width + 2.f * kRingMargin, r.height + 2.f * kRingMargin};
}
