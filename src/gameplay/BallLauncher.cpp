/*
 * Runs a repeating throw cycle around the `spawnBall` flag. InstantiateBall places a ball, shows
 * the meter and sets the flag; Update waits for a press, clears the flag, turns the meter value
 * into a grade and a speed, and sends the ball off. The chance counter is then lowered and its new
 * count picks the next step: a delayed InstantiateBall, which closes the loop, or GameOver. Start
 * must run first, since it publishes `Instance`, readies the first ball and picks the model whose
 * animator the throws drive.
 */
#include "gameplay/BallLauncher.h"

#include <string>

#include "core/GameConstant.h"
#include "core/MeterBands.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/ShotBall.h"
#include "gameplay/WornKit.h"
#include "platform/anim/Animator.h"
#include "platform/app/Debug.h"
#include "platform/app/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

BallLauncher::Grade BallLauncher::GradeOf(float v) {
    const std::optional<MeterBands::Band> band = MeterBands::BandAt(v);
    if (!band) return Grade::None;
    switch (*band) {
        case MeterBands::Band::Early:
            return Grade::Early;
        case MeterBands::Band::Perfect:
            return Grade::Perfect;
        case MeterBands::Band::Late:
            return Grade::Late;
    }
    return Grade::None;
}

// After a perfect throw at 11, a throw graded None leaves at 11 again, because Update passes in
// the speed it stored last.
float BallLauncher::SpeedOf(Grade grade, float previousSpeed) {
    switch (grade) {
        case Grade::Early:
            return kEarlySpeed;
        case Grade::Perfect:
            return kPerfectSpeed;
        case Grade::Late:
            return kLateSpeed;
        case Grade::None:
            break;
    }
    return previousSpeed;
}

void BallLauncher::Start() {
    Instance = this;
    InstantiateBall();
    playerIndex = WornKit::Of(WornKit::Category::Character, static_cast<int>(playerMesh.size()));
    if (playerIndex < static_cast<int>(playerMesh.size())) {
        // A reference into the list, so a model made by PlayerPrefab is also kept in its
        // `playerMesh` entry.
        Ref<SceneObject>& model = playerMesh[static_cast<size_t>(playerIndex)];
        if (!model && PlayerPrefab) model = PlayerPrefab(playerIndex);
        if (model) {
            model->SetActive(true);
            player = model;
            return;
        }
    }
    // Reached when the index lies past the list, or its entry is empty and no model could be made;
    // `player` then keeps the value it had.
    Debug::LogWarning("No player model for PlayerNo " + std::to_string(playerIndex));
}

void BallLauncher::SetThrowParameters(bool value) {
    if (!player) return;
    if (auto* animator = player->GetComponent<Animator>()) {
        animator->SetBool("jump", value);
        animator->SetBool("shoot", value);
    }
}

void BallLauncher::InstantiateBall() {
    SetActive(Slider, true);
    Debug::Log("Slider True");
    instance.Reset();
    spawnBall = true;
    if (BallPrefeb) {
        SceneObject& ball = BallPrefeb(gameObject().scene());
        ball.AddComponent<ShotBall>();
        instance = ball;
        if (ballshootPoint) {
            ball.transform().SetPosition(ballshootPoint->transform().position());
            ball.transform().SetEulerAngles(ballshootPoint->transform().eulerAngles());
        }
    }
    SetThrowParameters(false);
    // Clears the last throw's grade label, so that only the new grade's label shows after the next
    // press.
    SetActive(late, false);
    SetActive(perfect, false);
    SetActive(early, false);
}

void BallLauncher::Update() {
    // A press on a control of the screen (the pause button) is the control's, not a throw.
    if (!Input::GetMouseButtonDown(0) || !spawnBall || GameUI::PressTakenByControl()) return;

    // Cleared before anything else, so presses during the reload throw nothing and take no ball.
    spawnBall = false;
    SetActive(Slider, false);
    Debug::Log("SliderFalse");
    SetThrowParameters(true);

    // The member `Slider` hides the component type of the same name, hence `::Slider`. Without a
    // meter the value counts as 0, which is no grade.
    const auto* meter = Slider ? Slider->GetComponent<::Slider>() : nullptr;
    const Grade grade = GradeOf(meter ? meter->value() : 0.f);
    switch (grade) {
        case Grade::Early:
            SetActive(early, true);
            break;
        case Grade::Perfect:
            SetActive(perfect, true);
            break;
        case Grade::Late:
            SetActive(late, true);
            break;
        case Grade::None:
            break;
    }
    ballSpeed = SpeedOf(grade, ballSpeed);

    if (SceneObject* ball = instance.Get()) {
        // The ball has waited at the shoot point; it starts its flight from the launcher's own
        // position, and only the direction comes from the shoot point.
        ball->transform().SetPosition(transform().position());
        const glm::vec3 direction =
            ballshootPoint ? ballshootPoint->transform().forward() : transform().forward();
        if (auto* body = ball->GetComponent<Rigidbody>()) body->SetVelocity(direction * ballSpeed);
    }
    // Lets go of the thrown ball, so nothing later in the launcher moves it.
    instance.Reset();

    // Without a chance counter the launcher still throws, but nothing follows the throw.
    if (!ChanceCounter::instance) return;
    // The count must drop before it is tested: from 2 it becomes 1 and a reload is scheduled, from
    // 1 it becomes 0 and GameOver is called in the same frame as the throw.
    ChanceCounter::instance->ChanceDecrease();
    if (ChanceCounter::instance->Chance != 0)
        Invoke(&BallLauncher::InstantiateBall, kReloadSeconds);
    else if (GameUI::instance)
        GameUI::instance->GameOver();
}
