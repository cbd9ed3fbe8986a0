/*
 * Publishes the plain carousel and points its inherited index at the stored selection.
 */
#include "customization/CharacterSelection.h"

#include "core/GameConfiguration.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"

void CharacterSelection::Awake() {
    instance = this;
}

void CharacterSelection::Customization() {
    int stored = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::characterSelected);
    if (stored < 0 || stored >= static_cast<int>(characters.size())) {
        Debug::LogWarning("Carousel: stored selection " + std::to_string(stored) + " is not one of the " +
                          std::to_string(characters.size()) + " characters; showing character 0");
        stored = 0;
    }
    // Only the index changes here; buttons, model and price keep their state until a step or a
    // refresh reads it.
    index = stored;
    SetActive(Characters, false);
}
