/*
 * Runs the profile steps with the saved preferences as the shared state. Select writes the chosen
 * picture there and ShowProfile reads it back to set the picture, name and marks, so the screen
 * follows the store. SaveName finishes the sequence by raising the flag that Start checks.
 */
#include "menu/AvatarSelection.h"

#include "core/SavedKeys.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void AvatarSelection::Start() {
    if (Prefs::GetInt(SavedKeys::kProfileSaved) == 1) {
        Debug::Log("OFF");
        SetActive(panel, false);
    } else {
        SetActive(panel, true);
    }
}

void AvatarSelection::Select(int i) {
    if (i < 0 || i >= static_cast<int>(avatarImages.size())) {
        Debug::LogWarning("No avatar picture " + std::to_string(i));
        return;
    }
    // Must be stored before ShowProfile runs, since that reads the number back instead of taking
    // `i`.
    Prefs::SetInt(SavedKeys::kAvatar, i);
    if (MainImage && avatarImages[i]) MainImage->sprite = avatarImages[i]->sprite;
    ShowProfile();
}

void AvatarSelection::Save() {
    SetActive(avatarParent, false);
    SetActive(nameParent, true);
}

void AvatarSelection::SaveName() {
    SetActive(nameParent, false);
    username = userInfo ? userInfo->text() : std::string();
    Prefs::SetString(SavedKeys::kAvatarName, username);
    // The flag goes in after the name and before the write to disk, so one Save covers both.
    Prefs::SetInt(SavedKeys::kProfileSaved, 1);
    Prefs::Save();
    SetActive(panel, false);
}

void AvatarSelection::ShowProfile() {
    const int k = Prefs::GetInt(SavedKeys::kAvatar);
    // A stored number that names no picture (an edited store) keeps the picture shown.
    if (k >= 0 && k < static_cast<int>(avatarImages.size())) {
        if (MainImage && avatarImages[k]) MainImage->sprite = avatarImages[k]->sprite;
    } else {
        Debug::LogWarning("No avatar picture " + std::to_string(k));
    }
    username = Prefs::GetString(SavedKeys::kAvatarName);
    if (userNameText) userNameText->text = username;
    // Takes the stored number even when it names no picture; the loop below then clears every
    // mark.
    index = k;
    for (size_t i = 0; i < chosenMarks.size(); ++i) SetActive(chosenMarks[i], static_cast<int>(i) == k);
}
