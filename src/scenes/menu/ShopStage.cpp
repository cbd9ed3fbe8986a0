/*
 * Builds the sets of 3D models that stand behind the shop screens. Each set hangs under one hidden
 * root that carries the shop scale, so showing or hiding the root switches the whole screen's
 * models, while each model's own flag picks the one on show. Both builders choose a look per model
 * and pass it to Place, which builds, fits and turns it. Only Build adds a ball.
 */
#include "scenes/menu/ShopStage.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/ShopLook.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"

namespace {
// Models a little smaller than the menu's player, standing on the same spot, so the heads clear
// the shop's title and tabs.
constexpr float kShopModelScale = 0.86f;
// The tallest a model may stand (before that scale), so the hair stays under the tab rows.
constexpr float kShopRoom = 2.03f;

// The scale sits on the root, so everything placed under it shrinks alike, the ball and the
// carousel's spot included.
SceneObject& Root(Scene& scene, const std::string& name) {
    SceneObject& root = scene.CreateObject(name);
    root.transform().localScale = glm::vec3(kShopModelScale);
    root.SetActive(false);
    return root;
}

// Fits the model to kShopRoom in the root's own units; with the root's scale the limit comes to
// 2.03 * 0.86, about 1.75 in the scene.
CharacterArt::Parts Place(SceneObject& root, const CharacterArt::Look& look, const std::string& name,
                          bool shown) {
    CharacterArt::Parts parts = CharacterArt::Build(root, look, name.c_str());
    CharacterArt::FitUnder(parts, look, kShopRoom);
    // Facing the menu's camera.
    parts.root->transform().localRotation = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0));
    parts.root->SetActive(shown);
    return parts;
}

// Position and size are relative to the scaled root: the holder's 0.5 ends up as 0.5 * 0.86 =
// 0.43.
void PlaceBall(SceneObject& root, ShopStage& set, std::shared_ptr<Material> material) {
    SceneObject& holder = root.CreateChild("ShopBall");
    holder.transform().localPosition = {-0.85f, 0.25f, -0.5f};
    holder.transform().localScale = glm::vec3(0.5f);
    // The set takes its copy before the next line moves the pointer away; both then share one
    // material.
    set.ball = material;
    set.ballModel = BallArt::Build(holder, std::move(material));
}
}  // namespace

// A `shown` outside the character range leaves every model inactive.
ShopStage ShopStage::Build(Scene& scene, const std::string& name, const ShopContent& shop, bool sharedKit,
                           int shown) {
    ShopStage set;
    SceneObject& root = Root(scene, name);
    set.root = root;
    set.spot = root.CreateChild(name + "Spot");
    const int count = static_cast<int>(shop.characters.size());
    for (int c = 0; c < count; ++c) {
        CharacterArt::Look look =
            sharedKit ? ShopLook::LookOf(shop, c) : shop.characters[static_cast<size_t>(c)].look;
        // Replaces only the kit of this copied look; the shop's own entry stays as it was.
        if (!sharedKit) look.kit = ShopLook::OwnKit(0);
        set.characters.push_back(Place(root, look, name + "Model" + std::to_string(c), c == shown));
    }
    PlaceBall(root, set, sharedKit ? ShopLook::BallMaterial() : BallArt::NewMaterial());
    return set;
}

// Leaves `ball` and `ballModel` empty. Each item's `character` must be a valid index into
// shop.characters, as it is used unchecked; several items may name the same character in different
// shirts.
ShopStage ShopStage::BuildSelector(Scene& scene, const std::string& name, const ShopContent& shop) {
    ShopStage set;
    SceneObject& root = Root(scene, name);
    set.root = root;
    set.spot = root.CreateChild(name + "Spot");
    for (size_t i = 0; i < shop.selector.size(); ++i) {
        const ShopContent::SelectorItem& item = shop.selector[i];
        CharacterArt::Look look = shop.characters[static_cast<size_t>(item.character)].look;
        look.kit = ShopLook::OwnKit(item.shirt);
        set.characters.push_back(Place(root, look, name + "Model" + std::to_string(i), i == 0));
    }
    return set;
}
