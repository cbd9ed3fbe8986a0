/*
 * Hands its panels and header markers to a temporary KitPanelSwitch, which does the switching, so
 * an id outside 0 to 5 only plays the click.
 */
#include "customization/Customize.h"

#include "core/SoundsManager.h"
#include "customization/KitPanelSwitch.h"
#include "platform/engine/SceneObject.h"

void Customize::TogglePanel(int Btn_ID) {
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
    KitPanelSwitch{kitsIconBar, shirtParent,  shortParent,         shoeParent,
                   ballParent,  playerParent, headerSelectedButton}
        .Apply(Btn_ID);
}

void Customize::CloseCashPanel() {
    SetActive(enoughCashPanel, false);
}
