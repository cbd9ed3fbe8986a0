#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Camera;
class Graphic;
class SceneObject;
class Text;

// The opening cut-scene's show: the level's number, its target ("Score 3 of 6": the goals asked
// for and the balls given) and the court, while the camera flies from close by the ring, up over
// the court and down behind the shooter, to end where the round's camera begins. The cut-scene's
// characters stand where the level's shooter will stand.
// Time: real time, like the cut-scene (a pause does not stop it). The flight takes
// kFlightSeconds, less than the cut-scene, and holds its last pose; the titles fade in and out.
// Wiring: `camera`, `stand` (the characters' parent) and the labels are set by the scene
// builder; when shown it reads the level being played from the chance counter that just
// published itself (ChanceCounter::instance, with its shooter rig already at the shoot point)
// and the HUD (GameUI::instance). Without a counter it stays where it was built.
class RoundIntro : public Behaviour {
public:
    static constexpr float kFlightSeconds = 8.6f;
    // The name of the round's camera inside the shooter rig.
    static constexpr const char* kShooterCamera = "ShooterCamera";

    Ref<Camera> camera;
    Ref<SceneObject> stand;
    Ref<Text> levelLabel, targetLabel, courtLabel;
    glm::vec3 ring{0.f, 3.05f, 0.f};  // the ring's centre
    // What fades in and out with the titles (the labels and what lies behind them).
    std::vector<Ref<Graphic>> titles;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("camera", camera);
        need("stand", stand);
        need("levelLabel", levelLabel);
        need("targetLabel", targetLabel);
        need("courtLabel", courtLabel);
    }

    // "Score 3 of 6".
    [[nodiscard]] static std::string TargetText(int goals, int balls);

    void OnEnable() override;
    void Update() override;

    // Where the camera is `seconds` into the flight.
    [[nodiscard]] glm::vec3 PositionAt(float seconds) const;
    [[nodiscard]] glm::quat RotationAt(float seconds) const;

private:
    void Pose(float seconds);
    void Fade(float seconds);

    bool _ready = false;
    float _time = 0.f;
    glm::vec3 _from{0.f}, _via{0.f}, _to{0.f};
    glm::vec3 _aimFrom{0.f}, _aimVia{0.f}, _aimTo{0.f};
    glm::quat _qTo{1.f, 0.f, 0.f, 0.f};
    float _fovFrom = 50.f, _fovTo = 60.f;
    std::vector<float> _alpha;  // each title's own alpha
};
