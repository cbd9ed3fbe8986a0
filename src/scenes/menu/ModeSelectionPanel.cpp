#include "scenes/menu/ModeSelectionPanel.h"

#include <string>

#include "menu/CanvasMainMenu.h"
#include "menu/LevelSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "rewards/Daily.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// A court's big button: the ball picture over the court's name.
Button& CourtButton(SceneObject& card, const std::string& court, const std::string& caption, float x,
                    glm::vec4 colour) {
    Button& b = UiKit::MakeButton(card, court + "Button", {x, 90, 208, 250}, "", colour);
    UiKit::Icon(b.gameObject(), court + "Ball", {44, 30, 120, 120}, IconArt::kBall);
    UiKit::Label(b.gameObject(), court + "Name", {0, 164, 208, 40}, caption, 28, Palette::White, UiKit::Bold);
    return b;
}
}  // namespace

ModeSelectionPanel ModeSelectionPanel::Build(SceneObject& canvas, CanvasMainMenu& menu,
                                             LevelSelection& levels) {
    using Sound = UiKit::ClickSound;
    const UiKit::Dialog mode =
        UiKit::MakeDialog(canvas, "ModeSelection", {30, 150, 480, 660}, "CHOOSE A COURT");
    const Ref<LevelSelection> l(levels);
    const Ref<CanvasMainMenu> m(menu);

    Button& outdoor = CourtButton(mode.card, "Outdoor", "OUTDOOR", 24, Palette::Green);
    UiKit::OnClick(
        outdoor,
        [l] {
            if (l) l->outDoorenv();
        },
        Sound::First);
    UiKit::Label(outdoor.gameObject(), "OutdoorPrice", {0, 204, 208, 34}, "FREE", 24, Palette::White,
                 UiKit::Bold);

    // The indoor court costs 100 cash a visit; the button can be pressed while the balance covers it.
    Button& indoor = CourtButton(mode.card, "Indoor", "INDOOR", 248, Palette::Blue);
    UiKit::OnClick(
        indoor,
        [l, m] {
            if (!m) return;
            m->buy();
            if (Prefs::GetInt("InDoorBtn") == 1 && l) l->inDoorenv();
            m->checkPrice();
        },
        Sound::First);
    UiKit::Icon(indoor.gameObject(), "IndoorPriceIcon", {54, 202, 38, 38}, IconArt::kCash);
    UiKit::Label(indoor.gameObject(), "IndoorPrice", {96, 204, 80, 34},
                 std::to_string(CanvasMainMenu::kIndoorPrice), 24, Palette::Gold, UiKit::Bold,
                 TextAnchor::MiddleLeft);

    Button& career =
        UiKit::MakeButton(mode.card, "CareerButton", {90, 370, 300, 90}, "CAREER", Palette::Orange, 36);
    UiKit::OnClick(career, UiKit::Call(menu, &CanvasMainMenu::CarrerBtn), Sound::ByHandler);
    Button& customize = UiKit::MakeButton(mode.card, "ModeCustomizeButton", {90, 480, 300, 64}, "CUSTOMIZE",
                                          Palette::Blue, 24);
    UiKit::OnClick(customize, UiKit::Call(menu, &CanvasMainMenu::ModeSelctionToCustomize), Sound::ByHandler);
    Button& back =
        UiKit::MakeButton(mode.card, "ModeBackButton", {90, 564, 300, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(
        back,
        [m] {
            if (!m) return;
            m->ClosePanel(*m->modeSelection);
            SetActive(m->mainMenu, true);
            if (Daily* daily = Daily::instance.Get()) SetActive(daily->MenuPlayer, true);
        },
        Sound::ByHandler);
    UiKit::WithIcon(back, IconArt::kHome, 52);
    mode.root.SetActive(false);
    return {&mode.root, &outdoor.gameObject(), &indoor.gameObject()};
}
