#include "scenes/SpinWheelScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/wheelkit/HintArrow.h"
#include "platform/wheelkit/LampsController.h"
#include "platform/wheelkit/SceneButton.h"
#include "platform/wheelkit/WheelPointer.h"
#include "platform/wheelkit/WheelSounds.h"
#include "platform/wheelkit/WinEffect.h"
#include "rewards/Sector.h"
#include "rewards/Timer.h"
#include "rewards/WheelController.h"
#include "scenes/BackKey.h"
#include "scenes/Palette.h"
#include "scenes/RewardContent.h"
#include "scenes/SoundRig.h"
#include "scenes/TopBannerOnStart.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/WheelArt.h"
#include "scenes/sound/SoundBank.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The camera stands 10 m in front of the wheel with a 60 degree view: 83.1 layout pixels a metre.
constexpr float kCameraDistance = 10.f;
constexpr float kPixelsPerMetre = 960.f / (2.f * kCameraDistance * 0.57735f);
// The wheel's centre at layout y 470, radius 215 px.
constexpr float kCentreY = (480.f - 470.f) / kPixelsPerMetre;
constexpr float kRadius = 215.f / kPixelsPerMetre;
constexpr int kLamps = 16;

const glm::vec2 kTop{0.5f, 0.f};

SceneObject& Quad(SceneObject& parent, const std::string& name, glm::vec2 size,
                  std::shared_ptr<Texture> texture, glm::vec3 at) {
    SceneObject& o = parent.CreateChild(name);
    auto material = Material::Create(Palette::White, std::move(texture), name);
    material->unlit = true;
    material->transparent = true;
    o.AddComponent<MeshRenderer>(Mesh::Quad(size), material);
    o.transform().localPosition = at;
    return o;
}

// A picture from IconArt in a box; lets the pointer through.
Image& Icon(SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
            const char* picture) {
    Image& image = UiKit::Picture(parent, name, kTop, position, size, Palette::White);
    image.sprite = Sprite::Generated(name, picture);
    return image;
}

// A captioned button of the wheel: pressable flag, hit area and click listeners.
SceneButton& WheelButton(SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                         const std::string& caption, glm::vec4 colour) {
    SceneObject& o = UiKit::Box(parent, name, kTop, position, size);
    auto& face = o.AddComponent<Image>();
    face.color = colour;
    // The hit area is only a switch for touches here: the UI rect takes the press.
    o.AddComponent<BoxCollider2D>().size = {0.f, 0.f};
    auto& button = o.AddComponent<SceneButton>();
    button.targetGraphic = &face;
    if (!caption.empty()) {
        auto& label =
            RectTransform::Of(o.CreateChild("Caption")).Stretch(4).gameObject().AddComponent<Text>();
        label.text = caption;
        label.fontSize = 34;
        label.bold = true;
        label.raycastTarget = false;
    }
    return button;
}

void PlayClick() {
    if (SoundsManager* sounds = SoundsManager::instance.Get()) sounds->ButtonClick();
}

// A gold burst from the wheel's hub when a sector wins; the sector removes it.
SceneObject& CoinBurst(Scene& scene, SceneObject* parent) {
    SceneObject& o = scene.CreateObject("CoinBurst", parent);
    auto& p = o.AddComponent<ParticleSystem>();
    p.burstCount = 60;
    p.startSpeed = 4.f;
    p.startLifetime = 1.2f;
    p.startSize = 0.22f;
    p.gravityModifier = 0.6f;
    p.startColor = Palette::Gold;
    p.playOnAwake = true;
    return o;
}

