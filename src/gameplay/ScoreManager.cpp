/*
 * Writes the saved cash balance into a label held in a static field, so InitCash can be called
 * without an instance.
 */
#include "gameplay/ScoreManager.h"

#include <string>

#include "core/GameConfiguration.h"
#include "platform/ui/Text.h"

void ScoreManager::Awake() {
    // Has to come before InitCash, which writes nothing while this is empty.
    scoretext = GetComponent<Text>();
    InitCash();
}

void ScoreManager::InitCash() {
    if (scoretext)
        scoretext->text =
            std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey));
}
