#include "scenes/GamePlayScene.h"

#include <array>
#include <memory>
#include <string>

#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/BallSounds.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/FlashLabel.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "gameplay/GoalHoop.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PanelSound.h"
#include "gameplay/PlayerAnimationController.h"
#include "gameplay/ReviveEvent.h"
#include "gameplay/RoundSummary.h"
#include "gameplay/ScorePop.h"
#include "gameplay/Shooter.h"
#include "gameplay/ShotCamera.h"
#include "gameplay/ThrowTally.h"
#include "gameplay/WinStars.h"
#include "gameplay/WornKit.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "scenes/BackKey.h"
#include "scenes/CourtLayout.h"
#include "scenes/CutSceneStage.h"
#include "scenes/GamePlayHud.h"
#include "scenes/LevelContent.h"
#include "scenes/PlayerModel.h"
#include "scenes/ShopLook.h"
#include "scenes/SoundRig.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/CourtArt.h"
#include "scenes/art/HoopArt.h"
#include "scenes/sound/ImpactSynth.h"
#include "scenes/sound/SoundBank.h"

namespace {
SceneObject& PlaceCamera(SceneObject& parent, const std::string& name, glm::vec3 position, glm::vec3 euler,
                         float depth, float fieldOfView = 58.f) {
    // The backdrop of the place the player chose last (the sky outdoors, the arena's roof in).
    const Court court = CourtChoice::Stored(Court::Indoor);
    SceneObject& object = parent.CreateChild(name);
    object.transform().localPosition = position;
    object.transform().SetLocalEulerAngles(euler);
    auto& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    camera.fieldOfView = fieldOfView;
    CourtArt::DressCamera(camera, court);
    return object;
}

// The round's own effects and the loop under its end panels on the scene's sound manager,
// silenced with the game's sound.
void AddRoundSounds(SoundsManager& sm) {
    const ImpactSynth::Set& clips = ImpactSynth::Shared();
    SceneObject& root = sm.gameObject();
    auto source = [&root](const char* name, std::shared_ptr<const AudioClip> clip, float volume) {
        auto& s = root.CreateChild(name).AddComponent<AudioSource>();
        s.clip = std::move(clip);
        s.SetVolume(volume);
        return Ref<AudioSource>(s);
    };
    sm.swish = source("Swish", clips.swish, 0.9f);
    sm.rimHit = source("RimHit", clips.rim, 0.8f);
    sm.boardHit = source("BoardHit", clips.board, 0.8f);
    sm.floorBounce = source("FloorBounce", clips.floor, 0.7f);
    sm.cashTick = source("CashTick", clips.coin, 0.6f);
    sm.panelLoop = source("PanelLoop", SoundBank::Shared().panelMusic, 0.5f);
    sm.panelLoop->loop = true;
    // The quiet loop under the win and loss panels, after their stingers.
    root.AddComponent<PanelSound>();
}

// A ball's whoosh and knocks, told apart by where on the court it touches.
void AddBallSounds(SceneObject& ball) {
    auto& sounds = ball.AddComponent<BallSounds>();
    sounds.ringCentre = CourtLayout::RingCentre();
    sounds.rimRadius = CourtLayout::kRimRadius;
    sounds.rimTubeRadius = GoalHoop::kSphereRadius * CourtLayout::HoopScale();
    sounds.boardFrontZ = CourtLayout::RingCentre().z + CourtLayout::kBoardToRingCentre;
    // The board's face as PlaceHoop builds it: 1.83 m wide, from 0.15 m under the ring up 1.07 m.
    sounds.boardHalfWidth = 1.83f / 2.f;
    sounds.boardBottomY = CourtLayout::kRingHeight - 0.15f;
    sounds.boardTopY = sounds.boardBottomY + 1.07f;
    sounds.ballRadius = CourtLayout::kBallRadius;
}

// A goal's swish and "+1" over the ring, and the tally of throws the loss panel advises from and
// the win panel counts its stars from.
void AddGoalPop(SceneObject& uiObject, GoalArea& goalArea, const GamePlayHud& hud) {
    auto& pop = uiObject.AddComponent<ScorePop>();
    pop.goalArea = &goalArea;
    pop.pop = hud.goalPop;
    pop.ring = CourtLayout::RingCentre();
    auto& tally = uiObject.AddComponent<ThrowTally>();
    const struct {
        const Ref<SceneObject>& label;
        void (ThrowTally::*count)();
    } grades[] = {
        {hud.early, &ThrowTally::Early}, {hud.perfect, &ThrowTally::Perfect}, {hud.late, &ThrowTally::Late}};
    for (const auto& g : grades)
        if (auto* flash = g.label->GetComponent<FlashLabel>()) flash->shown.AddListener(tally, g.count);
    if (auto* summary = hud.levelFailPanel->GetComponent<RoundSummary>()) summary->tally = &tally;
    if (WinStars* stars = hud.winStars.Get()) stars->tally = &tally;
}

// The floor and walls every ball bounces on, whichever dress the court wears.
void PlaceFloor(Scene& scene) {
    SceneObject& floor = scene.CreateObject("CourtFloor");
    auto& box = floor.AddComponent<BoxCollider>();
    box.center = {0.f, -0.5f, 0.f};
    box.size = {40.f, 1.f, 40.f};
    box.bounciness = 0.6f;
    box.friction = 0.5f;

    // The stands behind the baseline and along the sides (the fence, outdoors): a ball that
    // misses bounces back instead of flying on through them.
    struct Wall {
        const char* name;
        glm::vec3 centre, size;
    } walls[] = {
        {"CourtBackWall", {0.f, 3.f, 4.9f}, {40.f, 6.f, 0.4f}},
        {"CourtLeftWall", {-9.7f, 3.f, -6.f}, {0.4f, 6.f, 40.f}},
        {"CourtRightWall", {9.7f, 3.f, -6.f}, {0.4f, 6.f, 40.f}},
    };
    for (const Wall& w : walls) {
        auto& wall = scene.CreateObject(w.name).AddComponent<BoxCollider>();
        wall.center = w.centre;
        wall.size = w.size;
        wall.bounciness = 0.4f;
    }
}

// Pole, backboard, rim and the goal trigger under the ring.
GoalArea& PlaceHoop(Scene& scene) {
    const glm::vec3 ring = CourtLayout::RingCentre();
    SceneObject& hoop = scene.CreateObject("Hoop");
    const float boardFront = ring.z + CourtLayout::kBoardToRingCentre;

    // The look: backboard, ring, net and pole, with the ring's centre on the ring point.
    SceneObject& look = hoop.CreateChild("HoopArt");
    HoopArt::PlaceRing(look, ring);
    HoopArt::Build(look, HoopArt::LocalFloorY(look));

    SceneObject& board = hoop.CreateChild("Backboard");
    board.transform().localPosition = {0.f, ring.y - 0.15f + 0.535f, boardFront + 0.025f};
    auto& boardBox = board.AddComponent<BoxCollider>();
    boardBox.size = {1.83f, 1.07f, 0.05f};
    boardBox.bounciness = 0.5f;

    // The rim behaviour builds its ring 1.046 units wide at (0.088, 2.874, 1.109); scaled, it is
    // a 0.2286 m rim whose centre sits at the ring point.
    const float s = CourtLayout::HoopScale();
    SceneObject& rim = hoop.CreateChild("Rim");
    rim.transform().localScale = glm::vec3(s);
    rim.transform().localPosition =
        ring - s * glm::vec3(GoalHoop::kCentreX, GoalHoop::kRingHeight, GoalHoop::kCentreZ);
    rim.AddComponent<GoalHoop>();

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

// A character of a cut-scene on its stand, hidden until the round shows it.
SceneObject& PlaceCutSceneCharacter(SceneObject& stand, const ShopContent& shop, int character,
                                    PlayerModel::Mood mood) {
    SceneObject& model =
        PlayerModel::Build(stand, "Character" + std::to_string(character), shop, character, mood);
    model.SetActive(false);
    return model;
}

PlayerModel::Mood MoodOf(LevelManager::Cut cut) {
    switch (cut) {
        case LevelManager::Cut::Start:
            return PlayerModel::Mood::Play;
        case LevelManager::Cut::Complete:
            return PlayerModel::Mood::Cheer;
        case LevelManager::Cut::Fail:
            break;
    }
    return PlayerModel::Mood::Sad;
}

// A cut-scene: its own camera and a stand with one place per player character, of which only
// the worn one is built here (hidden; the round shows it). The others are made if asked for.
struct CutSceneParts {
    std::vector<Ref<SceneObject>> characters;
    Ref<SceneObject> camera, stand;
};

CutSceneParts PlaceCutScene(SceneObject& cut, const ShopContent& shop, LevelManager::Cut which, int worn) {
    CutSceneParts parts;
    const PlayerModel::Mood mood = MoodOf(which);
    // The opening from behind the free-throw line, the hoop above the character (its flight
    // moves it); the win and the loss closer, the player facing the camera with the hoop behind.
    const bool opening = mood == PlayerModel::Mood::Play;
    parts.camera = PlaceCamera(cut, "CutSceneCamera",
                               opening ? glm::vec3(0.9f, 3.3f, CourtArt::kFreeThrowZ - 7.f)
                                       : glm::vec3(0.1f, 2.1f, CourtArt::kFreeThrowZ - 7.6f),
                               opening ? glm::vec3(7.f, -4.f, 0.f) : glm::vec3(4.f, -5.f, 0.f), 1.f);
    SceneObject& stand = cut.CreateChild("Stand");
    stand.transform().localPosition = {-0.6f, 0.f, CourtArt::kFreeThrowZ - 2.5f};
    stand.transform().SetLocalEulerAngles({0.f, mood == PlayerModel::Mood::Play ? 0.f : 180.f, 0.f});
    parts.stand = stand;
    parts.characters.resize(static_cast<size_t>(PlayerModel::CharacterCount(shop)));
    if (worn < static_cast<int>(parts.characters.size()))
        parts.characters[static_cast<size_t>(worn)] = PlaceCutSceneCharacter(stand, shop, worn, mood);
    if (mood == PlayerModel::Mood::Play) {
        // The ball the shooter holds, as he will hold it when the round begins.
        SceneObject& ball = stand.CreateChild("HeldBall");
        ball.transform().localPosition = {0.f, CourtLayout::kHoldHeight, CourtLayout::kHoldForward};
        static const auto sphere = Mesh::Sphere(CourtLayout::kBallRadius);  // made once, shared by every load
        ball.AddComponent<MeshRenderer>(sphere, ShopLook::BallMaterial());
    }
    return parts;
}

// One of the shooter's characters under the rig's "Players", hidden until the launcher shows it.
SceneObject& PlaceShooterPlayer(SceneObject& players, const ShopContent& shop, int character) {
    SceneObject& model = PlayerModel::Build(players, "Player" + std::to_string(character), shop, character,
                                            PlayerModel::Mood::Play);
    model.AddComponent<PlayerAnimationController>();
    model.SetActive(false);
    return model;
}

// The shooter of one level: the worn character (the others are made if asked for), the launcher
// at the release point, the point where the next ball waits (pitched so a perfect throw drops
// through the ring), the hands that hold it, and the camera behind the shooter.
SceneObject& PlaceShooter(SceneObject& level, const LevelContent::Level& content, const ShopContent& shop,
                          const GamePlayHud& hud, int worn) {
    SceneObject& rig = level.CreateChild("Shooter");
    SceneObject& players = rig.CreateChild("Players");
    players.transform().SetLocalEulerAngles({0.f, CourtLayout::kShooterTurn, 0.f});
    std::vector<Ref<SceneObject>> models(static_cast<size_t>(PlayerModel::CharacterCount(shop)));
    if (worn < static_cast<int>(models.size()))
        models[static_cast<size_t>(worn)] = PlaceShooterPlayer(players, shop, worn);

    const float pitch = CourtLayout::LaunchPitch(CourtLayout::ReleasePoint(content.shootPoint),
                                                 CourtLayout::RingCentre(), BallLauncher::kPerfectSpeed)
                            .value_or(45.f);
    SceneObject& hold = rig.CreateChild("BallShootPoint");
    hold.transform().localPosition = CourtLayout::HoldPoint();
    hold.transform().SetLocalEulerAngles({-pitch, 0.f, 0.f});
    SceneObject& hands = rig.CreateChild("Hands");
    hands.transform().localPosition =
        CourtLayout::HoldPoint() - glm::vec3(0.f, CourtLayout::kBallRadius + 0.03f, 0.f);
    hands.AddComponent<BoxCollider>().size = {0.3f, 0.05f, 0.3f};

    SceneObject& launcherObject = rig.CreateChild("Launcher");
    launcherObject.transform().localPosition = {0.f, CourtLayout::kReleaseHeight,
                                                CourtLayout::kReleaseForward};
    auto& launcher = launcherObject.AddComponent<BallLauncher>();
    launcher.BallPrefeb = [](Scene& scene) -> SceneObject& { return GamePlayScene::MakeBall(scene); };
    launcher.ballshootPoint = hold;
    launcher.Slider = hud.meter;
    launcher.playerMesh = models;
    launcher.PlayerPrefab = [players = Ref<SceneObject>(players), &shop](int c) -> SceneObject& {
        return PlaceShooterPlayer(*players, shop, c);
    };
    for (const Ref<SceneObject>& model : models)
        if (model) launcher.player = model;
    launcher.early = hud.early;
    launcher.perfect = hud.perfect;
    launcher.late = hud.late;

    PlaceCamera(rig, "ShooterCamera", CourtLayout::kCameraOffset, {CourtLayout::kCameraPitch, 0.f, 0.f}, 0.f,
                CourtLayout::kCameraFieldOfView);
    rig.SetActive(false);
    return rig;
}

// The objects every level object points at.
struct LevelShared {
    GamePlayHud hud;
    Ref<SceneObject> start, complete, fail;
};

// Level i: its shoot point, chance counter and shooter rig, inactive until the HUD plays it.
SceneObject& PlaceLevel(SceneObject& manager, int i, const LevelContent::Level& level,
                        const ShopContent& shop, const LevelShared& shared, int worn) {
    const GamePlayHud& hud = shared.hud;
    SceneObject& object = manager.CreateChild("Level" + std::to_string(i));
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
    SceneObject& rig = PlaceShooter(object, level, shop, hud, worn);
    counter.shooterPrefab = rig;
    // The round's camera rests framed close on the ring and the ball in the hands, and tilts
    // up after a thrown ball.
    if (SceneObject* camera = rig.Find("ShooterCamera")) {
        camera->transform().localPosition = CourtLayout::CameraOffset(level.shootPoint);
        auto& follow = camera->AddComponent<ShotCamera>();
        follow.restPitch = CourtLayout::kCameraPitch;
        follow.topY = CourtLayout::kFollowTopY;
        follow.softY = CourtLayout::kFollowSoftY;
        follow.ballRadius = CourtLayout::kBallRadius;
        if (SceneObject* launcher = rig.Find("Launcher"))
            follow.launcher = launcher->GetComponent<BallLauncher>();
    }
    counter.Canvas = hud.canvas;
    counter.StartCutscne = shared.start;
    counter.CompleteCutscne = shared.complete;
    counter.FailCutscne = shared.fail;
    object.SetActive(false);
    return object;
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
    // The ball material the shop reskins: every thrown ball wears the equipped skin.
    static const auto kSphere = Mesh::Sphere(CourtLayout::kBallRadius);
    auto& look = ball.AddComponent<MeshRenderer>(kSphere, ShopLook::BallMaterial());
    look.castBlobShadow = true;
    look.blobShadowRadius = CourtLayout::kBallRadius;
    BallArt::AddRim(ball, CourtLayout::kBallRadius);
    AddBallSounds(ball);
    return ball;
}

void GamePlayScene::Build(Scene& scene, const LevelContent& content, const ShopContent& shop) {
    SoundsManager& sounds = SoundRig::Place(scene);
    AddRoundSounds(sounds);
    ShopLook::WearStored(shop);

    // Seen when no shooter or cut-scene camera is on (behind the panels).
    PlaceCamera(scene.CreateObject("Cameras"), "CourtCamera", {0.f, 4.5f, -11.f}, {12.f, 0.f, 0.f}, -1.f);

    PlaceFloor(scene);
    SceneObject& places = scene.CreateObject("Environment");
    auto& environment = places.AddComponent<Shooter>();
    for (const CourtChoice::Row& row : CourtChoice::kCourts)
        environment.places.emplace_back(CourtArt::Build(places, row.court));
    GoalArea& goalArea = PlaceHoop(scene);

    SceneObject& cutScenes = scene.CreateObject("CutScenes");
    SceneObject& start = cutScenes.CreateChild("StartCutscene");
    SceneObject& complete = cutScenes.CreateChild("CompleteCutscene");
    SceneObject& fail = cutScenes.CreateChild("FailCutscene");

    const GamePlayHud hud = GamePlayHud::Build(scene, LevelContent::kMaxBalls);
    if (auto* panelSound = sounds.GetComponent<PanelSound>()) {
        panelSound->winPanel = hud.levelComplPanel;
        panelSound->lossPanel = hud.levelFailPanel;
    }

    // Only what is played is built: the worn character, and the level the HUD will play (the
    // stored "Levels", or level 0 for an index beyond them); the rest is made if asked for.
    const int worn = WornKit::Of(WornKit::Category::Character, PlayerModel::CharacterCount(shop));
    SceneObject& managerObject = scene.CreateObject("LevelManager");
    auto& manager = managerObject.AddComponent<LevelManager>();
    const CutSceneParts opening = PlaceCutScene(start, shop, LevelManager::Cut::Start, worn);
    const CutSceneParts won = PlaceCutScene(complete, shop, LevelManager::Cut::Complete, worn);
    const CutSceneParts lost = PlaceCutScene(fail, shop, LevelManager::Cut::Fail, worn);
    manager.StartAnimPlayers = opening.characters;
    manager.CompleteAnimPlayers = won.characters;
    manager.FailAnimPlayers = lost.characters;
    manager.makePlayer = [stands = std::array{opening.stand, won.stand, lost.stand}, &shop](
                             LevelManager::Cut cut, int c) -> SceneObject& {
        return PlaceCutSceneCharacter(*stands[static_cast<size_t>(cut)], shop, c, MoodOf(cut));
    };
    CutSceneStage::DressOpening(start, *opening.camera->GetComponent<Camera>(), *opening.stand);
    CutSceneStage::DressWin(complete, *won.camera);
    CutSceneStage::DressLoss(fail, *lost.camera, *hud.levelFailPanel);
    for (SceneObject* cut : {&start, &complete, &fail}) cut->SetActive(false);

    manager.Levels.resize(content.levels.size());
    manager.makeLevel = [managerRef = Ref<SceneObject>(managerObject), &content, &shop,
                         shared = LevelShared{hud, start, complete, fail}, worn](int i) -> SceneObject& {
        return PlaceLevel(*managerRef, i, content.levels[static_cast<size_t>(i)], shop, shared, worn);
    };
    const int stored = Prefs::GetInt(SavedKeys::kLevel);
    manager.Level(stored >= 0 && stored < static_cast<int>(content.levels.size()) ? stored : 0);

    SceneObject& uiObject = scene.CreateObject("GameUI");
    auto& ui = uiObject.AddComponent<GameUI>();
    ui.goalArea = &goalArea;
    hud.Bind(ui, hud.revivePanel->AddComponent<ReviveEvent>());
    AddGoalPop(uiObject, goalArea, hud);
    BackKey::Place(scene, {hud.resume, hud.pause});
}
