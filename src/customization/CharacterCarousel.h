#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "customization/Character.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class SceneObject;
class Text;

// The character carousel that `CharacterSelection` is and that both skin shops carry: one model
// shown at a time at `characterTransform`, left and right steps that stop at the ends (the step
// button is disabled there), a price and buy button for a character that is not owned, a select
// button labelled "SELECT" / "SELECTED" for one that is, and Next, which stores the choice.
// Keys (game keys): "character"+i owned flags, "SelectedBike" the selection, "Cash"; the plain key
// "CarsPrice" gets the shown price when the carousel is enabled.
// Time: no waits. Order: Start (where the twin sets up) registers OnNext on `Next`, BuyCharacters
// on `purchase` and Selected on `selected`, then refreshes; every handler acts at once.
// Wiring: all fields set by the scene; `characters` should not be empty (an empty list makes every
// handler a warning and nothing more).
class CharacterCarousel : public Behaviour {
public:
    std::vector<Character> characters;
    Ref<Button> toogleleft, toogleright;
    Ref<Button> next_btn;
    Ref<Button> purchase;
    Ref<Button> selected;
    Ref<SceneObject> Characters;
    Ref<SceneObject> characterselection;
    Ref<SceneObject> ENOUGHCASHPANEL;
    Ref<Text> Pricetext;
    Ref<Text> selectedtext;
    Ref<Button> Next;
    Ref<SceneObject> characterTransform;

    void Start() override;
    void OnEnable() override;

    void ToggleLeft();
    void ToggleRight();
    void BuyCharacters();
    void Selected();
    void OnNext();
    void ConfirmCharacter();
    void back();
    void OnFreeCash();
    void NegativeCallBack();
    void OK();

    // The character shown.
    [[nodiscard]] int shownIndex() const { return index; }
    [[nodiscard]] bool valSelect() const { return val_select; }

protected:
    // What differs between the carousel's three carriers.
    struct Traits {
        bool setUpOnStart;      // CharacterSelection and Customization
        bool hidesEveryModel;   // the skin shops hide all models on a step
        bool particleOnStep;    // Customization
        const char* selectLog;  // prefix of Selected's log line ("" logs the bare index)
    };
    explicit CharacterCarousel(Traits traits) : _traits(traits) {}

    // Plays the shop's particle effect (only Customization has one).
    virtual void PlayParticle() {}
    // The character shown, or nullptr (with a warning) when the list is empty or index is off it.
    [[nodiscard]] Character* Shown();

    int32_t index = 0;
    int32_t SelectedIndex = 0;  // not used
    bool val_select = true;

private:
    void ShowSelectFace(int i);
    void HideModels();
    void PlaceShown();
    [[nodiscard]] int count() const { return static_cast<int>(characters.size()); }

    Traits _traits;
};
