/*
 * Lets an optional hit area gate a button's clicks and choose its normal tint.
 */
#include "platform/wheelkit/SceneButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"

bool SceneButton::AcceptsTouches() const {
    if (!IsInteractable()) return false;
    const BoxCollider2D* area = GetComponent<BoxCollider2D>();
    return !area || area->enabled();
}

void SceneButton::HandleClick() {
    if (AcceptsTouches()) Button::HandleClick();
}

void SceneButton::Awake() {
    // Update rewrites normalColor from this copy, so a colour set there after Awake does not last.
    _normalColor = colors.normalColor;
}

void SceneButton::Update() {
    const BoxCollider2D* area = GetComponent<BoxCollider2D>();
    colors.normalColor = area && !area->enabled() ? colors.disabledColor : _normalColor;
}
