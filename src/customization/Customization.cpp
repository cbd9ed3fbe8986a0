/*
 * Shows one of four item lists at a time and keeps the visible list, the header marker, the title
 * and the stored tab in step. ToggleFooterPanel does the switching for a given id, and OnEnable
 * replays the stored id through it before running the base class's own OnEnable. The refresh that
 * follows a switch is done by the inherited Check methods.
 */
#include "customization/Customization.h"

#include <array>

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
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
    // An id outside 1 to 4 ends here after the click sound, so the open list and the stored tab
    // stay as they were.
    if (Btn_ID < 1 || Btn_ID > 4) return;
    const std::array<Ref<SceneObject>*, 4> lists = {&shirtParent, &shortParent, &shoeParent, &ballParent};
    static const char* const kHeaders[] = {"SHIRT", "SHORT", "SHOE", "BALL"};
    // Btn_ID 3 gives index 2: shoeParent, the third marker and "SHOE". The lists and kHeaders must
    // therefore keep the same order.
    const size_t open = static_cast<size_t>(Btn_ID - 1);
    for (size_t i = 0; i < lists.size(); ++i) SetActive(*lists[i], i == open);
    switch (Btn_ID) {
        case 1:
            CheckShirtSkins();
            break;
        case 2:
            CheckShortSkins();
            break;
        case 3:
            CheckShoeSkins();
            break;
        default:
            CheckBallSkins();
            break;
    }
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::iconSelected, Btn_ID);
    for (size_t i = 0; i < 4 && i < headerSelectedButton.size(); ++i)
        SetActive(headerSelectedButton[i], i == open);
    if (Text* t = headerText.Get()) t->text = kHeaders[open];
}

void Customization::CloseCashPanel() {
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
    SetActive(enoughCashPanel, false);
    if (CanvasMainMenu* menu = CanvasMainMenu::instance.Get()) SetActive(menu->Characters, true);
}

void Customization::PlayParticle() {
    SetActive(particle, true);
    if (SceneObject* o = particle.Get())
        if (auto* effect = o->GetComponent<ParticleSystem>()) effect->Play();
}
