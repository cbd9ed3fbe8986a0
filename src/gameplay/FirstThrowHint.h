#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// The first rounds' hint, "Tap when the needle is in the green": it shows with the meter while
// a ball waits, round after round, until the player's first perfect throw, which is saved
// (SavedKeys::kThrowHintSeen) so that no later round shows it. While shown it breathes (its
// scale swells by kSwell and back every kBreathSeconds) to catch the eye.
// Time: the breath runs on real time.
// Wiring: on the meter's object, which the launcher shows while a ball waits and hides at the
// press; `hint` (a label under it) is required; the builder binds the perfect grade's
// FlashLabel::shown to PerfectThrow.
// Order: OnEnable shows or hides the hint as the save says; PerfectThrow saves at once (the
// next preference commit writes it) and hides the hint.
class FirstThrowHint : public Behaviour {
public:
    static constexpr float kBreathSeconds = 1.4f;
    static constexpr float kSwell = 0.05f;

    Ref<SceneObject> hint;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("hint", hint); }

    // Whether the player has thrown a perfect throw, in this or an earlier session.
    [[nodiscard]] static bool Seen();

    void OnEnable() override;
    void Update() override;
    void PerfectThrow();

private:
    float _shown = 0.f;
};
