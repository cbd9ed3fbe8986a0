/*
 * Opening the shop feeds the stored list number through the same path as a footer press, so it
 * also clicks and stores that number again. The toggle runs before the base class's own enabling.
 */
#include "customization/Customization.h"

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

void Customization::OnEnable() {
    ToggleFooterPanel(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::iconSelected));
    SkinShop::OnEnable();
}

void Customization::ToggleFooterPanel(int Btn_ID) {
    SoundsManager::Click();
    const auto sold = ItemCategory::Sold();
    // A number outside the sold lists, such as 0, still clicks but leaves the panels, stored
    // number and header as they were.
    if (Btn_ID < 1 || Btn_ID > static_cast<int>(sold.size())) return;
    // Buttons count from 1, so 3 opens sold[2], the shoes.
    const ItemCategory& open = sold[static_cast<size_t>(Btn_ID - 1)];
    for (const ItemCategory& c : sold) SetActive(ParentOf(c.kind), c.kind == open.kind);
    CheckAll(open.kind);
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::iconSelected, Btn_ID);
    for (size_t i = 0; i < sold.size() && i < headerSelectedButton.size(); ++i)
        SetActive(headerSelectedButton[i], sold[i].kind == open.kind);
    if (Text* t = headerText.Get()) t->text = open.header;
}

void Customization::CloseCashPanel() {
    SoundsManager::Click();
    SetActive(enoughCashPanel, false);
    // The panel closes even when no menu exists.
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) SetActive(menu->Characters, true);
}

void Customization::PlayParticle() {
    SetActive(particle, true);
    if (SceneObject* o = particle.Get())
        if (auto* effect = o->GetComponent<ParticleSystem>()) effect->Play();
}
