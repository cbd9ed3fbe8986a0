#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// The padlocks of the level selection's cards: each time the screen shows, the lock of every
// card past the unlocked ones comes up (the first card is always open). Only the look changes;
// a locked card still takes a press.
class LevelCardLocks : public Behaviour {
public:
    // One lock overlay per card, in card order.
    std::vector<Ref<SceneObject>> cards;

    // How many cards show open for a stored unlocked-level count.
    [[nodiscard]] static int OpenCards(int unlockedLevels) { return unlockedLevels < 1 ? 1 : unlockedLevels; }

    void OnEnable() override;
};
