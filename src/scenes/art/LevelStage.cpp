/*
 * Builds the shooting level's starting scene from the shared art builders and returns handles to
 * its parts. Each object is placed before anything is measured from it: the hoop before its local
 * floor height is asked for, the player before the ball is put in the hands.
 */
#include "scenes/art/LevelStage.h"

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/CourtArt.h"

LevelStage::Objects LevelStage::Place(Scene& scene, bool indoor) {
    Objects o;
    SceneObject& world = scene.CreateObject("Environment");
    o.outdoor = CourtArt::BuildOutdoor(world);
    o.indoor = CourtArt::BuildIndoor(world);
    (indoor ? o.outdoor : o.indoor)->SetActive(false);
    // Light and camera dressing follow `indoor` once, here, so swapping the active court later
    // does not change them.
    CourtArt::AddLight(world, indoor);

    SceneObject& hoop = scene.CreateObject("Hoop");
    HoopArt::PlaceRing(hoop, {0.f, kRimHeight, 0.f});
    o.hoop = hoop;
    o.hoopParts = HoopArt::Build(hoop, HoopArt::LocalFloorY(hoop));

    SceneObject& player = scene.CreateObject("Player");
    player.transform().localPosition = {-0.45f, 0.f, CourtArt::kFreeThrowZ - 0.3f};
    player.transform().SetLocalEulerAngles({0.f, 8.f, 0.f});
    o.player = player;
    o.playerParts = CharacterArt::Build(player, CharacterArt::RosterLook(0));

    SceneObject& ball = scene.CreateObject("Ball");
    ball.transform().localScale = glm::vec3(0.24f);
    // Ready to shoot: the ball up in the hands, where the camera sees it over the shoulder.
    CharacterArt::Apply(o.playerParts, CharacterArt::Pose::Shoot, 0.42f);
    // The hold point is in the player's local space, and its pose and 0.42 must match the Apply
    // call above.
    ball.transform().localPosition =
        player.transform().TransformPoint(CharacterArt::BallHoldPoint(CharacterArt::Pose::Shoot, 0.42f));
    BallArt::Build(ball, BallArt::NewMaterial());
    o.ball = ball;

    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.transform().localPosition = {0.9f, 3.3f, CourtArt::kFreeThrowZ - 7.f};
    cam.transform().SetLocalEulerAngles({7.f, -4.f, 0.f});
    Camera& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 58.f;
    CourtArt::DressCamera(camera, indoor);
    o.camera = camera;
    return o;
}
