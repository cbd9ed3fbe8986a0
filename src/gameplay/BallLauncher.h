#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Scene;
class SceneObject;

// Turns a tap into a throw. A ball waits at the shoot point while the timing meter sweeps; the
// first press of the frame (read globally, but not one that lands on a control of the screen such
// as the pause button: GameUI::PressTakenByControl) grades the meter value,
// throws the ball from the launcher's position along the shoot point's forward direction at the
// graded speed, and takes one ball from the chance counter. The next ball is ready 1 s of game
// time later; after the last one the HUD is told (GameOver) that the last ball has left the
// hand. The launcher judges nothing: the HUD waits out the ball's flight and decides the round.
// Time: the reload counts game time, so it stops while paused; the press is read every frame.
// Wiring: every field but `instance` is set by the scene builder (playerMesh may hold only the
// worn character, with PlayerPrefab making the others if asked for); the counter and the HUD are
// reached through their class-wide instances, and a step that needs a missing one is skipped.
class BallLauncher : public Behaviour {
public:
    enum class Grade { None, Early, Perfect, Late };

    static constexpr float kEarlySpeed = 8.f;
    static constexpr float kPerfectSpeed = 11.f;
    static constexpr float kLateSpeed = 13.f;
    static constexpr double kReloadSeconds = 1.0;

    // The band of a meter value: (0,5) early, (5,8) perfect, (8,15) late; the bounds themselves
    // and values outside 0..15 are no grade.
    [[nodiscard]] static Grade GradeOf(float meterValue);
    // The throw speed of a grade; None keeps the previous speed.
    [[nodiscard]] static float SpeedOf(Grade grade, float previousSpeed);

    static inline Ref<BallLauncher> Instance;

    // Makes a ball (rigid body, sphere collider, tag "Ball") in the given scene.
    std::function<SceneObject&(Scene&)> BallPrefeb;
    Ref<SceneObject> ballshootPoint;
    Ref<SceneObject> instance;  // the ball waiting to be thrown
    // The meter's object: it carries the Slider whose value the meter animation sweeps.
    Ref<SceneObject> Slider;
    bool spawnBall = false;
    // The player who throws: at Start the worn character (WornKit) of playerMesh, one entry per
    // character; an entry left empty is made with PlayerPrefab when it is the worn one.
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> playerMesh;
    std::function<SceneObject&(int character)> PlayerPrefab;
    Ref<SceneObject> early;
    Ref<SceneObject> late;
    Ref<SceneObject> perfect;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("ballshootPoint", ballshootPoint);
        need("Slider", Slider);
        need("player", player);
        need("early", early);
        need("late", late);
        need("perfect", perfect);
    }

    void Start() override;
    void Update() override;

    // Readies a new ball at the shoot point and starts the meter.
    void InstantiateBall();

private:
    void SetThrowParameters(bool value);

    float ballSpeed = 0.f;
    int playerIndex = 0;
};
