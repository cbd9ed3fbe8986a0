#include "menu/CourtChoice.h"

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

bool CourtChoice::IsOutdoor() {
    return !Prefs::HasKey(SavedKeys::kOutDoor) || Prefs::GetInt(SavedKeys::kOutDoor) == 1;
}

std::string CourtChoice::IndoorFee() {
    return std::to_string(CanvasMainMenu::kIndoorPrice) + " EACH TIME";
}

void CourtChoice::OnEnable() {
    if (CanvasMainMenu* m = menu.Get()) m->checkPrice();
}

void CourtChoice::Update() {
    const bool outdoor = IsOutdoor();
    SetActive(outdoorMark, outdoor);
    SetActive(indoorMark, !outdoor);
    if (const Button* b = indoor.Get()) {
        SetActive(indoorPrice, b->interactable);
        SetActive(indoorShort, !b->interactable);
    }
    if (Text* cash = balance.Get())
        cash->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash));
    if (Text* name = courtName.Get()) name->text = outdoor ? kOutdoorName : kIndoorName;
    if (Image* picture = courtPicture.Get()) {
        const std::shared_ptr<Sprite>& wanted = outdoor ? outdoorSprite : indoorSprite;
        if (wanted) picture->sprite = wanted;
    }
}
