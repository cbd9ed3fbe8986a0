#pragma once

#include "platform/ui/Button.h"

// A button of a wheel's scene: a UI Button (its `interactable` is the pressable flag, onClick
// the click listeners) that also reacts to touches only while the 2D hit area on its own
// object, if it has one, is enabled. A scene switches that hit area off to make the button
// ignore touches while it stays shown and keeps its pressable flag; meanwhile it wears its
// disabled tint, so it does not look pressable.
// Order: the tint follows the hit area once a frame, in Update.
class SceneButton : public Button {
public:
    // Whether a press now would click: pressable, shown, and the hit area (if any) enabled.
    [[nodiscard]] bool AcceptsTouches() const;

    void HandleClick() override;
    void Awake() override;
    void Update() override;

private:
    glm::vec4 _normalColor{1.f};
};
