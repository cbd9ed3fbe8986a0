#include "scenes/GamePlayScene.h"

#include <memory>
#include <string>

#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "gameplay/GoalHoop.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerAnimationController.h"
#include "gameplay/ReviveEvent.h"
#include "gameplay/Shooter.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "scenes/CourtLayout.h"
#include "scenes/GamePlayHud.h"
#include "scenes/LevelContent.h"
#include "scenes/PlayerModel.h"
#include "scenes/SoundRig.h"

namespace {
SceneObject& Prop(SceneObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec4 colour,
                  glm::vec3 position) {
    SceneObject& prop = parent.CreateChild(name);
    prop.transform().localPosition = position;
    prop.AddComponent<MeshRenderer>(std::move(mesh), Material::Create(colour));
    return prop;
}

SceneObject& PlaceCamera(SceneObject& parent, const std::string& name, glm::vec3 position, glm::vec3 euler,
                         float depth) {
    SceneObject& object = parent.CreateChild(name);
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(euler);
    auto& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    camera.fieldOfView = 62.f;
    return object;
}

// The floor every ball bounces on, whichever dress the court wears.
void PlaceFloor(Scene& scene) {
    SceneObject& floor = scene.CreateObject("CourtFloor");
    auto& box = floor.AddComponent<BoxCollider>();
    box.center = {0.f, -0.5f, 0.f};
    box.size = {40.f, 1.f, 40.f};
    box.bounciness = 0.6f;
    box.friction = 0.5f;
}

SceneObject& PlaceIndoor(Scene& scene) {
    SceneObject& env = scene.CreateObject("InDoorEnv");
    auto wood = Texture::Generate(64, 64, [](float u, float v) {
        const float plank = std::fmod(std::floor(u * 8.f), 2.f);
        return glm::vec4(0.78f - 0.06f * plank, 0.55f - 0.04f * plank, 0.32f, 1.f);
    });
    auto& floor = Prop(env, "WoodFloor", Mesh::Plane({30.f, 30.f}), glm::vec4(1.f), {0.f, 0.f, -6.f});
    floor.GetComponent<MeshRenderer>()->material->mainTexture = wood;
    floor.GetComponent<MeshRenderer>()->material->mainTextureScale = {6.f, 6.f};
    const glm::vec4 wall{0.55f, 0.6f, 0.7f, 1.f};
    Prop(env, "BackWall", Mesh::Box({30.f, 12.f, 0.2f}), wall, {0.f, 6.f, 4.f});
    Prop(env, "LeftWall", Mesh::Box({0.2f, 12.f, 30.f}), wall, {-15.f, 6.f, -6.f});
    Prop(env, "RightWall", Mesh::Box({0.2f, 12.f, 30.f}), wall, {15.f, 6.f, -6.f});
    Prop(env, "FarWall", Mesh::Box({30.f, 12.f, 0.2f}), wall, {0.f, 6.f, -21.f});
    Prop(env, "Ceiling", Mesh::Box({30.f, 0.2f, 30.f}), {0.85f, 0.85f, 0.9f, 1.f}, {0.f, 12.f, -6.f});
    Prop(env, "KeyPaint", Mesh::Box({4.9f, 0.01f, 5.8f}), {0.8f, 0.35f, 0.2f, 1.f}, {0.f, 0.005f, -2.5f});
    return env;
}

SceneObject& PlaceOutdoor(Scene& scene) {
    SceneObject& env = scene.CreateObject("OutDoorEnv");
    Prop(env, "Asphalt", Mesh::Plane({30.f, 30.f}), {0.3f, 0.32f, 0.36f, 1.f}, {0.f, 0.f, -6.f});
    Prop(env, "Grass", Mesh::Plane({120.f, 120.f}), {0.3f, 0.55f, 0.25f, 1.f}, {0.f, -0.02f, -6.f});
    Prop(env, "KeyPaint", Mesh::Box({4.9f, 0.01f, 5.8f}), {0.2f, 0.45f, 0.75f, 1.f}, {0.f, 0.005f, -2.5f});
    const glm::vec4 fence{0.55f, 0.58f, 0.6f, 1.f};
    Prop(env, "BackFence", Mesh::Box({30.f, 3.f, 0.05f}), fence, {0.f, 1.5f, 6.f});
    Prop(env, "LeftFence", Mesh::Box({0.05f, 3.f, 30.f}), fence, {-15.f, 1.5f, -6.f});
    Prop(env, "RightFence", Mesh::Box({0.05f, 3.f, 30.f}), fence, {15.f, 1.5f, -6.f});
    return env;
}

// Pole, backboard, rim and the goal trigger under the ring.
GoalArea& PlaceHoop(Scene& scene) {
    const glm::vec3 ring = CourtLayout::RingCentre();
    SceneObject& hoop = scene.CreateObject("Hoop");
    const float boardFront = ring.z + CourtLayout::kBoardToRingCentre;

    Prop(hoop, "Pole", Mesh::Cylinder(0.1f, 3.9f), {0.3f, 0.3f, 0.35f, 1.f}, {0.f, 1.95f, boardFront + 1.1f});
    Prop(hoop, "Arm", Mesh::Box({0.12f, 0.12f, 1.1f}), {0.3f, 0.3f, 0.35f, 1.f}, {0.f, 3.3f, boardFront + 0.58f});
    SceneObject& board = Prop(hoop, "Backboard", Mesh::Box({1.83f, 1.07f, 0.05f}), {0.95f, 0.95f, 0.97f, 1.f},
                              {0.f, ring.y - 0.15f + 0.535f, boardFront + 0.025f});
    auto& boardBox = board.AddComponent<BoxCollider>();
    boardBox.size = {1.83f, 1.07f, 0.05f};
    boardBox.bounciness = 0.5f;
    Prop(board, "Square", Mesh::Box({0.59f, 0.45f, 0.01f}), {0.9f, 0.3f, 0.2f, 1.f}, {0.f, -0.2f, -0.03f});

    // The rim behaviour builds its ring 1.046 units wide at (0.088, 2.874, 1.109); scaled, it is
    // a 0.2286 m rim whose centre sits at the ring point.
    const float s = CourtLayout::HoopScale();
    SceneObject& rim = hoop.CreateChild("Rim");
    rim.transform().localScale = glm::vec3(s);
    rim.transform().localPosition =
        ring - s * glm::vec3(GoalHoop::kCentreX, GoalHoop::kRingHeight, GoalHoop::kCentreZ);
    rim.AddComponent<GoalHoop>();
    Prop(hoop, "Ring", Mesh::Torus(CourtLayout::kRimRadius, 0.01f), {0.95f, 0.45f, 0.1f, 1.f}, ring);
    auto net = Material::Create({1.f, 1.f, 1.f, 0.6f});
    net->transparent = true;
    SceneObject& netObject = hoop.CreateChild("Net");
    netObject.transform().localPosition = ring - glm::vec3(0.f, 0.22f, 0.f);
    netObject.AddComponent<MeshRenderer>(Mesh::Cylinder(0.19f, 0.42f, 16, false), net);

    SceneObject& goal = hoop.CreateChild("GoalTrigger");
    goal.transform().localPosition = ring - glm::vec3(0.f, 0.3f, 0.f);
    auto& trigger = goal.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.24f, 0.06f, 0.24f};
    auto& area = goal.AddComponent<GoalArea>();
    auto& stars = goal.CreateChild("Stars").AddComponent<ParticleSystem>();
    stars.burstCount = 40;
    stars.startSpeed = 3.f;
    stars.startLifetime = 0.8f;
    stars.gravityModifier = 0.3f;
    area.psStar = &stars;
    return area;
}

