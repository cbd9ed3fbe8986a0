/*
 * Fills the badge once at scene start from two saved values; the name is written first, so a
 * picture index outside the list, which only logs a warning, still leaves it shown.
 */
#include "gameplay/GamePlayImageShow.h"

#include <string>

#include "core/SavedKeys.h"
#include "platform/app/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GamePlayImageShow::Start() {
    if (avatarName) avatarName->text = Prefs::GetString(SavedKeys::kAvatarName);
    const int index = Prefs::GetInt(SavedKeys::kAvatar);
    if (index < 0 || index >= static_cast<int>(avatarImage.size())) {
        Debug::LogWarning("No avatar picture " + std::to_string(index));
        return;
    }
    if (avatar) avatar->sprite = avatarImage[index];
}
