#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class SceneObject;

// The buttons of the level selection: a level card asks for an interstitial, removes the banner,
// records the card's level (in the saved Preferences and, for the level scene to play it, in
// the plain key "Levels"), shows the loading overlay and loads the shooting level 3 s of game
// time later; a card pressed before any court was chosen stores the free outdoor one. The
// environment buttons store the outdoor or indoor choice. In a development build every level
// counts as unlocked.
class LevelSelection : public Behaviour {
public:
    static constexpr double kLoadDelaySeconds = 3.0;

    Ref<SceneObject> dailLevelSelection;
    // One button per level card; only the count is used, as the number of levels.
    std::vector<Ref<Button>> Levels;
    Ref<SceneObject> loading;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("Levels", Levels);
        need("loading", loading);
    }

    // levelNo is the card's level index, the first card being 0.
    void PressLevel(int levelNo);
    void outDoorenv();
    void inDoorenv();
    void UnlockLevels();

    void OnEnable() override;

private:
    Routine LoadLevel();
};
