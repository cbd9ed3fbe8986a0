#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class BallLauncher;
class Camera;
class SceneObject;

// Keeps a thrown ball on screen under a round camera framed close: the camera rests at
// `restPitch` (degrees about its local x, positive looks down) and tilts up as far as the
// latest thrown ball needs to stay below `topY`, then comes back down with it. Between `softY`
// and `topY` the tilt eases in, so the camera starts moving before the ball reaches the line
// it may not cross; it never lets the ball's top edge above `topY`.
// Time: game time (it holds still while the round is paused); it aims in Update, after the
// frame's physics steps, so the frame drawn shows the ball where the camera aimed.
// Wiring: `launcher` is required (its waiting ball becomes the followed one when it leaves
// `instance`); the camera is the one on this object; the object's parent frame must not roll.
// Order: Update. Only the camera's pitch moves; its position and yaw stay as built.
class ShotCamera : public Behaviour {
public:
    static constexpr float kEaseRate = 10.f;  // per second, toward the eased aim

    float restPitch = 0.f;
    float topY = 166.f;   // screen y (reference pixels, y down)
    float softY = 240.f;  // where the ease starts
    float ballRadius = 0.12f;
    Ref<BallLauncher> launcher;

    void DeclareRequired(RequiredRefs& need) const override { need("launcher", launcher); }

    void Start() override;
    void Update() override;

    // The pitch (degrees, positive down) that puts the top edge of a ball of `radius` at `screenY`
    // for a camera of `camera`'s field of view whose parent frame sees the ball at `local` (the
    // ball's position minus the camera's, in the parent frame: y up, z forward).
    [[nodiscard]] static float PitchPutting(const Camera& camera, glm::vec3 local, float radius,
                                            float screenY);

private:
    [[nodiscard]] float NeededPitch(float screenY) const;
    Ref<SceneObject> _waiting, _flying;
    float _pitch = 0.f;
};
