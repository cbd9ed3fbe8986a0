#include "scenes/art/CharacterArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/KitArt.h"
#include "scenes/art/ModelParts.h"
#include "scenes/art/ShoePairs.h"

namespace {
using Kind = ItemCategory::Kind;

// The material a character wears a kit category on.
const std::shared_ptr<Material>& KitOn(const CharacterArt::Parts& p, Kind kind) {
    return p.kit[ItemCategory::Index(kind)];
}

// One set of meshes serves all characters; Shape() varies them by scaling the object, never the
// mesh, since an edit here would reach each character already built.
struct Meshes {
    std::shared_ptr<Mesh> torso = Mesh::Capsule(0.19f, 0.66f, 16, 4);
    std::shared_ptr<Mesh> head = Mesh::Sphere(0.135f, 16, 12);
    std::shared_ptr<Mesh> upperArm = Mesh::Capsule(0.055f, 0.34f, 10, 3);
    std::shared_ptr<Mesh> forearm = Mesh::Capsule(0.05f, 0.3f, 10, 3);
    std::shared_ptr<Mesh> hand = Mesh::Sphere(0.06f, 10, 8);
    // Sleeves wear the shirt's plain body colour: every texel maps to one spot of the shirt
    // texture away from trim and numbers, so a reskin of the shirt material reaches them too.
    std::shared_ptr<Mesh> sleeve = [] {
        auto m = Mesh::Cylinder(0.075f, 0.15f, 12);
        for (MeshVertex& v : m->vertices) v.uv = {0.13f, 0.45f};
        return m;
    }();
    std::shared_ptr<Mesh> hips = Mesh::Capsule(0.17f, 0.4f, 16, 3);
    std::shared_ptr<Mesh> thigh = Mesh::Cylinder(0.09f, 0.26f, 12);
    std::shared_ptr<Mesh> shin = Mesh::Capsule(0.06f, 0.52f, 10, 3);
    std::shared_ptr<Mesh> eye = Mesh::Sphere(0.018f, 8, 6);
};

// Built on the first call and kept until the program ends.
const Meshes& M() {
    static const Meshes meshes;
    return meshes;
}

// Sets the angles outright instead of adding to them, so applying the same pose twice gives the
// same result. A joint that is gone is skipped.
void Turn(const Ref<SceneObject>& o, glm::vec3 degrees) {
    if (o) o->transform().SetLocalEulerAngles(degrees);
}

// Smoothstep with clamped input: 0.25 gives 0.156 and 0.5 gives 0.5. The clamp lets callers pass
// (t - start) / duration for any t, getting 0 before the start and 1 after the end.
float Ease(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

CharacterArt::Look CharacterArt::RosterLook(int id) {
    static const glm::vec4 skins[] = {{0.87f, 0.64f, 0.49f, 1.f},
                                      {0.55f, 0.36f, 0.24f, 1.f},
                                      {0.96f, 0.78f, 0.64f, 1.f},
                                      {0.36f, 0.23f, 0.15f, 1.f}};
    static const glm::vec4 hairs[] = {{0.13f, 0.09f, 0.07f, 1.f},
                                      {0.05f, 0.04f, 0.04f, 1.f},
                                      {0.55f, 0.33f, 0.14f, 1.f},
                                      {0.08f, 0.06f, 0.05f, 1.f}};
    static const Hair styles[] = {Hair::Crop, Hair::Afro, Hair::Mohawk, Hair::Buzz};
    static const glm::vec2 builds[] = {{1.f, 1.f}, {1.04f, 0.96f}, {0.95f, 1.03f}, {1.02f, 1.1f}};
    Look look;
    // Keeps negative ids in range: -1 becomes 3, and 6 becomes 2.
    const int k = ((id % 4) + 4) % 4;
    look.skin = skins[k];
    look.hair = hairs[k];
    look.hairStyle = styles[k];
    // Each build is stored as height, then width. The shoe and the materials keep their defaults,
    // so Build() creates a fresh shirt and shorts unless the caller fills them in.
    look.height = builds[k].x;
    look.width = builds[k].y;
    return look;
}

namespace {
// The character's own materials besides the shared kit ones.
struct Materials {
    std::shared_ptr<Material> hair, eyes;
};

// The hips with the shorts, the torso with the shirt (which casts the character's blob shadow).
void BuildBody(SceneObject& root, CharacterArt::Parts& p) {
    const Meshes& m = M();
    SceneObject& hips = ModelParts::Part(root, "Hips", {0.f, 0.95f, 0.f});
    p.hips = hips;
    SceneObject& shorts = ModelParts::Shape(hips, "Short", m.hips, KitOn(p, Kind::Short), {0.f, 0.02f, 0.f},
                                            {1.1f, 0.55f, 0.8f});
    p.shorts = shorts;

    SceneObject& torso = ModelParts::Part(hips, "Torso", {0.f, 0.06f, 0.f});
    p.torso = torso;
    SceneObject& shirt = ModelParts::Shape(torso, "Shirt", m.torso, KitOn(p, Kind::Shirt), {0.f, 0.3f, 0.f},
                                           {1.18f, 1.f, 0.72f});
    shirt.GetComponent<MeshRenderer>()->castBlobShadow = true;
    shirt.GetComponent<MeshRenderer>()->blobShadowRadius = 0.36f;
    p.shirt = shirt;
}

// The hair of each style, in the head mesh: a cap over the head, the mohawk's crest on top of it.
struct HairShape {
    const char* name;
    glm::vec3 position, scale;
};
struct HairRow {
    CharacterArt::Hair style;
    std::array<HairShape, 2> shapes;
    size_t count;
};
constexpr std::array<HairRow, 4> kHair{{
    {CharacterArt::Hair::Crop, {{{"Hair", {0.f, 0.15f, -0.015f}, {1.06f, 0.78f, 1.06f}}}}, 1},
    {CharacterArt::Hair::Buzz, {{{"Hair", {0.f, 0.13f, -0.01f}, {1.02f, 0.7f, 1.02f}}}}, 1},
    {CharacterArt::Hair::Afro, {{{"Hair", {0.f, 0.2f, -0.03f}, {1.45f, 1.15f, 1.4f}}}}, 1},
    {CharacterArt::Hair::Mohawk,
     {{{"Hair", {0.f, 0.12f, -0.01f}, {1.01f, 0.66f, 1.01f}},
       {"Crest", {0.f, 0.24f, -0.02f}, {0.28f, 0.62f, 1.12f}}}},
     2},
}};
constexpr float kHeadRadius = 0.135f;  // of the head mesh, which the hair shapes scale
constexpr float kHeadPivot = 1.73f;    // above the feet: the hips, the torso and the head's pivots
constexpr float kFaceTop = 0.1f + kHeadRadius;

const HairRow& HairOf(CharacterArt::Hair style) {
    for (const HairRow& row : kHair)
        if (row.style == style) return row;
    return kHair.front();
}

void BuildHair(SceneObject& head, CharacterArt::Hair style, const std::shared_ptr<Material>& hair) {
    const HairRow& row = HairOf(style);
    for (size_t i = 0; i < row.count; ++i)
        ModelParts::Shape(head, row.shapes[i].name, M().head, hair, row.shapes[i].position,
                          row.shapes[i].scale);
}

// The neck, the face, the hair and the eyes.
void BuildHead(CharacterArt::Parts& p, const CharacterArt::Look& look, const Materials& own) {
    const Meshes& m = M();
    SceneObject& head = ModelParts::Part(*p.torso, "Head", {0.f, 0.72f, 0.f});  // kHeadPivot above the feet
    p.head = head;
    ModelParts::Shape(head, "Neck", m.forearm, p.skinMaterial, {0.f, -0.08f, 0.f}, {1.3f, 0.5f, 1.3f});
    ModelParts::Shape(head, "Face", m.head, p.skinMaterial, {0.f, 0.1f, 0.f});  // its top: kFaceTop
    BuildHair(head, look.hairStyle, own.hair);
    ModelParts::Shape(head, "EyeL", m.eye, own.eyes, {-0.045f, 0.11f, 0.125f});
    ModelParts::Shape(head, "EyeR", m.eye, own.eyes, {0.045f, 0.11f, 0.125f});
}

// The joints of one arm or leg, named for its side.
struct Limb {
    const char* pivot;
    const char* joint;
    const char* end;
    float side;  // -1 left, 1 right
};

// A shoulder with its sleeve, the elbow and the hand.
void BuildArm(CharacterArt::Parts& p, const Limb& limb, Ref<SceneObject>& shoulderRef,
              Ref<SceneObject>& elbowRef, Ref<SceneObject>& handRef) {
    const Meshes& m = M();
    SceneObject& shoulder = ModelParts::Part(*p.torso, limb.pivot, {limb.side * 0.27f, 0.55f, 0.f});
    shoulderRef = shoulder;
    ModelParts::Shape(shoulder, "Sleeve", m.sleeve, KitOn(p, Kind::Shirt), {0.f, -0.05f, 0.f});
    ModelParts::Shape(shoulder, "UpperArm", m.upperArm, p.skinMaterial, {0.f, -0.15f, 0.f});
    SceneObject& elbow = ModelParts::Part(shoulder, limb.joint, {0.f, -0.3f, 0.f});
    elbowRef = elbow;
    ModelParts::Shape(elbow, "Forearm", m.forearm, p.skinMaterial, {0.f, -0.13f, 0.f});
    SceneObject& hand = ModelParts::Shape(elbow, limb.end, m.hand, p.skinMaterial, {0.f, -0.29f, 0.f});
    handRef = hand;
}

// A leg with its short leg, the knee and every shoe model on the foot (the worn one shown);
// returns the shoe models by id.
std::vector<Ref<SceneObject>> BuildLeg(CharacterArt::Parts& p, const Limb& limb, int worn,
                                       Ref<SceneObject>& legRef, Ref<SceneObject>& kneeRef,
                                       Ref<SceneObject>& shoeRef) {
    const Meshes& m = M();
    SceneObject& legPivot = ModelParts::Part(*p.hips, limb.pivot, {limb.side * 0.1f, -0.06f, 0.f});
    legRef = legPivot;
    ModelParts::Shape(legPivot, "ShortLeg", m.thigh, KitOn(p, Kind::Short), {0.f, -0.1f, 0.f});
    // Long enough to reach into the knee, so no gap opens at the joint however the leg bends.
    ModelParts::Shape(legPivot, "Thigh", m.shin, p.skinMaterial, {0.f, -0.28f, 0.f}, {1.15f, 0.62f, 1.15f});
    SceneObject& knee = ModelParts::Part(legPivot, limb.joint, {0.f, -0.42f, 0.f});
    kneeRef = knee;
    ModelParts::Shape(knee, "Shin", m.shin, p.skinMaterial, {0.f, -0.2f, 0.f}, {1.f, 0.72f, 1.f});
    std::vector<Ref<SceneObject>> models;
    for (int id = 0; id < KitArt::kShoeCount; ++id) {
        SceneObject& shoe = KitArt::BuildShoe(
            knee, id, id == 0 ? std::string(limb.end) : std::string(limb.end) + std::to_string(id));
        shoe.SetActive(id == worn);
        models.emplace_back(shoe);
    }
    shoeRef = models[static_cast<size_t>(worn)];
    return models;
}
}  // namespace

CharacterArt::Parts CharacterArt::Build(SceneObject& parent, const Look& look, const char* name) {
    Parts p;
    p.skinMaterial = Material::Create(look.skin, nullptr, "Skin");
    // The kit worn as textures: the look's shared materials, or its own on item 0.
    for (const ItemCategory& c : ItemCategory::All()) {
        const KitArt::ItemLook& art = KitArt::Item(c.kind);
        const size_t k = ItemCategory::Index(c.kind);
        if (c.kit && art.texture)
            p.kit[k] =
                look.kit[k] ? look.kit[k] : Material::Create(glm::vec4(1.f), art.texture(0), art.material);
    }
    const Materials own{Material::Create(look.hair, nullptr, "Hair"),
                        Material::Create({0.06f, 0.05f, 0.05f, 1.f}, nullptr, "Eyes")};

    SceneObject& root = parent.CreateChild(name);
    p.root = root;
    BuildBody(root, p);
    BuildHead(p, look, own);
    BuildArm(p, {"ShoulderL", "ElbowL", "HandL", -1.f}, p.shoulderL, p.elbowL, p.handL);
    BuildArm(p, {"ShoulderR", "ElbowR", "HandR", 1.f}, p.shoulderR, p.elbowR, p.handR);
    const int worn = std::clamp(look.shoe, 0, KitArt::kShoeCount - 1);
    const auto left = BuildLeg(p, {"LegL", "KneeL", "ShoeL", -1.f}, worn, p.legL, p.kneeL, p.shoeL);
    const auto right = BuildLeg(p, {"LegR", "KneeR", "ShoeR", 1.f}, worn, p.legR, p.kneeR, p.shoeR);
    p.shoes = left;
    auto& pairs = root.AddComponent<ShoePairs>();
    for (size_t i = 0; i < left.size(); ++i) pairs.pairs.emplace_back(left[i], right[i]);
    root.transform().localScale = {look.width, look.height, look.width};

    Apply(p, Pose::Idle, 0.f);
    return p;
}

namespace {
// Where a pose puts the joints at a moment: the body's lift and crouch, joint angles in degrees.
struct Angles {
    float lift = 0.f, crouch = 0.f;
    glm::vec3 torso{0.f}, head{0.f};
    glm::vec3 shoulderL{0.f}, shoulderR{0.f}, elbowL{0.f}, elbowR{0.f};
    float kneeBend = 0.f;
};

constexpr float kPi = glm::pi<float>();
// Arms holding the ball in front of the chest.
constexpr glm::vec3 kHoldShoulderL(-55.f, 0.f, 18.f), kHoldShoulderR(-55.f, 0.f, -18.f);
constexpr glm::vec3 kHoldElbow(-70.f, 0.f, 0.f);

Angles Idle(float t) {
    Angles a;
    const float breath = std::sin(t * 2.f * kPi * 0.5f);
    a.lift = 0.008f * breath;
    a.torso = {2.f + breath, 0.f, 0.f};
    a.shoulderL = kHoldShoulderL + glm::vec3(2.f * breath, 0.f, 0.f);
    a.shoulderR = kHoldShoulderR + glm::vec3(2.f * breath, 0.f, 0.f);
    a.elbowL = a.elbowR = kHoldElbow;
    return a;
}

// Dip, spring up, hang, land: about a second; a jump keeps the ball at the chest, a shot raises it
// over the head, then releases it with the right arm and follows through.
Angles Leap(bool shoot, float t) {
    Angles a;
    const float dip = Ease(t / 0.2f) * (1.f - Ease((t - 0.2f) / 0.15f));
    const float air = t < 0.3f ? 0.f : std::max(0.f, std::sin(std::clamp((t - 0.3f) / 0.6f, 0.f, 1.f) * kPi));
    a.crouch = 0.12f * dip;
    a.lift = 0.35f * air;
    a.kneeBend = 45.f * dip + 12.f * air;
    if (!shoot) {
        a.shoulderL = kHoldShoulderL;
        a.shoulderR = kHoldShoulderR;
        a.elbowL = a.elbowR = kHoldElbow;
        return a;
    }
    const float raise = Ease((t - 0.15f) / 0.3f);
    const float release = Ease((t - 0.45f) / 0.2f);
    a.shoulderR = glm::mix(kHoldShoulderR, glm::vec3(-165.f, 0.f, 6.f), raise);
    a.elbowR = glm::mix(kHoldElbow, glm::vec3(-95.f, 0.f, 0.f), raise);
    a.elbowR = glm::mix(a.elbowR, glm::vec3(-8.f, 0.f, 0.f), release);
    a.shoulderL = glm::mix(kHoldShoulderL, glm::vec3(-150.f, 0.f, -20.f), raise);
    a.elbowL = glm::mix(kHoldElbow, glm::vec3(-80.f, 0.f, 0.f), raise);
    a.shoulderL = glm::mix(a.shoulderL, glm::vec3(-120.f, 0.f, -35.f), release);
    a.head = {-10.f * raise, 0.f, 0.f};
    return a;
}

// Jumps with both fists pumping.
Angles Celebrate(float t) {
    Angles a;
    const float phase = std::fmod(t, 0.8f) / 0.8f;
    a.lift = 0.28f * std::max(0.f, std::sin(phase * kPi));
    a.kneeBend = 25.f * (1.f - std::sin(phase * kPi));
    const float pump = std::sin(t * 2.f * kPi * 2.5f);
    a.shoulderL = {-170.f + 10.f * pump, 0.f, -25.f};
    a.shoulderR = {-170.f - 10.f * pump, 0.f, 25.f};
    a.elbowL = a.elbowR = {-25.f + 15.f * pump, 0.f, 0.f};
    a.head = {-15.f, 0.f, 0.f};
    a.torso = {-6.f, 0.f, 0.f};
    return a;
}

// Hands on the head, slumped, swaying a little.
Angles Disappointed(float t) {
    Angles a;
    const float sway = std::sin(t * 2.f * kPi * 0.4f);
    a.torso = {14.f, 3.f * sway, 0.f};
    a.head = {28.f, 8.f * sway, 0.f};
    a.shoulderL = {-150.f, 0.f, -55.f};
    a.shoulderR = {-150.f, 0.f, 55.f};
    a.elbowL = {-130.f, 0.f, 0.f};
    a.elbowR = {-130.f, 0.f, 0.f};
    a.crouch = 0.03f;
    a.kneeBend = 8.f;
    return a;
}

Angles AnglesOf(CharacterArt::Pose pose, float t) {
    using Pose = CharacterArt::Pose;
    switch (pose) {
        case Pose::Idle:
            return Idle(t);
        case Pose::Jump:
            return Leap(false, t);
        case Pose::Shoot:
            return Leap(true, t);
        case Pose::Celebrate:
            return Celebrate(t);
        case Pose::Disappointed:
            return Disappointed(t);
    }
    return {};
}
}  // namespace

void CharacterArt::Apply(const Parts& p, Pose pose, float t) {
    const Angles a = AnglesOf(pose, t);
    if (p.hips) p.hips->transform().localPosition = {0.f, 0.95f + a.lift - a.crouch, 0.f};
    Turn(p.torso, a.torso);
    Turn(p.head, a.head);
    Turn(p.shoulderL, a.shoulderL);
    Turn(p.shoulderR, a.shoulderR);
    Turn(p.elbowL, a.elbowL);
    Turn(p.elbowR, a.elbowR);
    // The thighs swing forward as much as the knees bend back, keeping the feet under the body.
    Turn(p.legL, {-a.kneeBend * 0.5f, 0.f, -2.f});
    Turn(p.legR, {-a.kneeBend * 0.5f, 0.f, 2.f});
    Turn(p.kneeL, {a.kneeBend, 0.f, 0.f});
    Turn(p.kneeR, {a.kneeBend, 0.f, 0.f});
}

float CharacterArt::Top(const Look& look) {
    float top = kFaceTop;
    const HairRow& row = HairOf(look.hairStyle);
    for (size_t i = 0; i < row.count; ++i)
        top = std::max(top, row.shapes[i].position.y + kHeadRadius * row.shapes[i].scale.y);
    return look.height * (kHeadPivot + top);
}

void CharacterArt::FitUnder(const Parts& parts, const Look& look, float room) {
    const float top = Top(look);
    if (top > room && parts.root) parts.root->transform().localScale *= room / top;
}

glm::vec3 CharacterArt::BallHoldPoint(Pose pose, float t) {
    if (pose == Pose::Shoot) {
        // Must match the raise in Apply(), or the ball leaves the hands. At 0.3 s it is 0.5,
        // giving (0.04, 1.8, 0.27); from 0.45 s the point stays overhead.
        const float raise = Ease((t - 0.15f) / 0.3f);
        return glm::mix(glm::vec3(0.f, 1.35f, 0.42f), glm::vec3(0.08f, 2.25f, 0.12f), raise);
    }
    return {0.f, 1.35f, 0.42f};
}

Animator& CharacterArt::Animate(const Parts& parts, Performance performance) {
    // The root must still exist here; unlike the joints it is not checked.
    SceneObject& root = *parts.root;
    Animator* found = root.GetComponent<Animator>();
    Animator& animator = found ? *found : root.AddComponent<Animator>();
    // Each clip captures its own copy of the parts, so the caller's Parts need not outlive the
    // animator.
    auto pose = [parts](Pose p) {
        return std::make_unique<ProceduralClip>([parts, p](Animator&, float t) { Apply(parts, p, t); });
    };
    switch (performance) {
        case Performance::Shooter: {
            animator.defaultState = "Idle";
            animator.AddClip(pose(Pose::Idle), "Idle");
            animator.AddClip(pose(Pose::Jump), "Jump");
            animator.AddClip(pose(Pose::Shoot), "Shoot");
            // The throw wins over the hop that comes with the same press.
            animator.AddTransition("Idle", "Shoot", "shoot", true);
            animator.AddTransition("Jump", "Shoot", "shoot", true);
            animator.AddTransition("Idle", "Jump", "jump", true);
            // Clearing "shoot" ends the pose at whatever moment it happens, so keep it set for as
            // long as the follow-through should show.
            animator.AddTransition("Shoot", "Idle", "shoot", false);
            Ref<Animator> self(animator);
            // The hop's motion is over at 0.9 s, so the return at 1 s starts from a landed body.
            // The state is checked because a throw may have taken over, which this must not cut
            // short.
            animator.AddEvent("Jump", kHopSeconds).AddListener([self] {
                if (self && self->currentState() == "Jump") self->Play("Idle");
            });
            break;
        }
        case Performance::Celebrate:
            // A single clip without transitions, so no parameter can lead out of it.
            animator.defaultState = "Celebrate";
            animator.AddClip(pose(Pose::Celebrate));
            break;
        case Performance::Disappointed:
            animator.defaultState = "Disappointed";
            animator.AddClip(pose(Pose::Disappointed));
            break;
    }
    // Posed at once, so the first frame already shows the performance.
    animator.Rebind();
    animator.Play(animator.defaultState);
    return animator;
}