// The glow over the won sector, under the pointer, pulsing until the next spin.
SceneObject& WinGlow(Scene& scene, SceneObject* parent, float sectorDegrees) {
    SceneObject& o = scene.CreateObject("WinGlow", parent);
    o.transform().localPosition = {0.f, kCentreY, -0.06f};
    SceneObject& glow =
        Quad(o, "Glow", glm::vec2(2.f * kRadius * 0.92f), WheelArt::WinGlow(sectorDegrees), {0.f, 0.f, 0.f});
    glow.GetComponent<MeshRenderer>()->sortingOrder = 2;
    auto& effect = o.AddComponent<WinEffect>();
    effect.pulseScale = 1.04f;
    SceneObject& sparks = o.CreateChild("Sparks");
    sparks.transform().localPosition = {0.f, kRadius * 0.7f, -0.1f};
    auto& p = sparks.AddComponent<ParticleSystem>();
    p.burstCount = 30;
    p.startSpeed = 2.5f;
    p.startSize = 0.16f;
    p.startLifetime = 0.9f;
    p.startColor = Palette::Sparkle;
    effect.burst = &p;
    return o;
}

void BuildStage(Scene& s) {
    auto& camera = s.CreateObject("SpinWheelCamera");
    camera.transform().localPosition = {0.f, 0.f, -kCameraDistance};
    auto& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = 60.f;
    cam.backgroundColor = Palette::WheelSky;
    cam.backgroundTopColor = Palette::WheelSkyTop;
    SceneObject& light = s.CreateObject("SpinWheelLight");
    light.transform().SetLocalEulerAngles({-30.f, 20.f, 0.f});
    light.AddComponent<Light>().ambientColor = {0.55f, 0.5f, 0.6f};
}
}  // namespace

void SpinWheelScene::Build(Scene& s) {
    Build(s, RewardContent());
}

