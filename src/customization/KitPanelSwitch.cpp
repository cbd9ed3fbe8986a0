/*
 * Switches which item list a screen shows: Press collects one list per category through ListOf,
 * then Apply finds the category of the pressed number and turns the lists, kit bar and header
 * markers on or off to match. The click plays first, even for a number that matches no category.
 */
#include "customization/KitPanelSwitch.h"

#include "core/SoundsManager.h"
#include "customization/Customize.h"
#include "customization/MainMenuManager.h"
#include "platform/engine/SceneObject.h"

namespace {
// The category tab `Btn_ID` opens, or nullptr.
const ItemCategory* Opened(int Btn_ID) {
    // The first match in table order wins, which decides the category that 0 opens.
    for (const ItemCategory& c : ItemCategory::All())
        if (c.lockerTab == Btn_ID || (Btn_ID == 0 && c.kit)) return &c;
    return nullptr;
}
}  // namespace

void KitPanelSwitch::Apply(int Btn_ID) const {
    const ItemCategory* open = Opened(Btn_ID);
    if (!open) return;
    SetActive(kitsIconBar, open->kit);
    for (const auto& [kind, list] : lists) SetActive(list, kind == open->kind);
    for (size_t i = 0; i < headerSelectedButton.size(); ++i) {
        const int tab = static_cast<int>(i);
        // Two markers can be lit together: a kit category on tab 2 lights 0 and 2, while a non-kit
        // one on tab 4 lights only 4.
        SetActive(headerSelectedButton[i], tab == open->lockerTab || (tab == 0 && open->kit));
    }
}

void KitPanelSwitch::Click() {
    SoundsManager::Click();
}

Ref<SceneObject> KitPanelSwitch::ListOf(const Customize& s, const ItemCategory& c) {
    // A sold category opens its skin shop list.
    if (c.lockerList) return s.*c.lockerList;
    return ItemCategory::Part(s, c.shop.parent, s.lists[ItemCategory::Index(c.kind)].parent);
}

Ref<SceneObject> KitPanelSwitch::ListOf(const MainMenuManager& s, const ItemCategory& c) {
    return ItemCategory::Part(s, c.selectorList, s.lists[ItemCategory::Index(c.kind)]);
}
