#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// On an object with a collider (the pointer's hit area): while the player drags a pointer that
// was pressed on it, turns the Characters model about its own downward axis (0, -1, 0) by
// mRotationSpeed degrees per unit of each pointer axis ("Mouse X", then "Mouse Y"), per frame.
// The model never tilts.
class Rotate : public Behaviour {
public:
    int32_t rotationSpeed = 15;
    Ref<SceneObject> Carselection;
    Ref<SceneObject> Characters;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("Characters", Characters); }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerDrag() override;

    [[nodiscard]] bool rotating() const { return rotation; }

private:
    float mRotationSpeed = 10.f;
    bool rotation = true;
};
