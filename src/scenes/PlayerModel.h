#pragma once

#include <string>

#include <glm/glm.hpp>

class SceneObject;
class ShopContent;

// A low-poly basketball player built from primitives, with an animator whose bool parameters
// "jump" and "shoot" make it hop and raise its arms. The cut-scene variants cheer or hang their
// heads. Each character wears the shop's look for it and its shared kit materials, and carries
// WornShoe, so it shows the worn shirt, shorts and shoes (what the player owns, WornKit).
class PlayerModel {
public:
    enum class Mood { Play, Cheer, Sad };

    static constexpr int kCharacters = 4;

    [[nodiscard]] static glm::vec4 ShirtColour(int character);
    // Builds the model under `parent`, standing on the parent's origin and facing +z.
    static SceneObject& Build(SceneObject& parent, const std::string& name, const ShopContent& shop,
                              int character, Mood mood);
    // How many characters the level offers: the shop's, or the roster's when the shop is empty.
    [[nodiscard]] static int CharacterCount(const ShopContent& shop);
};
