/*
 * Builds the 3D wheel out of quads, text and small meshes, and gives the controller what it needs
 * to run it. One angle, 360 divided by the number of sectors, is worked out once and passed to the
 * reel, the pointer and the win glow, so that all three agree on where a sector begins and ends.
 * Only the reel and its children are meant to turn; the lamps, the pointer and the glow hang on
 * the root or on a parent the controller is given.
 */
#include "scenes/wheel/WheelStage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextMesh.h"
#include "platform/wheelkit/LampsController.h"
#include "platform/wheelkit/WheelPointer.h"
#include "platform/wheelkit/WinEffect.h"
#include "rewards/Sector.h"
#include "rewards/WheelController.h"
#include "scenes/Palette.h"
#include "scenes/RewardContent.h"
#include "scenes/art/WheelArt.h"
#include "scenes/sound/SoundBank.h"
#include "scenes/sound/WheelSounds.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// A 60 degree view from kCameraDistance: 83.1 layout pixels a metre.
constexpr float kPixelsPerMetre = 960.f / (2.f * WheelStage::kCameraDistance * 0.57735f);
// The wheel's centre at layout y 470, radius 215 px.
constexpr float kCentreY = (480.f - 470.f) / kPixelsPerMetre;
// With 83.14 pixels a metre the radius is about 2.59 m, and the centre, 10 pixels above the middle
// of the 960 pixel layout, lies at about 0.12 m.
constexpr float kRadius = 215.f / kPixelsPerMetre;
constexpr int kLamps = 16;

SceneObject& Quad(SceneObject& parent, const std::string& name, glm::vec2 size,
                  std::shared_ptr<Texture> texture, glm::vec3 at) {
    SceneObject& o = parent.CreateChild(name);
    // Each quad gets a material of its own, so changing one does not alter another. Unlit keeps
    // the picture's colours free of the scene's lights, and transparent lets its alpha show what
    // lies behind.
    auto material = Material::Create(Palette::White, std::move(texture), name);
    material->unlit = true;
    material->transparent = true;
    o.AddComponent<MeshRenderer>(Mesh::Quad(size), material);
    o.transform().localPosition = at;
    return o;
}

// A burst of count particles of one colour, as fast, long-lived and large as given.
ParticleSystem& Burst(SceneObject& o, int count, float speed, float lifetime, float size, glm::vec4 colour) {
    auto& p = o.AddComponent<ParticleSystem>();
    p.burstCount = count;
    p.startSpeed = speed;
    p.startLifetime = lifetime;
    p.startSize = size;
    p.startColor = colour;
    return p;
}

// A gold burst from the wheel's hub when a sector wins; the sector removes it.
SceneObject& CoinBurst(Scene& scene, SceneObject* parent) {
    SceneObject& o = scene.CreateObject("CoinBurst", parent);
    auto& p = Burst(o, 60, 4.f, 1.2f, 0.22f, Palette::Gold);
    p.gravityModifier = 0.6f;
    // The sector is handed only the function that makes this object, so the burst has to start by
    // itself when the object wakes.
    p.playOnAwake = true;
    return o;
}

// The glow over the won sector, under the pointer, pulsing until the next spin.
SceneObject& WinGlow(Scene& scene, SceneObject* parent, float sectorDegrees) {
    SceneObject& o = scene.CreateObject("WinGlow", parent);
    // A smaller z is nearer to the camera: sunburst 0.6, reel 0, sector texts -0.03, glow -0.06,
    // lamps -0.08, pointer -0.15. Keep this order when moving a part, or it may end up behind its
    // neighbour.
    o.transform().localPosition = {0.f, kCentreY, -0.06f};
    SceneObject& glow =
        Quad(o, "Glow", glm::vec2(2.f * kRadius * 0.92f), WheelArt::WinGlow(sectorDegrees), {0.f, 0.f, 0.f});
    glow.GetComponent<MeshRenderer>()->sortingOrder = 2;
    auto& effect = o.AddComponent<WinEffect>();
    effect.pulseScale = 1.04f;
    SceneObject& sparks = o.CreateChild("Sparks");
    // About 1.81 m above the wheel's centre, which is inside the sector that stopped under the
    // pointer.
    sparks.transform().localPosition = {0.f, kRadius * 0.7f, -0.1f};
    effect.burst = &Burst(sparks, 30, 2.5f, 0.9f, 0.16f, Palette::Sparkle);
    return o;
}

