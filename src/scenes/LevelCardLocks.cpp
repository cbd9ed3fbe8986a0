/*
 * Shows each lock whose index is at or past the open count: count 3 leaves 0-2 clear.
 */
#include "scenes/LevelCardLocks.h"

#include "core/Preferences.h"
#include "platform/engine/SceneObject.h"

void LevelCardLocks::OnEnable() {
    const int open = OpenCards(Preferences::Instance().UnlockLevel());
    for (size_t i = 0; i < cards.size(); ++i)
        if (SceneObject* lock = cards[i].Get()) lock->SetActive(static_cast<int>(i) >= open);
}
