/*
 * Copies the saved cash balance into the label once, in Start; a later change of the balance does
 * not reach it.
 */
#include "gameplay/levelCompCash.h"

#include <string>

#include "core/GameConfiguration.h"
#include "platform/ui/Text.h"

void levelCompCash::Start() {
    if (cash)
        cash->text =
            std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey));
}
