/*
 * Builds the menu's first screen and binds its buttons. Nearly every press goes straight to a
 * method of the menu passed to Build; the daily reward goes through a free function that looks up
 * the Daily instance. Build doesn't hide the panel, and it returns the panel together with the
 * exit button for the back key.
 */
#include "scenes/menu/MainButtonsPanel.h"

#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "rewards/Daily.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// Hides the player on show and brings up the seven-day reward panel.
void OpenDailyReward() {
    // The instance is looked up at the press, not when the panel is built; with none, the press
    // changes nothing.
    if (Daily* daily = Daily::instance.Get()) {
        SetActive(daily->MenuPlayer, false);
        SetActive(daily->dailyBonusUIObject, true);
    }
}
}  // namespace

MainButtonsPanel MainButtonsPanel::Build(SceneObject& canvas, CanvasMainMenu& menu) {
    using Sound = UiKit::ClickSound;
    // Captures the menu by reference, which is fine because it is called only while Build runs.
    auto on = [&menu](void (CanvasMainMenu::*method)()) { return UiKit::Call(menu, method); };

    SceneObject& main = UiKit::Fill(canvas, "MainMenu");
    UiKit::Label(main, "GameTitle", {0, 170, 540, 60}, "HOOPSHOT", 48, Palette::Orange, UiKit::Bold);
    // The left side mirrors this button (x 12..144) for what is still to come.
    Button& freeCash =
        UiKit::MakeButton(main, "FreeCashButton", {396, 244, 132, 56}, "+200", Palette::Green, 22);
    UiKit::OnClick(freeCash, on(&CanvasMainMenu::rewardAds), Sound::ByHandler);
    UiKit::WithIcon(freeCash, IconArt::kCash, 40);
    // PLAY stands out from the orange podium behind it: green in a white rim, with the play sign.
    UiKit::Paint(UiKit::Box(main, "PlayRim", {113, 629, 314, 106}), Palette::White, false);
    // The rim reaches 7 past the button on every side (120 - 7 = 113, 300 + 14 = 314) and is made
    // first, so the button is drawn over it.
    Button& play = UiKit::MakeButton(main, "PlayButton", {120, 636, 300, 92}, "PLAY", Palette::Green, 44);
    UiKit::OnClick(play, on(&CanvasMainMenu::CustomToMode), Sound::ByHandler);
    UiKit::WithIcon(play, IconArt::kPlay, 68);

    // DAILY names its click sound because its handler plays none itself.
    UiKit::Row(main, {14, 748, 118, 84}, 10,
               {
                   {"CustomizeButton", "SHOP", Palette::Blue, 22, on(&CanvasMainMenu::customBtn)},
                   {"DailyRewardButton", "DAILY", Palette::Blue, 22, OpenDailyReward, Sound::First},
                   {"SpinWheelButton", "SPIN", Palette::Blue, 22, on(&CanvasMainMenu::SpinWheel)},
                   {"BagButton", "BAG", Palette::Blue, 22, on(&CanvasMainMenu::OpenBag)},
               });
    const std::vector<Ref<Button>> bottom =
        UiKit::Row(main, {14, 850, 96, 64}, 9,
                   {
                       {"SettingsButton", "SETTINGS", Palette::Grey, 16, on(&CanvasMainMenu::settingbtn)},
                       {"RateUsButton", "RATE", Palette::Grey, 20, on(&CanvasMainMenu::RateUs)},
                       {"MoreGamesButton", "MORE", Palette::Grey, 20, on(&CanvasMainMenu::MoreGames)},
                       {"PrivacyButton", "PRIVACY", Palette::Grey, 17, on(&CanvasMainMenu::privacy)},
                       {"ExitButton", "EXIT", Palette::Red, 20, on(&CanvasMainMenu::ExitPanel)},
                   });
    // EXIT must stay last in the lower row: back() picks it by position, so a button added after
    // it would become the back key's.
    return {&main, bottom.back()};
}
