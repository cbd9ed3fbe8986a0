/*
 * Builds a small card with a note and two buttons: one calls the menu's privacyurl, the other
 * tells the menu to put the box away.
 */
#include "scenes/menu/PrivacyBoxPanel.h"

#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

PrivacyBoxPanel PrivacyBoxPanel::Build(SceneObject& canvas, CanvasMainMenu& menu) {
    SceneObject& box = UiKit::Box(canvas, "PrivacyBox", {20, 620, 500, 240});
    UiKit::Paint(box, Palette::Card);
    UiKit::Label(box, "PrivacyTitle", {0, 12, 500, 40}, "YOUR PRIVACY", 28, Palette::Gold, UiKit::Bold);
    UiKit::Label(box, "PrivacyText", {24, 56, 452, 80},
                 "We use your data to show ads and improve the game. Read our policy to learn more.", 20);
    UiKit::Row(box, {30, 156, 210, 64}, 20,
               {
                   {"PrivacyReadButton", "READ POLICY", Palette::Blue, 22,
                    UiKit::Call(menu, &CanvasMainMenu::privacyurl)},
                   {"PrivacyOkButton", "OK", Palette::Green, 26,
                    [m = Ref<CanvasMainMenu>(menu)] {
                        // The lambda is needed because this call takes an argument; it does
                        // nothing once the menu is gone.
                        if (m) m->PolicyPanelFalse(false);
                    }},
               });
    // The box is returned still active, so hiding it after an earlier OK is left to the menu.
    return {&box};
}
