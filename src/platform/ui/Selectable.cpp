/*
 * Picks a control's tint, the disabled colour going before the pressed one, and looks up its
 * RectTransform.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

glm::vec4 Selectable::CurrentTint() const {
    if (!interactable) return colors.disabledColor;
    return isPressed() ? colors.pressedColor : colors.normalColor;
}

RectTransform* Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}
