/*
 * Turns anchors, pivot and sizes into the rect an object covers in its parent. ChildFrame does the
 * arithmetic for one step from parent to child, and ScreenRect asks UiTree for the object's
 * finished frame. Layout rects stay unscaled, with scale and offset carried beside them, so
 * scaling an object leaves its children's layout sizes alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {0.f, 0.f};
    sizeDelta = {-2.f * inset, -2.f * inset};
    return *this;
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent) const {
    const UiRect& p = parent.layout;
    const glm::vec2 areaMin = p.min() + anchorMin * p.size();
    const glm::vec2 areaMax = p.min() + anchorMax * p.size();
    const glm::vec2 size = (areaMax - areaMin) + sizeDelta;
    const glm::vec2 pivotPoint = areaMin + (areaMax - areaMin) * pivot + anchoredPosition;
    const glm::vec2 origin = pivotPoint - size * pivot;

    UiFrame frame;
    frame.layout = {origin.x, origin.y, size.x, size.y};
    // The object's scale works about its pivot and carries over to its children.
    const glm::vec2 s{transform().localScale.x, transform().localScale.y};
    frame.scale = parent.scale * s;
    // The offset makes up for scaling about the origin, so the pivot stays put: a pivot at 200
    // with scale 0.5 under an unscaled parent gives offset 100, and 100 + 0.5 * 200 is 200 again.
    frame.offset = parent.offset + parent.scale * pivotPoint * (glm::vec2(1.f) - s);
    return frame;
}

UiRect RectTransform::ScreenRect() const {
    return UiTree::FrameOf(gameObject()).screenRect();
}

Canvas* RectTransform::canvas() const {
    for (const SceneObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}
