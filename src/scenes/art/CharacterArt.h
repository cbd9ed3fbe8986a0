#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

class SceneObject;

// Low-poly basketball players built from primitives, about 1.85 m tall, standing on their
// object's origin and facing +z. The shirt, the shorts and each shoe are separate child objects
// with their own materials, so the shop can reskin them (a shirt material's main texture) or
// swap a shoe model. Joints are empty pivots the poses turn: hips, torso, head, shoulders,
// elbows, hips of the legs and knees.
class CharacterArt {
public:
    struct Look {
        glm::vec4 skin{0.87f, 0.64f, 0.49f, 1.f};
        glm::vec4 hair{0.13f, 0.09f, 0.07f, 1.f};
        // Shared materials (created when empty): the level's and the shop's models share them.
        std::shared_ptr<Material> shirt;
        std::shared_ptr<Material> shorts;
        std::shared_ptr<Material> shoes;
    };
    // The objects of one built character.
    struct Parts {
        Ref<SceneObject> root, hips, torso, head;
        Ref<SceneObject> shoulderL, shoulderR, elbowL, elbowR, handL, handR;
        Ref<SceneObject> legL, legR, kneeL, kneeR;
        Ref<SceneObject> shirt, shorts, shoeL, shoeR;
        std::shared_ptr<Material> shirtMaterial, shortsMaterial, shoeMaterial, skinMaterial;
    };
    enum class Pose { Idle, Jump, Shoot, Celebrate, Disappointed };

    // Builds a character named `name` under parent.
    static Parts Build(SceneObject& parent, const Look& look, const char* name = "Character");
    static Parts Build(SceneObject& parent) { return Build(parent, Look()); }
    // A few skin and hair tones for the roster (ids wrap round).
    [[nodiscard]] static Look RosterLook(int id);

    // Poses the joints for `time` seconds into a pose. Idle breathes; Jump and Shoot play once
    // in about a second and then hold their end pose (Shoot: the follow-through with the
    // shooting arm up); Celebrate and Disappointed loop for cut-scenes. Parts that are gone are
    // skipped.
    static void Apply(const Parts& parts, Pose pose, float time);
    // Where the ball sits in the hands at that moment, in the character root's local space.
    [[nodiscard]] static glm::vec3 BallHoldPoint(Pose pose, float time);
};