// A cut-scene: its own camera and one character per player character (all hidden; the round
// shows the chosen one).
std::vector<Ref<SceneObject>> PlaceCutScene(Scene& scene, SceneObject& cut, PlayerModel::Mood mood) {
    PlaceCamera(cut, "CutSceneCamera", {1.8f, 1.6f, -4.2f}, {6.f, -25.f, 0.f}, 1.f);
    std::vector<Ref<SceneObject>> characters;
    for (int c = 0; c < PlayerModel::kCharacters; ++c) {
        SceneObject& model = PlayerModel::Build(cut, "Character" + std::to_string(c), c, mood);
        model.transform().localPosition = {0.f, 0.f, -1.8f};
        model.transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
        model.SetActive(false);
        characters.emplace_back(model);
    }
    return characters;
}

// The shooter of one level: characters, the launcher at the release point, the point where the
// next ball waits (pitched so a perfect throw drops through the ring), the hands that hold it,
// and the camera behind the shooter.
SceneObject& PlaceShooter(SceneObject& level, const LevelContent::Level& content, const GamePlayHud& hud) {
    SceneObject& rig = level.CreateChild("Shooter");
    SceneObject& players = rig.CreateChild("Players");
    std::vector<Ref<SceneObject>> models;
    for (int c = 0; c < PlayerModel::kCharacters; ++c) {
        SceneObject& model = PlayerModel::Build(players, "Player" + std::to_string(c), c, PlayerModel::Mood::Play);
        model.AddComponent<PlayerAnimationController>();
        model.SetActive(false);
        models.emplace_back(model);
    }

    const float pitch = CourtLayout::LaunchPitch(CourtLayout::ReleasePoint(content.shootPoint),
                                                 CourtLayout::RingCentre(), BallLauncher::kPerfectSpeed)
                            .value_or(45.f);
    SceneObject& hold = rig.CreateChild("BallShootPoint");
    hold.transform().localPosition = {0.f, CourtLayout::kHoldHeight, CourtLayout::kHoldForward};
    hold.transform().SetLocalEulerAngles({-pitch, 0.f, 0.f});
    SceneObject& hands = rig.CreateChild("Hands");
    hands.transform().localPosition = {0.f, CourtLayout::kHoldHeight - CourtLayout::kBallRadius - 0.03f,
                                       CourtLayout::kHoldForward};
    hands.AddComponent<BoxCollider>().size = {0.3f, 0.05f, 0.3f};

    SceneObject& launcherObject = rig.CreateChild("Launcher");
    launcherObject.transform().localPosition = {0.f, CourtLayout::kReleaseHeight, CourtLayout::kReleaseForward};
    auto& launcher = launcherObject.AddComponent<BallLauncher>();
    launcher.BallPrefeb = [](Scene& scene) -> SceneObject& { return GamePlayScene::MakeBall(scene); };
    launcher.ballshootPoint = hold;
    launcher.Slider = hud.meter;
    launcher.playerMesh = models;
    launcher.player = models.front();
    launcher.early = hud.early;
    launcher.perfect = hud.perfect;
    launcher.late = hud.late;

    PlaceCamera(rig, "ShooterCamera", {0.6f, 2.9f, -3.6f}, {7.f, 0.f, 0.f}, 0.f);
    rig.SetActive(false);
    return rig;
}
}  // namespace

