/*
 * Assembles a player from primitives as a tree of pivots, then poses it by writing joint angles
 * computed from a pose and a time. Build() hands the pivots out in Parts, Apply() turns them, and
 * Animate() wraps Apply() in one procedural clip per pose, so nothing is stored between frames.
 * Offsets and angles depend on each other: the hip height in Build() is repeated in Apply(), and
 * BallHoldPoint() follows the timing of the shooting arms.
 */
#include "scenes/art/CharacterArt.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/KitArt.h"
#include "scenes/art/ShoePairs.h"

namespace {
// Makes a bare pivot without a renderer. Joints stay unscaled this way, so turning or extending a
// limb does not distort the shapes hung below it.
SceneObject& Part(SceneObject& parent, const char* name, glm::vec3 position) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().localPosition = position;
    return o;
}

SceneObject& Shape(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> mat, glm::vec3 position, glm::vec3 scale = glm::vec3(1.f)) {
    SceneObject& o = Part(parent, name, position);
    o.transform().localScale = scale;
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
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

CharacterArt::Parts CharacterArt::Build(SceneObject& parent, const Look& look, const char* name) {
    const Meshes& m = M();
    Parts p;
    p.skinMaterial = Material::Create(look.skin, nullptr, "Skin");
    // A material passed in is shared with the caller, so changing it reskins this character too; a
    // null one is replaced by a new white-tinted material with kit 0.
    p.shirtMaterial = look.shirt ? look.shirt : Material::Create(glm::vec4(1.f), KitArt::Shirt(0), "Shirt");
    p.shortsMaterial =
        look.shorts ? look.shorts : Material::Create(glm::vec4(1.f), KitArt::Shorts(0), "Short");
    auto hair = Material::Create(look.hair, nullptr, "Hair");
    auto dark = Material::Create({0.06f, 0.05f, 0.05f, 1.f}, nullptr, "Eyes");

    SceneObject& root = parent.CreateChild(name);
    p.root = root;
    // Apply() overwrites this position with the same 0.95 plus the pose's movement, so change both
    // together.
    SceneObject& hips = Part(root, "Hips", {0.f, 0.95f, 0.f});
    p.hips = hips;
    SceneObject& shorts =
        Shape(hips, "Short", m.hips, p.shortsMaterial, {0.f, 0.02f, 0.f}, {1.1f, 0.55f, 0.8f});
    p.shorts = shorts;

    SceneObject& torso = Part(hips, "Torso", {0.f, 0.06f, 0.f});
    p.torso = torso;
    SceneObject& shirt =
        Shape(torso, "Shirt", m.torso, p.shirtMaterial, {0.f, 0.3f, 0.f}, {1.18f, 1.f, 0.72f});
    // The shadow is set on the torso shape alone, giving the body one blob instead of one for each
    // limb.
    shirt.GetComponent<MeshRenderer>()->castBlobShadow = true;
    shirt.GetComponent<MeshRenderer>()->blobShadowRadius = 0.36f;
    p.shirt = shirt;

    SceneObject& head = Part(torso, "Head", {0.f, 0.72f, 0.f});
    p.head = head;
    Shape(head, "Neck", m.forearm, p.skinMaterial, {0.f, -0.08f, 0.f}, {1.3f, 0.5f, 1.3f});
    Shape(head, "Face", m.head, p.skinMaterial, {0.f, 0.1f, 0.f});
    // Hair is the head sphere again, scaled and shifted up and back so that the face stays clear.
    // The mohawk needs two pieces: a close cap and a narrow crest, 0.28 wide against 1.12 deep.
    switch (look.hairStyle) {
        case Hair::Crop:
            Shape(head, "Hair", m.head, hair, {0.f, 0.15f, -0.015f}, {1.06f, 0.78f, 1.06f});
            break;
        case Hair::Buzz:
            Shape(head, "Hair", m.head, hair, {0.f, 0.13f, -0.01f}, {1.02f, 0.7f, 1.02f});
            break;
        case Hair::Afro:
            Shape(head, "Hair", m.head, hair, {0.f, 0.2f, -0.03f}, {1.45f, 1.15f, 1.4f});
            break;
        case Hair::Mohawk:
            Shape(head, "Hair", m.head, hair, {0.f, 0.12f, -0.01f}, {1.01f, 0.66f, 1.01f});
            Shape(head, "Crest", m.head, hair, {0.f, 0.24f, -0.02f}, {0.28f, 0.62f, 1.12f});
            break;
    }
    // The eye centres lie about 0.133 from the face's centre, just inside its radius of 0.135, so
    // roughly half of each small sphere shows.
    Shape(head, "EyeL", m.eye, dark, {-0.045f, 0.11f, 0.125f});
    Shape(head, "EyeR", m.eye, dark, {0.045f, 0.11f, 0.125f});

    // Builds one arm as a chain, shoulder to elbow to hand, so turning a joint carries everything
    // below it. The side, -1 or 1, mirrors the shoulder across the body, and the pivots are
    // returned through the three reference parameters.
    auto arm = [&](const char* shoulderName, const char* elbowName, const char* handName, float side,
                   Ref<SceneObject>& shoulderRef, Ref<SceneObject>& elbowRef, Ref<SceneObject>& handRef) {
        SceneObject& shoulder = Part(torso, shoulderName, {side * 0.27f, 0.55f, 0.f});
        shoulderRef = shoulder;
        Shape(shoulder, "Sleeve", m.sleeve, p.shirtMaterial, {0.f, -0.05f, 0.f});
        Shape(shoulder, "UpperArm", m.upperArm, p.skinMaterial, {0.f, -0.15f, 0.f});
        SceneObject& elbow = Part(shoulder, elbowName, {0.f, -0.3f, 0.f});
        elbowRef = elbow;
        Shape(elbow, "Forearm", m.forearm, p.skinMaterial, {0.f, -0.13f, 0.f});
        SceneObject& hand = Shape(elbow, handName, m.hand, p.skinMaterial, {0.f, -0.29f, 0.f});
        handRef = hand;
    };
    arm("ShoulderL", "ElbowL", "HandL", -1.f, p.shoulderL, p.elbowL, p.handL);
    arm("ShoulderR", "ElbowR", "HandR", 1.f, p.shoulderR, p.elbowR, p.handR);

    auto leg = [&](const char* legName, const char* kneeName, const char* shoeName, float side,
                   Ref<SceneObject>& legRef, Ref<SceneObject>& kneeRef,
                   Ref<SceneObject>& shoeRef) -> std::vector<Ref<SceneObject>> {
        SceneObject& legPivot = Part(hips, legName, {side * 0.1f, -0.06f, 0.f});
        legRef = legPivot;
        Shape(legPivot, "ShortLeg", m.thigh, p.shortsMaterial, {0.f, -0.1f, 0.f});
        // Long enough to reach into the knee, so no gap opens at the joint however the leg bends.
        Shape(legPivot, "Thigh", m.shin, p.skinMaterial, {0.f, -0.28f, 0.f}, {1.15f, 0.62f, 1.15f});
        SceneObject& knee = Part(legPivot, kneeName, {0.f, -0.42f, 0.f});
        kneeRef = knee;
        Shape(knee, "Shin", m.shin, p.skinMaterial, {0.f, -0.2f, 0.f}, {1.f, 0.72f, 1.f});
        std::vector<Ref<SceneObject>> models;
        // Every model is built on the foot but one alone is active. The first keeps the plain name
        // and the others add their id: ShoeL, ShoeL1, ShoeL2.
        for (int id = 0; id < KitArt::kShoeCount; ++id) {
            SceneObject& shoe = KitArt::BuildShoe(
                knee, id, id == 0 ? std::string(shoeName) : std::string(shoeName) + std::to_string(id));
            shoe.SetActive(id == std::clamp(look.shoe, 0, KitArt::kShoeCount - 1));
            models.emplace_back(shoe);
        }
        // The same clamp as in the loop, so the returned shoe is the active one; an id of -1 gives
        // model 0 and one too large gives the last.
        shoeRef = models[static_cast<size_t>(std::clamp(look.shoe, 0, KitArt::kShoeCount - 1))];
        return models;
    };
    const auto left = leg("LegL", "KneeL", "ShoeL", -1.f, p.legL, p.kneeL, p.shoeL);
    const auto right = leg("LegR", "KneeR", "ShoeR", 1.f, p.legR, p.kneeR, p.shoeR);
    p.shoes = left;
    auto& pairs = root.AddComponent<ShoePairs>();
    // Both legs ran the same loop, so index i is the same model on the left and the right.
    for (size_t i = 0; i < left.size(); ++i) pairs.pairs.emplace_back(left[i], right[i]);
    // Scaling the root carries the build through all joints, which lets the poses use one set of
    // offsets for players of any size.
    root.transform().localScale = {look.width, look.height, look.width};

    // Without this a character that is never animated would stand with its arms hanging straight
    // down.
    Apply(p, Pose::Idle, 0.f);
    return p;
}

void CharacterArt::Apply(const Parts& p, Pose pose, float t) {
    const float pi = glm::pi<float>();
    // All channels start at zero and are written to the joints after the switch, so a case sets
    // just what it uses and nothing is left over from the previous pose.
    float lift = 0.f, crouch = 0.f;
    glm::vec3 torso(0.f), head(0.f);
    glm::vec3 shoulderL(0.f), shoulderR(0.f), elbowL(0.f), elbowR(0.f);
    float kneeBend = 0.f;

    // Arms holding the ball in front of the chest.
    const glm::vec3 holdShoulderL(-55.f, 0.f, 18.f), holdShoulderR(-55.f, 0.f, -18.f);
    const glm::vec3 holdElbow(-70.f, 0.f, 0.f);
    switch (pose) {
        case Pose::Idle: {
            // One breath takes 2 seconds, lifting the hips by at most 8 mm and tilting the torso
            // between 1 and 3 degrees.
            const float breath = std::sin(t * 2.f * pi * 0.5f);
            lift = 0.008f * breath;
            torso = {2.f + breath, 0.f, 0.f};
            shoulderL = holdShoulderL + glm::vec3(2.f * breath, 0.f, 0.f);
            shoulderR = holdShoulderR + glm::vec3(2.f * breath, 0.f, 0.f);
            elbowL = elbowR = holdElbow;
            break;
        }
        case Pose::Jump:
        case Pose::Shoot: {
            // Dip, spring up, hang, land: about a second.
            const float dip = Ease(t / 0.2f) * (1.f - Ease((t - 0.2f) / 0.15f));
            // A half sine from 0.3 s to 0.9 s with its top at 0.6 s, where the lift is 0.35. The
            // clamp holds the landing afterwards, and the max removes the tiny negative value sin
            // gives at a rounded pi.
            const float air =
                t < 0.3f ? 0.f : std::max(0.f, std::sin(std::clamp((t - 0.3f) / 0.6f, 0.f, 1.f) * pi));
            crouch = 0.12f * dip;
            lift = 0.35f * air;
            kneeBend = 45.f * dip + 12.f * air;
            if (pose == Pose::Jump) {
                shoulderL = holdShoulderL;
                shoulderR = holdShoulderR;
                elbowL = elbowR = holdElbow;
            } else {
                // Ball up over the head, then the release and follow-through of the right arm.
                const float raise = Ease((t - 0.15f) / 0.3f);
                const float release = Ease((t - 0.45f) / 0.2f);
                shoulderR = glm::mix(holdShoulderR, glm::vec3(-165.f, 0.f, 6.f), raise);
                elbowR = glm::mix(holdElbow, glm::vec3(-95.f, 0.f, 0.f), raise);
                elbowR = glm::mix(elbowR, glm::vec3(-8.f, 0.f, 0.f), release);
                shoulderL = glm::mix(holdShoulderL, glm::vec3(-150.f, 0.f, -20.f), raise);
                elbowL = glm::mix(holdElbow, glm::vec3(-80.f, 0.f, 0.f), raise);
                shoulderL = glm::mix(shoulderL, glm::vec3(-120.f, 0.f, -35.f), release);
                head = {-10.f * raise, 0.f, 0.f};
            }
            break;
        }
        case Pose::Celebrate: {
            // Jumps with both fists pumping.
            const float phase = std::fmod(t, 0.8f) / 0.8f;
            lift = 0.28f * std::max(0.f, std::sin(phase * pi));
            kneeBend = 25.f * (1.f - std::sin(phase * pi));
            const float pump = std::sin(t * 2.f * pi * 2.5f);
            shoulderL = {-170.f + 10.f * pump, 0.f, -25.f};
            shoulderR = {-170.f - 10.f * pump, 0.f, 25.f};
            elbowL = elbowR = {-25.f + 15.f * pump, 0.f, 0.f};
            head = {-15.f, 0.f, 0.f};
            torso = {-6.f, 0.f, 0.f};
            break;
        }
        case Pose::Disappointed: {
            // Hands on the head, slumped, swaying a little.
            const float sway = std::sin(t * 2.f * pi * 0.4f);
            torso = {14.f, 3.f * sway, 0.f};
            head = {28.f, 8.f * sway, 0.f};
            shoulderL = {-150.f, 0.f, -55.f};
            shoulderR = {-150.f, 0.f, 55.f};
            elbowL = {-130.f, 0.f, 0.f};
            elbowR = {-130.f, 0.f, 0.f};
            crouch = 0.03f;
            kneeBend = 8.f;
            break;
        }
    }
    // Torso and legs both hang from the hips, so this single offset lifts or lowers the whole
    // body.
    if (p.hips) p.hips->transform().localPosition = {0.f, 0.95f + lift - crouch, 0.f};
    Turn(p.torso, torso);
    Turn(p.head, head);
    Turn(p.shoulderL, shoulderL);
    Turn(p.shoulderR, shoulderR);
    Turn(p.elbowL, elbowL);
    Turn(p.elbowR, elbowR);
    // The thighs swing forward as much as the knees bend back, keeping the feet under the body.
    Turn(p.legL, {-kneeBend * 0.5f, 0.f, -2.f});
    Turn(p.legR, {-kneeBend * 0.5f, 0.f, 2.f});
    Turn(p.kneeL, {kneeBend, 0.f, 0.f});
    Turn(p.kneeR, {kneeBend, 0.f, 0.f});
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
