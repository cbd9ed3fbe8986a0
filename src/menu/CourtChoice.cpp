/*
 * Rereads the stored court and the indoor button every frame and switches the marks, price texts
 * and court name to match; it stores nothing itself.
 */
#include "menu/CourtChoice.h"

#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

bool CourtChoice::IsOutdoor() {
    return Prefs::GetInt("OutDoor") == 1;
}

void CourtChoice::Update() {
    const bool outdoor = IsOutdoor();
    SetActive(outdoorMark, outdoor);
    SetActive(indoorMark, !outdoor);
    // The button's own flag decides, not the cash balance, so the text agrees with what can be
    // pressed.
    if (const Button* b = indoor.Get()) {
        SetActive(indoorPrice, b->interactable);
        SetActive(indoorShort, !b->interactable);
    }
    if (Text* name = courtName.Get()) name->text = outdoor ? kOutdoorName : kIndoorName;
}
