#include "scenes/PlayerModel.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/KitArt.h"

glm::vec4 PlayerModel::ShirtColour(int character) {
    static const glm::vec4 kColours[] = {{0.85f, 0.2f, 0.2f, 1.f},
                                         {0.2f, 0.45f, 0.9f, 1.f},
                                         {0.2f, 0.7f, 0.35f, 1.f},
                                         {0.95f, 0.75f, 0.15f, 1.f}};
    return kColours[((character % kCharacters) + kCharacters) % kCharacters];
}

SceneObject& PlayerModel::Build(SceneObject& parent, const std::string& name, int character, Mood mood) {
    // The roster's players from primitives, in their own kit, with the animator the launcher's
    // "jump" and "shoot" (or the cut-scene's mood) drive.
    CharacterArt::Look look = CharacterArt::RosterLook(character);
    look.shirt = Material::Create(glm::vec4(1.f), KitArt::Shirt(character), "Shirt");
    look.shorts = Material::Create(glm::vec4(1.f), KitArt::Shorts(character), "Shorts");
    const CharacterArt::Parts parts = CharacterArt::Build(parent, look, name.c_str());
    const auto performance = mood == Mood::Cheer ? CharacterArt::Performance::Celebrate
                             : mood == Mood::Sad ? CharacterArt::Performance::Disappointed
                                                 : CharacterArt::Performance::Shooter;
    CharacterArt::Animate(parts, performance);
    return *parts.root;
}
