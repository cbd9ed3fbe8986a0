#include "scenes/menu/ExitPanel.h"

#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

ExitPanel ExitPanel::Build(SceneObject& canvas, CanvasMainMenu& menu) {
    auto on = [&menu](void (CanvasMainMenu::*method)()) { return UiKit::Call(menu, method); };
    // The centred banner (up to a 300x250 medium rectangle, y 355..605 on screen) sits in the
    // middle of the card, between the question above it and the answers below it.
    const UiKit::Dialog exit =
        UiKit::MakeDialog(canvas, "ExitPanel", {40, 200, 460, 520}, "LEAVING ALREADY?");
    UiKit::Label(exit.card, "ExitQuestion", {0, 70, 460, 44}, "Do you want to exit the game?", 24);
    const std::vector<Ref<Button>> answers =
        UiKit::Row(exit.card, {40, 422, 170, 76}, 40,
                   {
                       {"ExitYesButton", "YES", Palette::Red, 30, on(&CanvasMainMenu::ExitYesBtn)},
                       {"ExitNoButton", "NO", Palette::Green, 30, on(&CanvasMainMenu::ExitNoBtn)},
                   });
    exit.root.SetActive(false);
    return {&exit.root, answers[1]};
}
