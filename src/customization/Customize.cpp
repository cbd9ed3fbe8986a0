#include "customization/Customize.h"

#include "core/SoundsManager.h"
#include "customization/KitPanelSwitch.h"
#include "platform/engine/SceneObject.h"

void Customize::TogglePanel(int Btn_ID) {
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
    using K = ItemCategory::Kind;
    KitPanelSwitch{kitsIconBar,
                   {{K::Character, playerParent},
                    {K::Shirt, shirtParent},
                    {K::Short, shortParent},
                    {K::Shoe, shoeParent},
                    {K::Ball, ballParent}},
                   headerSelectedButton}
        .Apply(Btn_ID);
}

void Customize::CloseCashPanel() {
    SetActive(enoughCashPanel, false);
}
