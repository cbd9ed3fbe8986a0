#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

class Animator;
class SceneObject;

// Low-poly basketball players built from primitives, about 1.85 m tall (times the look's height),
// standing on their object's origin and facing +z. Looks differ in build, skin tone and hair
// (colour and style). The shirt and the shorts are separate child objects with shared materials,
// so the shop can reskin them (a material's main texture; a kit category's material by category
// in `kit`, made from KitArt's item table when the look brings none); every shoe model of KitArt is built on
// both feet, one of them worn, so the shop can swap models (`shoes` lists the left shoe of each
// pair, which the right one follows through ShoePairs on the root). Joints are empty pivots the poses turn:
// hips, torso, head, shoulders, elbows, hips of the legs and knees.
class CharacterArt {
public:
    enum class Hair { Crop, Buzz, Afro, Mohawk };
    // A material per item category (ItemCategory::Index), set for the kit categories worn as a
    // texture (shirt, shorts) and empty for the others.
    using KitMaterials = std::array<std::shared_ptr<Material>, ItemCategory::kCount>;
    struct Look {
        glm::vec4 skin{0.87f, 0.64f, 0.49f, 1.f};
        glm::vec4 hair{0.13f, 0.09f, 0.07f, 1.f};
        Hair hairStyle = Hair::Crop;
        // Build: scale of the whole body upwards and across (1 = the standard player).
        float height = 1.f;
        float width = 1.f;
        // The shoe model worn at first.
        int shoe = 0;
        // Shared kit materials by category (created when empty): the level's and the shop's
        // models share them.
        KitMaterials kit;
    };
    // The objects of one built character.
    struct Parts {
        Ref<SceneObject> root, hips, torso, head;
        Ref<SceneObject> shoulderL, shoulderR, elbowL, elbowR, handL, handR;
        Ref<SceneObject> legL, legR, kneeL, kneeR;
        Ref<SceneObject> shirt, shorts, shoeL, shoeR;  // shoeL/R: the pair worn at first
        std::vector<Ref<SceneObject>> shoes;           // left shoe of each model, by shoe id
        KitMaterials kit;                              // the kit materials it wears, by category
        std::shared_ptr<Material> skinMaterial;
    };
    enum class Pose { Idle, Jump, Shoot, Celebrate, Disappointed };

    // Builds a character named `name` under parent.
    static Parts Build(SceneObject& parent, const Look& look, const char* name = "Character");
    static Parts Build(SceneObject& parent) { return Build(parent, Look()); }
    // How high the top of the look's hair stands above its feet, standing up, in metres.
    [[nodiscard]] static float Top(const Look& look);
    // Scales a built character down, feet where they are, so that its hair stays under `room`
    // metres (in its parent's units); one that fits keeps its size.
    static void FitUnder(const Parts& parts, const Look& look, float room);
    // Four looks for the roster, different in build, skin tone and hair (ids wrap round).
    [[nodiscard]] static Look RosterLook(int id);

    // Poses the joints for `time` seconds into a pose. Idle breathes; Jump and Shoot play once
    // in about a second and then hold their end pose (Shoot: the follow-through with the
    // shooting arm up); Celebrate and Disappointed loop for cut-scenes. Parts that are gone are
    // skipped.
    static void Apply(const Parts& parts, Pose pose, float time);
    // What a character's animator plays. Shooter: "Idle" breathing; "shoot" set sends it to
    // "Shoot" (the throw, held on its follow-through until "shoot" is cleared, then back to
    // "Idle"); "jump" set while idle sends it to "Jump", one hop, then back to "Idle".
    // Celebrate and Disappointed: the cut-scenes' loops, whatever the parameters.
    enum class Performance { Shooter, Celebrate, Disappointed };
    static constexpr float kHopSeconds = 1.f;
    // The animator on the character's root object (added when it has none) with the poses of
    // the performance wired in; the clips skip parts that are gone.
    static Animator& Animate(const Parts& parts, Performance performance);

    // Where the ball sits in the hands at that moment, in the character root's local space.
    [[nodiscard]] static glm::vec3 BallHoldPoint(Pose pose, float time);
};
