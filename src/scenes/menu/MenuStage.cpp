#include "scenes/menu/MenuStage.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "customization/ShoeSelect.h"
#include "menu/Rotate.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Palette.h"
#include "scenes/ShopLook.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/menu/EquippedCharacter.h"
#include "scenes/menu/GoldBurst.h"

namespace {
// The tallest the player on show may stand, so the hair stays under the menu's title.
constexpr float kRoom = 1.93f;
}  // namespace

MenuStage MenuStage::Build(Scene& s, const ShopContent& shop) {
    MenuStage st;
    SceneObject& cameraObject = s.CreateObject("MainMenuCamera");
    // Framed so the player stands whole on the podium between the title and the Play button.
    cameraObject.transform().localPosition = {0.f, 1.6f, -5.8f};
    cameraObject.transform().SetLocalEulerAngles({10.f, 0.f, 0.f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 50.f;
    camera.backgroundColor = Palette::MenuSky;
    camera.backgroundTopColor = Palette::MenuSkyTop;
    // Held back by the consent gate until the player has answered.
    cameraObject.SetActive(false);
    st.cameraObject = &cameraObject;
    st.camera = &camera;

    SceneObject& light = s.CreateObject("MenuLight");
    light.transform().SetLocalEulerAngles({50.f, 30.f, 0.f});
    light.AddComponent<Light>();

    SceneObject& floor = s.CreateObject("MenuFloor");
    static const auto podium = Mesh::Cylinder(2.2f, 0.08f, 48);  // made once, shared by every load
    floor.AddComponent<MeshRenderer>(podium, Material::Create(Palette::Podium, nullptr, "MenuPodium"));
    floor.transform().localPosition = {0.f, -0.04f, 0.f};

    // The player on show; pressing and dragging the pointer over it turns the model.
    SceneObject& menuPlayer = s.CreateObject("MenuPlayer");
    auto& area = menuPlayer.AddComponent<BoxCollider>();
    area.center = {0.f, 0.95f, 0.f};
    area.size = {1.1f, 1.9f, 0.8f};
    // The equipped character in the equipped kit: one model per character, in the shop's shared
    // materials, of which the one stored under "PlayerNo" shows each time the menu shows its player.
    SceneObject& pivot = menuPlayer.CreateChild("PlayerModel");
    pivot.transform().localRotation = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0));
    auto& equipped = pivot.AddComponent<EquippedCharacter>();
    const int count = std::max(1, static_cast<int>(shop.characters.size()));
    for (int c = 0; c < count; ++c) {
        const CharacterArt::Look look = ShopLook::LookOf(shop, c);
        const CharacterArt::Parts model =
            CharacterArt::Build(pivot, look, ("Character" + std::to_string(c)).c_str());
        CharacterArt::FitUnder(model, look, kRoom);
        model.root->AddComponent<ShoeSelect>().shoe = model.shoes;
        equipped.models.push_back(model.root);
    }
    auto& rotate = menuPlayer.AddComponent<Rotate>();
    rotate.Characters = pivot;
    st.menuPlayer = &menuPlayer;

    SceneObject& burst = s.CreateObject("RewardParticles");
    burst.transform().localPosition = {0.f, 1.6f, -1.5f};
    st.particle = &GoldBurst{.count = 60, .speed = 3.f, .lifetime = 1.2f, .gravity = 0.5f}.AddTo(burst);
    return st;
}
