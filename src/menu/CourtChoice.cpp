#include "menu/CourtChoice.h"

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
Court Find(int CourtChoice::Row::*key, int value, Court otherwise) {
    for (const CourtChoice::Row& row : CourtChoice::kCourts)
        if (row.*key == value) return row.court;
    return otherwise;
}
}  // namespace

const CourtChoice::Row& CourtChoice::Of(Court court) {
    for (const Row& row : kCourts)
        if (row.court == court) return row;
    return kCourts.front();
}

Court CourtChoice::Stored(Court whenUnset) {
    if (!Prefs::HasKey(SavedKeys::kOutDoor)) return whenUnset;
    return Find(&Row::outDoor, Prefs::GetInt(SavedKeys::kOutDoor), Court::Indoor);
}

Court CourtChoice::LastPressed() {
    return Find(&Row::inDoorBtn, Prefs::GetInt(SavedKeys::kInDoorButton), Court::Outdoor);
}

std::string CourtChoice::IndoorFee() {
    return std::to_string(CanvasMainMenu::kIndoorPrice) + " EACH TIME";
}

void CourtChoice::OnEnable() {
    if (CanvasMainMenu* m = menu.Get()) m->checkPrice();
}

void CourtChoice::Update() {
    const Court court = Stored(Court::Outdoor);
    const bool outdoor = court == Court::Outdoor;
    SetActive(outdoorMark, outdoor);
    SetActive(indoorMark, !outdoor);
    if (const Button* b = indoor.Get()) {
        SetActive(indoorPrice, b->interactable);
        SetActive(indoorShort, !b->interactable);
    }
    if (Text* cash = balance.Get())
        cash->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash));
    if (Text* name = courtName.Get()) name->text = std::string(Of(court).names.title);
    if (Image* picture = courtPicture.Get()) {
        const std::shared_ptr<Sprite>& wanted = outdoor ? outdoorSprite : indoorSprite;
        if (wanted) picture->sprite = wanted;
    }
}
