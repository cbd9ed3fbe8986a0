#include "scenes/PlayerModel.h"

#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {
SceneObject& Part(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, glm::vec3 position) {
    SceneObject& part = parent.CreateChild(name);
    part.transform().localPosition = position;
    part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}
}  // namespace

glm::vec4 PlayerModel::ShirtColour(int character) {
    static const glm::vec4 kColours[] = {{0.85f, 0.2f, 0.2f, 1.f},
                                         {0.2f, 0.45f, 0.9f, 1.f},
                                         {0.2f, 0.7f, 0.35f, 1.f},
                                         {0.95f, 0.75f, 0.15f, 1.f}};
    return kColours[((character % kCharacters) + kCharacters) % kCharacters];
}

SceneObject& PlayerModel::Build(SceneObject& parent, const std::string& name, int character, Mood mood) {
    SceneObject& root = parent.CreateChild(name);
    auto skin = Material::Create({0.62f, 0.42f, 0.3f, 1.f});
    auto shirt = Material::Create(ShirtColour(character));
    auto shorts = Material::Create({0.12f, 0.12f, 0.16f, 1.f});

    SceneObject& body = root.CreateChild("Body");
    Part(body, "Legs", Mesh::Box({0.34f, 0.85f, 0.22f}), shorts, {0.f, 0.45f, 0.f});
    auto* torso =
        Part(body, "Torso", Mesh::Capsule(0.22f, 0.8f), shirt, {0.f, 1.2f, 0.f}).GetComponent<MeshRenderer>();
    torso->castBlobShadow = true;
    torso->blobShadowRadius = 0.35f;
    Part(body, "Head", Mesh::Sphere(0.14f), skin, {0.f, 1.78f, 0.f});
    SceneObject& leftArm = Part(body, "LeftArm", Mesh::Capsule(0.06f, 0.6f), skin, {-0.3f, 1.3f, 0.f});
    SceneObject& rightArm = Part(body, "RightArm", Mesh::Capsule(0.06f, 0.6f), skin, {0.3f, 1.3f, 0.f});

    auto& animator = root.AddComponent<Animator>();
    animator.AddTransition("", "Shoot", "shoot", true);
    animator.AddTransition("Shoot", "Idle", "shoot", false);
    Ref<SceneObject> bodyRef(body), leftRef(leftArm), rightRef(rightArm);
    animator.AddClip(std::make_unique<ProceduralClip>([=](Animator& a, float t) {
        if (!bodyRef || !leftRef || !rightRef) return;
        float hop = 0.f, arms = 0.f, lean = 0.f;
        switch (mood) {
            case Mood::Play:
                arms = a.GetBool("shoot") ? 150.f : 20.f;
                hop = a.currentState() == "Shoot"
                          ? 0.25f * std::max(0.f, std::sin(std::min(a.stateTime(), 0.5f) * 6.2832f))
                          : 0.f;
                break;
            case Mood::Cheer:
                arms = 160.f;
                hop = 0.3f * std::abs(std::sin(t * 5.f));
                break;
            case Mood::Sad:
                arms = 5.f;
                lean = 20.f;
                break;
        }
        bodyRef->transform().localPosition = {0.f, hop, 0.f};
        bodyRef->transform().SetLocalEulerAngles({lean, 0.f, 0.f});
        leftRef->transform().SetLocalEulerAngles({-arms, 0.f, 0.f});
        rightRef->transform().SetLocalEulerAngles({-arms, 0.f, 0.f});
    }));
    return root;
}
