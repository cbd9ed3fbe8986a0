/*
 * Passes tab presses to KitPanelSwitch and hides the not-enough-cash panel without a click.
 */
#include "customization/Customize.h"

#include "customization/KitPanelSwitch.h"
#include "platform/engine/SceneObject.h"

void Customize::TogglePanel(int Btn_ID) {
    KitPanelSwitch::Press(*this, Btn_ID);
}

void Customize::CloseCashPanel() {
    SetActive(enoughCashPanel, false);
}