// Sector i, centred at 90 - i x sectorDegrees degrees: its coins or big win on the reel.
void AddSector(SceneObject& reel, const RewardContent::Sector& data, int i, float sectorDegrees) {
    // With eight sectors of 45 degrees, sector 0 sits at 90, the top, sector 1 at 45 and sector 2
    // at 0, the right: the order runs clockwise.
    const float angle = 90.f - static_cast<float>(i) * sectorDegrees;
    SceneObject& o = reel.CreateChild("Sector" + std::to_string(i));
    const float r = kRadius * 0.63f;
    o.transform().localPosition = {r * std::cos(angle * kPi / 180.f), r * std::sin(angle * kPi / 180.f),
                                   -0.03f};
    // Turns the text so that its top points away from the hub. At the top the turn is 0; at 45
    // degrees it is -45.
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
    // Ordinary sectors are finished here. The tag below is a child of the sector, so it turns
    // along with it, and its negative y puts it on the hub side of the coins.
    if (!data.bigWin) return;
    SceneObject& tag = o.CreateChild("BigWinTag");
    tag.transform().localPosition = {0.f, -0.42f, 0.f};
    auto& t = tag.AddComponent<TextMesh>();
    t.text = "BIG WIN";
    t.characterSize = 0.2f;
    t.bold = true;
    t.color = Palette::LampLit;
}

// The face is drawn from the same list, in the same order, as the sectors placed on it, so the big
// win's picture and its text fall together. Everything is a child of the reel and follows its
// rotation.
SceneObject& Reel(SceneObject& root, const RewardContent& rewards, float sectorDegrees) {
    SceneObject& reel = root.CreateChild("Reel");
    reel.transform().localPosition = {0.f, kCentreY, 0.f};
    std::vector<bool> bigWins;
    for (const auto& sector : rewards.sectors) bigWins.push_back(sector.bigWin);
    Quad(reel, "ReelFace", glm::vec2(2.f * kRadius), WheelArt::ReelFace(bigWins), {0.f, 0.f, 0.f});
    for (size_t i = 0; i < rewards.sectors.size(); ++i)
        AddSector(reel, rewards.sectors[i], static_cast<int>(i), sectorDegrees);
    return reel;
}

// All lamps share two materials, one lit and one unlit, and start unlit. A change to either
// material shows on every lamp that wears it.
LampsController& Lamps(SceneObject& root) {
    auto& lamps = root.AddComponent<LampsController>();
    lamps.litMaterial = Material::Create(Palette::LampLit, nullptr, "LampLit");
    lamps.litMaterial->emission = {0.9f, 0.8f, 0.4f};
    lamps.unlitMaterial = Material::Create(Palette::LampDark, nullptr, "LampDark");
    static const auto lampMesh = Mesh::Sphere(0.085f, 12, 8);  // made once, shared by every load
    for (int i = 0; i < kLamps; ++i) {
        // The half step puts the first lamp at 11.25 degrees and the rest 22.5 apart, so none sits
        // at 90 under the pointer; the nearest are at 78.75 and 101.25.
        const float a = (static_cast<float>(i) + 0.5f) * 2.f * kPi / kLamps;
        SceneObject& lamp = root.CreateChild("Lamp" + std::to_string(i));
        lamp.transform().localPosition = {kRadius * 0.935f * std::cos(a),
                                          kCentreY + kRadius * 0.935f * std::sin(a), -0.08f};
        lamps.lamps.push_back(&lamp.AddComponent<MeshRenderer>(lampMesh, lamps.unlitMaterial));
    }
    return lamps;
}

Animator& Pointer(SceneObject& root, SceneObject& reel, float sectorDegrees) {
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
    // The last argument follows the sector size: 45 degrees gives 0.75 and 60 degrees gives 1.
    WheelPointer::AddFlapClip(flap, &pointer, 24.f, sectorDegrees / 60.f);
    auto& tick = pointer.AddComponent<AudioSource>();
    tick.clip = WheelSounds::Tick();
    auto& ticker = pointer.AddComponent<WheelPointer>();
    ticker.reel = &reel;
    ticker.tick = &tick;
    ticker.sectorAngleDeg = sectorDegrees;
    return flap;
}
}  // namespace

// Needs at least one sector, because the angle is a division by their count. The reel is built
// before the pointer, which keeps a reference to it for its ticks.
WheelStage WheelStage::Build(SceneObject& root, WheelController& wheel, const RewardContent& rewards) {
    WheelStage made;
    const float sectorDegrees = 360.f / static_cast<float>(rewards.sectors.size());
    Quad(root, "Sunburst", glm::vec2(13.f), WheelArt::Sunburst(), {0.f, kCentreY, 0.6f});
    SceneObject& reel = Reel(root, rewards, sectorDegrees);
    made.reel = wheel.Reel = &reel;
    made.lamps = wheel.lampsController = &Lamps(root);
    wheel.pointerAnimator = &Pointer(root, reel, sectorDegrees);
    // The glow over a won sector, made by the controller when a spin ends.
    wheel.winSectorParent = &root;
    // Captures the angle by value, since the controller calls this long after Build has returned
    // and its locals are gone.
    wheel.winSectorTemplate = [sectorDegrees](Scene& scene, SceneObject* parent) -> SceneObject& {
        return WinGlow(scene, parent, sectorDegrees);
    };
    return made;
}