SceneObject& GamePlayScene::MakeBall(Scene& scene) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.tag = "Ball";
    auto& body = ball.AddComponent<Rigidbody>();
    body.mass = CourtLayout::kBallMass;
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = CourtLayout::kBallRadius;
    sphere.bounciness = 0.75f;
    sphere.friction = 0.6f;
    static const auto kLeather = Texture::Generate(64, 32, [](float u, float v) {
        const bool seam = std::abs(std::fmod(u * 4.f, 1.f) - 0.5f) > 0.47f || std::abs(v - 0.5f) < 0.02f;
        return seam ? glm::vec4(0.1f, 0.06f, 0.04f, 1.f) : glm::vec4(0.93f, 0.45f, 0.13f, 1.f);
    });
    auto material = Material::Create(glm::vec4(1.f), kLeather, "Ball");
    material->specular = 0.3f;
    auto& look = ball.AddComponent<MeshRenderer>(Mesh::Sphere(CourtLayout::kBallRadius), material);
    look.castBlobShadow = true;
    look.blobShadowRadius = CourtLayout::kBallRadius;
    return ball;
}

void GamePlayScene::Build(Scene& scene, const LevelContent& content) {
    SoundRig::Place(scene);

    SceneObject& sun = scene.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({50.f, 30.f, 0.f});
    sun.AddComponent<Light>();
    // Seen when no shooter or cut-scene camera is on (behind the panels).
    PlaceCamera(scene.CreateObject("Cameras"), "CourtCamera", {0.f, 4.5f, -11.f}, {12.f, 0.f, 0.f}, -1.f);

    PlaceFloor(scene);
    auto& environment = scene.CreateObject("Environment").AddComponent<Shooter>();
    environment.inDoorEnv = PlaceIndoor(scene);
    environment.outDoorEnv = PlaceOutdoor(scene);
    GoalArea& goalArea = PlaceHoop(scene);

    SceneObject& cutScenes = scene.CreateObject("CutScenes");
    SceneObject& start = cutScenes.CreateChild("StartCutscene");
    SceneObject& complete = cutScenes.CreateChild("CompleteCutscene");
    SceneObject& fail = cutScenes.CreateChild("FailCutscene");

    const GamePlayHud hud = GamePlayHud::Build(scene, LevelContent::kMaxBalls);

    SceneObject& managerObject = scene.CreateObject("LevelManager");
    auto& manager = managerObject.AddComponent<LevelManager>();
    manager.StartAnimPlayers = PlaceCutScene(scene, start, PlayerModel::Mood::Play);
    manager.CompleteAnimPlayers = PlaceCutScene(scene, complete, PlayerModel::Mood::Cheer);
    manager.FailAnimPlayers = PlaceCutScene(scene, fail, PlayerModel::Mood::Sad);
    for (SceneObject* cut : {&start, &complete, &fail}) cut->SetActive(false);

    for (size_t i = 0; i < content.levels.size(); ++i) {
        const LevelContent::Level& level = content.levels[i];
        SceneObject& object = managerObject.CreateChild("Level" + std::to_string(i));
        SceneObject& shootPoint = object.CreateChild("ShootPoint");
        shootPoint.transform().localPosition = {level.shootPoint.x, 0.f, level.shootPoint.y};
        shootPoint.transform().SetLocalEulerAngles({0.f, CourtLayout::FacingYaw(level.shootPoint), 0.f});
        auto& counter = object.AddComponent<ChanceCounter>();
        counter.ChanceText = hud.chanceText;
        counter.fixedText = hud.fixedText;
        counter.fixedNum = level.balls;
        counter.Chance = level.balls;
        counter.Ballpng = hud.ballIcons;
        counter.toPot = level.target;
        counter.shootPoint = shootPoint;
        counter.shooterPrefab = PlaceShooter(object, level, hud);
        counter.Canvas = hud.canvas;
        counter.StartCutscne = start;
        counter.CompleteCutscne = complete;
        counter.FailCutscne = fail;
        object.SetActive(false);
        manager.Levels.emplace_back(object);
    }

    SceneObject& uiObject = scene.CreateObject("GameUI");
    auto& ui = uiObject.AddComponent<GameUI>();
    ui.goalArea = &goalArea;
    hud.Bind(ui, hud.revivePanel->AddComponent<ReviveEvent>());
}
