#pragma once

#include "customization/SkinShop.h"

class Text;

// The skin shop twin that remembers its last list: ToggleFooterPanel opens the sold list of that
// number (ItemCategory::Sold from 1: shirts, shorts, shoes, balls), refreshes the list, stores
// "IconSelected" and sets the header text; enabling the shop reopens the stored list. Every list
// refresh and carousel step plays `particle`. Closing the not-enough-cash panel clicks and shows
// the menu's `Characters` again.
// Wiring: `particle` is an object with a ParticleSystem; `headerSelectedButton` has 4 markers.
class Customization : public SkinShop {
public:
    Ref<SceneObject> particle;
    Ref<Text> headerText;

    Customization() : SkinShop({true, true, true, "character index"}) {}

    void OnEnable() override;
    void ToggleFooterPanel(int Btn_ID);
    void CloseCashPanel() override;

protected:
    void PlayParticle() override;
};
