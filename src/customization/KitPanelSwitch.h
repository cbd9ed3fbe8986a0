#pragma once

#include <utility>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"

class Customize;
class MainMenuManager;
class SceneObject;

// The tab switch shared by the twin skin shop `Customize` and the item selector. A tab is a
// category's `lockerTab` number; 0, the kit tab, opens the kit bar on the first kit list. The
// kit bar shows with a kit list; the markers follow: the kit tab's (0) with any kit list, and
// the open category's own. Other values change nothing. Nothing is refreshed.
struct KitPanelSwitch {
    Ref<SceneObject> kitsIconBar;
    std::vector<std::pair<ItemCategory::Kind, Ref<SceneObject>>> lists;  // each category's list
    std::vector<Ref<SceneObject>> headerSelectedButton;                  // by tab number

    void Apply(int Btn_ID) const;
    // A screen's tab press: the click, then the switch over the screen's own lists and markers.
    template <class Screen>
    static void Press(const Screen& s, int Btn_ID) {
        Click();
        KitPanelSwitch change{s.kitsIconBar, {}, s.headerSelectedButton};
        for (const ItemCategory& c : ItemCategory::All()) change.lists.emplace_back(c.kind, ListOf(s, c));
        change.Apply(Btn_ID);
    }

    // The screen's list of a category, through its row.
    [[nodiscard]] static Ref<SceneObject> ListOf(const Customize& s, const ItemCategory& c);
    [[nodiscard]] static Ref<SceneObject> ListOf(const MainMenuManager& s, const ItemCategory& c);

private:
    static void Click();
};