void SpinWheelScene::Build(Scene& s, const RewardContent& rewards) {
    SoundRig::Place(s);
    s.CreateObject("TopBanner").AddComponent<TopBannerOnStart>();
    BuildStage(s);

    // The wheel.
    SceneObject& root = s.CreateObject("FortuneWheel");
    auto& source = root.AddComponent<AudioSource>();
    source.loop = true;
    auto& wheel = root.AddComponent<WheelController>();
    wheel.spinSound = WheelSounds::SpinLoop();
    wheel.mainRotTime = static_cast<float>(rewards.turnSeconds);
    wheel.mainRotEase = rewards.ease;
    wheel.spinSpeedMultiplier = rewards.turns;
    wheel.inRotTime = 0.35f;
    wheel.inRotAngle = 8.f;
    wheel.outRotTime = 0.5f;
    wheel.outRotAngle = 6.f;
    wheel.arrowBlinkCount = 3;

    Quad(root, "Sunburst", glm::vec2(13.f), WheelArt::Sunburst(), {0.f, kCentreY, 0.6f});

    SceneObject& reel = root.CreateChild("Reel");
    reel.transform().localPosition = {0.f, kCentreY, 0.f};
    wheel.Reel = &reel;
    std::vector<bool> bigWins;
    for (const auto& sector : rewards.sectors) bigWins.push_back(sector.bigWin);
    Quad(reel, "ReelFace", glm::vec2(2.f * kRadius), WheelArt::ReelFace(bigWins), {0.f, 0.f, 0.f});
    const int n = static_cast<int>(rewards.sectors.size());
    const float sectorDegrees = 360.f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const RewardContent::Sector& data = rewards.sectors[static_cast<size_t>(i)];
        const float angle = 90.f - static_cast<float>(i) * sectorDegrees;
        SceneObject& o = reel.CreateChild("Sector" + std::to_string(i));
        const float r = kRadius * 0.63f;
        o.transform().localPosition = {r * std::cos(angle * kPi / 180.f), r * std::sin(angle * kPi / 180.f),
                                       -0.03f};
        o.transform().SetLocalEulerAngles({0.f, 0.f, angle - 90.f});
        auto& label = o.AddComponent<TextMesh>();
        label.characterSize = data.bigWin ? 0.4f : 0.34f;
        label.fontSize = 72;
        label.bold = true;
        label.color = data.bigWin ? Palette::Gold : Palette::White;
        auto& sector = o.AddComponent<Sector>();
        sector.Setup(data.coins, data.bigWin, true);
        sector.hitSound = data.bigWin ? SoundBank::Shared().cheer : SoundBank::Shared().win;
        sector.hitEffects.push_back(CoinBurst);
        sector.destroyTime = 2.f;
        if (data.bigWin) {
            SceneObject& tag = o.CreateChild("BigWinTag");
            tag.transform().localPosition = {0.f, -0.42f, 0.f};
            auto& t = tag.AddComponent<TextMesh>();
            t.text = "BIG WIN";
            t.characterSize = 0.2f;
            t.bold = true;
            t.color = Palette::LampLit;
        }
    }

    // Rim lamps, fixed to the stand while the reel turns under them.
    auto& lamps = root.AddComponent<LampsController>();
    lamps.litMaterial = Material::Create(Palette::LampLit, nullptr, "LampLit");
    lamps.litMaterial->emission = {0.9f, 0.8f, 0.4f};
    lamps.unlitMaterial = Material::Create(Palette::LampDark, nullptr, "LampDark");
    static const auto lampMesh = Mesh::Sphere(0.085f, 12, 8);  // made once, shared by every load
    for (int i = 0; i < kLamps; ++i) {
        const float a = (static_cast<float>(i) + 0.5f) * 2.f * kPi / kLamps;
        SceneObject& lamp = root.CreateChild("Lamp" + std::to_string(i));
        lamp.transform().localPosition = {kRadius * 0.935f * std::cos(a),
                                          kCentreY + kRadius * 0.935f * std::sin(a), -0.08f};
        lamps.lamps.push_back(&lamp.AddComponent<MeshRenderer>(lampMesh, lamps.unlitMaterial));
    }
    wheel.lampsController = &lamps;

    // The pointer at the top of the rim: flaps as the pegs pass, ticks at each sector edge.
    SceneObject& pointer = root.CreateChild("Pointer");
    pointer.transform().localPosition = {0.f, kCentreY + kRadius + 0.18f, -0.15f};
    auto pointerMaterial = Material::Create(Palette::WheelPointer, nullptr, "Pointer");
    pointerMaterial->doubleSided = true;
    pointerMaterial->specular = 0.4f;
    pointer.CreateChild("Arrow").AddComponent<MeshRenderer>(WheelArt::PointerMesh(0.55f, 0.62f),
                                                            pointerMaterial);
    static const auto pinMesh = Mesh::Sphere(0.09f, 12, 8);
    auto& pin = pointer.CreateChild("Pin").AddComponent<MeshRenderer>(
        pinMesh, Material::Create(Palette::Gold, nullptr, "Pin"));
    pin.transform().localPosition.z = -0.05f;
    auto& flap = pointer.AddComponent<Animator>();
    WheelPointer::AddFlapClip(flap, &pointer, 24.f, sectorDegrees / 60.f);
    wheel.pointerAnimator = &flap;
    auto& tick = pointer.AddComponent<AudioSource>();
    tick.clip = WheelSounds::Tick();
    auto& ticker = pointer.AddComponent<WheelPointer>();
    ticker.reel = &reel;
    ticker.tick = &tick;
    ticker.sectorAngleDeg = sectorDegrees;

    wheel.winSectorParent = &root;
    wheel.winSectorTemplate = [sectorDegrees](Scene& scene, SceneObject* parent) -> SceneObject& {
        return WinGlow(scene, parent, sectorDegrees);
    };

    // The screen: header with the way back and the balances, the message line, the countdown
    // and the buttons.
    Canvas& canvas = UiKit::MakeCanvas(s, "SpinWheelCanvas", 0);
    SceneObject& ui = canvas.gameObject();
    UiKit::Picture(ui, "Header", kTop, {0.f, 124.f}, {540.f, 80.f}, Palette::WheelHeader);
    SceneButton& menu = WheelButton(ui, "MenuButton", {-226.f, 124.f}, {64.f, 64.f}, "", Palette::White);
    menu.GetComponent<Image>()->sprite = Sprite::Generated("MenuButton", IconArt::kHome);
    wheel.closeButton = &menu;
    wheel.CloseButtonClickEvent.AddListener(wheel, &WheelController::Menu);
    menu.onClick.AddListener(PlayClick);

    UiKit::Picture(ui, "CashPill", kTop, {20.f, 124.f}, {190.f, 56.f}, Palette::WheelPill);
    Icon(ui, "CashIcon", {-45.f, 124.f}, {52.f, 34.f}, IconArt::kCash);
    Text& cash = UiKit::Label(ui, "CashText", kTop, {45.f, 124.f}, {110.f, 50.f}, "0", 30);
    cash.bold = true;
    cash.alignment = TextAnchor::MiddleLeft;
    cash.ShrinkToFit(8);
    wheel.Cash = &cash;
    UiKit::Picture(ui, "GoldPill", kTop, {190.f, 124.f}, {130.f, 56.f}, Palette::WheelPill);
    Icon(ui, "GoldIcon", {150.f, 124.f}, {40.f, 40.f}, IconArt::kGold);
    Text& gold = UiKit::Label(ui, "GoldText", kTop, {215.f, 124.f}, {70.f, 50.f}, "0", 30);
    gold.bold = true;
    gold.alignment = TextAnchor::MiddleLeft;
    gold.ShrinkToFit(8);
    wheel.Gold = &gold;

    Text& title = UiKit::Label(ui, "SpinWheelTitle", kTop, {0.f, 205.f}, {500.f, 60.f}, "FORTUNE WHEEL", 44,
                               Palette::Gold);
    title.bold = true;

    Text& message = UiKit::Label(ui, "RewardText", kTop, {0.f, 735.f}, {520.f, 48.f},
                                 "Spin the wheel for free coins!", 25);
    message.bold = true;
    wheel.rewardText = &message.gameObject();

    Text& countdown = UiKit::Label(ui, "TimeText", kTop, {0.f, 792.f}, {320.f, 66.f}, "", 32, Palette::Gold);
    countdown.bold = true;
    countdown.alignment = TextAnchor::LowerCenter;
    Text& caption = UiKit::Label(countdown.gameObject(), "TimeCaption", kTop, {0.f, 12.f}, {320.f, 24.f},
                                 "NEXT FREE SPIN IN", 18);
    caption.color = Palette::Lilac;
    wheel.timeText = &countdown.gameObject();

    SceneButton& spin =
        WheelButton(ui, "SpinButton", {-125.f, 872.f}, {230.f, 84.f}, "SPIN", Palette::Orange);
    spin.onClick.AddListener(PlayClick);
    spin.onClick.AddListener(wheel, static_cast<void (WheelController::*)()>(&WheelController::StartSpin));
    wheel.spinButton = &spin;
    wheel.SpinButton = &spin.gameObject();

    Button& collect = UiKit::MakeButton(ui, "CollectButton", kTop, {125.f, 872.f}, {230.f, 84.f}, "COLLECT",
                                        Palette::Green);
    collect.onClick.AddListener(PlayClick);
    collect.onClick.AddListener(wheel, &WheelController::RewardCollect);
    wheel.CollectButton = &collect.gameObject();

    auto& hint = root.AddComponent<HintArrow>();
    // Over the spin button, and hidden with it.
    Text& arrow = UiKit::Label(spin.gameObject(), "HintArrow", kTop, {0.f, -26.f}, {60.f, 40.f}, "\u25BC", 30,
                               Palette::Gold);
    hint.arrow = &arrow.gameObject();
    wheel.arrowBeviour = &hint;

    auto& timer = s.CreateObject("WheelTimer").AddComponent<Timer>();
    timer.timeText = wheel.timeText;
    timer.CollectButton = wheel.CollectButton;
    timer.SpinButton = wheel.SpinButton;
    // Escape leaves the wheel, as its home button does.
    BackKey::Place(s, {Ref<Button>(menu)});
}
