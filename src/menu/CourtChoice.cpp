/*
 * Translates between courts and the integers saved for them by searching the rows of kCourts, and
 * repaints the menu from the result. The stored court is read afresh from Prefs on each Update, so
 * a Store shows without any notification. CheckPrices decides which fee buttons can be pressed;
 * Update only reads that back to pick the price or the lock line, so after a balance change the
 * lines follow once CheckPrices has run again.
 */
#include "menu/CourtChoice.h"

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The member pointer picks the column to compare, so one search serves both saved keys. In
// outDoor, 1 finds the outdoor row, while 7 matches nothing and gives `otherwise`.
Court Find(int CourtChoice::Row::*key, int value, Court otherwise) {
    for (const CourtChoice::Row& row : CourtChoice::kCourts)
        if (row.*key == value) return row.court;
    return otherwise;
}
}  // namespace

Court CourtChoice::Stored(Court whenUnset) {
    // A missing key and an unknown value get different answers, so the key is tested before it is
    // read.
    if (!Prefs::HasKey(SavedKeys::kOutDoor)) return whenUnset;
    return Find(&Row::outDoor, Prefs::GetInt(SavedKeys::kOutDoor), Court::Indoor);
}

Court CourtChoice::LastPressed() {
    return Find(&Row::inDoorBtn, Prefs::GetInt(SavedKeys::kInDoorButton), Court::Outdoor);
}

bool CourtChoice::Chosen() {
    return Prefs::HasKey(SavedKeys::kOutDoor);
}

void CourtChoice::Store(Court court) {
    const Row& row = Of(court);
    Prefs::SetInt(SavedKeys::kOutDoor, row.outDoor);
    Prefs::SetInt(SavedKeys::kInDoor, row.inDoor);
}

void CourtChoice::StorePressed(Court court) {
    Prefs::SetInt(SavedKeys::kInDoorButton, Of(court).inDoorBtn);
}

Court CourtChoice::Free() {
    // Indoor stands first but costs 100, so the search passes it and gives the outdoor court.
    for (const Row& row : kCourts)
        if (row.button.fee == 0) return row.court;
    return kCourts.front().court;
}

size_t CourtChoice::IndexOf(Court court) {
    // Relies on Of returning a reference into kCourts itself; a copy would make this subtraction
    // meaningless.
    return static_cast<size_t>(&Of(court) - kCourts.data());
}

std::string CourtChoice::FeeLabel(Court court) {
    return std::to_string(Of(court).button.fee) + " EACH TIME";
}

void CourtChoice::CheckPrices() {
    const int32_t cash = GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash);
    // A balance equal to the fee is enough: for 100, cash of 100 enables the button and 99
    // disables it. A free court's button is left as it is.
    for (size_t i = 0; i < kCourts.size(); ++i)
        if (Button* b = courts[i].button.Get(); b && kCourts[i].button.fee > 0)
            b->interactable = cash >= kCourts[i].button.fee;
}

void CourtChoice::OnEnable() {
    CheckPrices();
}

void CourtChoice::Update() {
    const Court court = Stored(Court::Outdoor);
    for (size_t i = 0; i < kCourts.size(); ++i) {
        const Marks& marks = courts[i];
        SetActive(marks.chosen, kCourts[i].court == court);
        if (const Button* b = marks.button.Get()) {
            SetActive(marks.price, b->interactable);
            SetActive(marks.shortOf, !b->interactable);
        }
    }
    if (Text* cash = balance.Get())
        cash->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash));
    if (Text* name = courtName.Get()) name->text = std::string(Of(court).names.title);
    if (Image* picture = courtPicture.Get()) {
        const std::shared_ptr<Sprite>& wanted = pictures[IndexOf(court)];
        if (wanted) picture->sprite = wanted;
    }
}
