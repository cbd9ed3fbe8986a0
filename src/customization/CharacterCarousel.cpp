/*
 * Steps through characters, sells them and stores the selected one, with `index` as the state the
 * handlers share. A step hides the old model, moves the index, lets ConfirmCharacter set the
 * buttons and then lets PlaceShown bring up the new model and its price. BuyCharacters and
 * Selected write to the saved game keys, and ConfirmCharacter reads those keys back, so the
 * buttons follow what is stored rather than a copy in memory.
 */
#include "customization/CharacterCarousel.h"

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// This helper and the two below skip an empty reference, so a button or label may be left unset.
void Show(const Ref<Button>& b, bool shown) {
    if (Button* button = b.Get()) button->gameObject().SetActive(shown);
}

void Interactable(const Ref<Button>& b, bool on) {
    if (Button* button = b.Get()) button->interactable = on;
}

void Label(const Ref<Text>& t, const std::string& text) {
    if (Text* label = t.Get()) label->text = text;
}

// Any stored value but 1 counts as not owned.
bool Owned(int i) {
    return GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::characterKey + std::to_string(i)) ==
           1;
}
}  // namespace

Character* CharacterCarousel::Shown() {
    if (index >= 0 && index < count()) return &characters[static_cast<size_t>(index)];
    Debug::LogWarning("Carousel: character " + std::to_string(index) + " is not one of the " +
                      std::to_string(count()) + " characters");
    return nullptr;
}

void CharacterCarousel::Start() {
    if (!_traits.setUpOnStart) return;
    if (Button* b = Next.Get()) b->onClick.AddListener(*this, &CharacterCarousel::OnNext);
    if (Button* b = purchase.Get()) b->onClick.AddListener(*this, &CharacterCarousel::BuyCharacters);
    if (Button* b = selected.Get()) b->onClick.AddListener(*this, &CharacterCarousel::Selected);
    // Sets the buttons only; the model and the price label wait for PlaceShown, which the steps
    // call.
    ConfirmCharacter();
}

void CharacterCarousel::OnEnable() {
    if (!_traits.setUpOnStart) return;
    if (Character* c = Shown()) Prefs::SetInt(SavedKeys::kCarsPrice, c->price);
}

// Two saved values pick the buttons: the owned flag of this index and the selected index. At index
// 2 with its flag at 1, a stored selection of 2 gives a disabled "SELECTED" and shows Next, while
// a stored selection of 0 gives an enabled "SELECT" and hides Next.
void CharacterCarousel::ConfirmCharacter() {
    const int i = index;
    if (Owned(i)) {
        Show(next_btn, true);
        Show(purchase, false);
        if (GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::characterSelected) == i) {
            Label(selectedtext, "SELECTED");
            Interactable(next_btn, false);
            Show(Next, true);
        } else {
            Interactable(next_btn, true);
            Label(selectedtext, "SELECT");
            Show(Next, false);
        }
        val_select = false;
        return;
    }
    ShowSelectFace(i);
}

// The faces of a character the player owns but has not just picked: "Selected" and Next when it is
// the one selected, else "Select".
void CharacterCarousel::ShowSelectFace(int i) {
    if (GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::characterKey) == i) {
        Debug::Log("Select" + std::to_string(i));
        Label(selectedtext, "Selected");
        Show(Next, true);
        Interactable(next_btn, false);
    } else {
        Interactable(next_btn, true);
        Label(selectedtext, "Select");
        val_select = false;
        Show(Next, false);
    }
    Show(next_btn, false);
    Show(purchase, true);
}

// Has to run before `index` changes, because without `hidesEveryModel` the index is what finds the
// model to hide.
void CharacterCarousel::HideModels() {
    if (_traits.hidesEveryModel) {
        for (const Character& c : characters) SetActive(c.model, false);
    } else if (index >= 0 && index < count()) {
        SetActive(characters[static_cast<size_t>(index)].model, false);
    }
}

void CharacterCarousel::PlaceShown() {
    Character* c = Shown();
    if (!c) return;
    if (SceneObject* model = c->model.Get()) {
        // Moved before it is switched on, so the model does not first appear at its old place.
        if (SceneObject* spot = characterTransform.Get())
            model->transform().SetPosition(spot->transform().position());
        model->SetActive(true);
    }
    Label(Pricetext, " " + std::to_string(c->price));
}

void CharacterCarousel::ToggleLeft() {
    if (characters.empty()) {
        Debug::LogWarning("Carousel: no characters to step through");
        return;
    }
    if (_traits.particleOnStep) PlayParticle();
    SoundsManager::Click();
    HideModels();
    // At 0 the index stays, and PlaceShown brings back the model that was just hidden.
    if (index > 0) --index;
    ConfirmCharacter();
    PlaceShown();
    if (index == 0) Interactable(toogleleft, false);
    Interactable(toogleright, true);
    if (index == 0) SetActive(ENOUGHCASHPANEL, false);
}

void CharacterCarousel::ToggleRight() {
    if (characters.empty()) {
        Debug::LogWarning("Carousel: no characters to step through");
        return;
    }
    if (_traits.particleOnStep) PlayParticle();
    HideModels();
    ++index;
    SoundsManager::Click();
    // Refreshed for the increased index, before the wrap: the step past the last character shows
    // the buttons of the one past the end over character 0.
    ConfirmCharacter();
    // A step onto the last character disables the right button, so the wrap is met when the index
    // got there another way, such as CharacterSelection opening on a stored selection: of 3
    // characters, 2 becomes 3 and then 0.
    if (index >= count()) index = 0;
    PlaceShown();
    if (index + 1 == count()) Interactable(toogleright, false);
    Interactable(toogleleft, true);
}

void CharacterCarousel::BuyCharacters() {
    Character* c = Shown();
    if (!c) return;
    const int32_t price = c->price;
    const int32_t balance = GameConfiguration::GetIntegerPrefsValue(GameConfiguration::gameCashKey);
    // Cash equal to the price is enough: 500 against 500 buys and leaves 0. A refusal hides the
    // model, which NegativeCallBack or OK shows again.
    if (balance < price) {
        SetActive(ENOUGHCASHPANEL, true);
        Label(Pricetext, " " + std::to_string(price));
        SetActive(c->model, false);
        return;
    }
    // Payment and owned flag in the same frame: the store commits them together.
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::gameCashKey, -price);
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::characterKey + std::to_string(index), 1);
    // Reads the flag just written, so it must come after it. A purchase does not change the stored
    // selection.
    ConfirmCharacter();
}

void CharacterCarousel::Selected() {
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::characterSelected, index);
    Show(Next, true);
    if (Owned(index)) {
        Show(next_btn, true);
        Show(purchase, false);
        Interactable(Next, true);
        Debug::Log(std::string(_traits.selectLog) + std::to_string(index));
        Label(selectedtext, "SELECTED");
        Interactable(next_btn, false);
        val_select = false;
        Show(Next, true);
        return;
    }
    ShowSelectFace(index);
}

void CharacterCarousel::OnNext() {
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::characterSelected, index);
    SetActive(characterselection, false);
}

void CharacterCarousel::back() {
    SetActive(characterselection, false);
}

void CharacterCarousel::OnFreeCash() {
    if (Character* c = Shown()) SetActive(c->model, false);
}

// Undoes the hiding done by OnFreeCash or by a refused purchase.
void CharacterCarousel::NegativeCallBack() {
    if (Character* c = Shown()) SetActive(c->model, true);
}

void CharacterCarousel::OK() {
    NegativeCallBack();
}
