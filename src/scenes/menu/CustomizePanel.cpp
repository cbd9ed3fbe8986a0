#include "scenes/menu/CustomizePanel.h"

#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

CustomizePanel CustomizePanel::Build(SceneObject& canvas, CanvasMainMenu& menu) {
    SceneObject& customize = UiKit::Fill(canvas, "Customize");
    UiKit::Label(customize, "CustomizeTitle", {0, 180, 540, 60}, "CUSTOMIZE", 40, Palette::Gold, UiKit::Bold);
    Button& back =
        UiKit::MakeButton(customize, "CustomizeBackButton", {20, 860, 160, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(back, UiKit::Call(menu, &CanvasMainMenu::CutsomToMenu), UiKit::ClickSound::ByHandler);
    UiKit::WithIcon(back, IconArt::kHome, 52);
    Button& play =
        UiKit::MakeButton(customize, "CustomizePlayButton", {360, 860, 160, 64}, "PLAY", Palette::Orange, 24);
    UiKit::OnClick(play, UiKit::Call(menu, &CanvasMainMenu::CustomToMode), UiKit::ClickSound::ByHandler);
    customize.SetActive(false);
    return {&customize};
}
