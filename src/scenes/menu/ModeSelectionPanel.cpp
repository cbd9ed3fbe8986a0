#include "scenes/menu/ModeSelectionPanel.h"

#include <string>

#include "core/SavedKeys.h"
#include "menu/CanvasMainMenu.h"
#include "menu/CourtChoice.h"
#include "menu/LevelSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// The gold frame round the chosen court's button and its "CHOSEN" tag; made before the button,
// so it is drawn behind it. CourtChoice shows it on the chosen court only.
SceneObject& ChosenMark(SceneObject& card, const std::string& court, float x) {
    SceneObject& mark = UiKit::Box(card, court + "Chosen", {x - 6, 84, 220, 262});
    UiKit::Paint(mark, Palette::Gold, false);
    SceneObject& tag = UiKit::Box(mark, court + "ChosenTag", {50, -22, 120, 28});
    UiKit::Paint(tag, Palette::Gold, false);
    UiKit::Label(tag, court + "ChosenText", {0, 0, 120, 28}, "CHOSEN", 18, Palette::Ink, UiKit::Bold);
    return mark;
}

// A court's big button: the court's picture over its name.
Button& CourtButton(SceneObject& card, const std::string& court, const std::string& caption, float x,
                    glm::vec4 colour, const char* picture) {
    Button& b = UiKit::MakeButton(card, court + "Button", {x, 90, 208, 250}, "", colour);
    UiKit::Icon(b.gameObject(), court + "Picture", {44, 30, 120, 120}, picture);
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

    auto& choice = mode.root.AddComponent<CourtChoice>();
    choice.outdoorMark = &ChosenMark(mode.card, "Outdoor", 24);
    choice.indoorMark = &ChosenMark(mode.card, "Indoor", 248);
    choice.menu = &menu;
    Button& outdoor =
        CourtButton(mode.card, "Outdoor", "OUTDOOR", 24, Palette::Green, IconArt::kOutdoorCourt);
    UiKit::OnClick(
        outdoor,
        [l] {
            if (l) l->outDoorenv();
        },
        Sound::First);
    UiKit::Label(outdoor.gameObject(), "OutdoorPrice", {0, 204, 208, 34}, "FREE", 24, Palette::White,
                 UiKit::Bold);

    // The indoor court takes its fee on every paid press; the button can be pressed while the
    // balance covers it. A press stores the choice only once it is paid.
    Button& indoor = CourtButton(mode.card, "Indoor", "INDOOR", 248, Palette::Blue, IconArt::kIndoorCourt);
    UiKit::OnClick(
        indoor,
        [l, m] {
            if (!m) return;
            m->buy();
            if (CourtChoice::LastPressed() == Court::Indoor && l) l->inDoorenv();
            m->checkPrice();
        },
        Sound::First);
    // What a press takes: under the cash note while the balance covers it, else under a lock.
    const std::string fee = CourtChoice::IndoorFee();
    SceneObject& priceTag = UiKit::Box(indoor.gameObject(), "IndoorPriceTag", {0, 200, 208, 42});
    UiKit::Icon(priceTag, "IndoorPriceIcon", {8, 7, 30, 30}, IconArt::kCash);
    UiKit::Label(priceTag, "IndoorPrice", {42, 4, 164, 34}, fee, 18, Palette::Gold, UiKit::Bold,
                 TextAnchor::MiddleLeft);
    SceneObject& shortTag = UiKit::Box(indoor.gameObject(), "IndoorShortTag", {0, 200, 208, 42});
    UiKit::Icon(shortTag, "IndoorLock", {140, -176, 48, 48}, IconArt::kLock);
    UiKit::Icon(shortTag, "IndoorShortIcon", {8, 7, 30, 30}, IconArt::kCash);
    UiKit::Label(shortTag, "IndoorShort", {42, 4, 164, 34}, fee, 18, Palette::Gold, UiKit::Bold,
                 TextAnchor::MiddleLeft);
    // The balance a press pays from, on the card itself (the top bar is dimmed behind it).
    SceneObject& wallet = UiKit::Box(mode.card, "ModeCash", {150, 354, 180, 32});
    UiKit::Paint(wallet, Palette::Shade, false);
    UiKit::Icon(wallet, "ModeCashIcon", {10, 1, 30, 30}, IconArt::kCash);
    choice.balance = &UiKit::Label(wallet, "ModeCashText", {46, 0, 126, 32}, "0", 22, Palette::White,
                                   UiKit::Bold, TextAnchor::MiddleLeft);
    choice.indoor = &indoor;
    choice.indoorPrice = &priceTag;
    choice.indoorShort = &shortTag;

    Button& career =
        UiKit::MakeButton(mode.card, "CareerButton", {90, 394, 300, 80}, "CAREER", Palette::Orange, 36);
    UiKit::OnClick(career, UiKit::Call(menu, &CanvasMainMenu::CarrerBtn), Sound::ByHandler);
    Button& customize = UiKit::MakeButton(mode.card, "ModeCustomizeButton", {90, 486, 300, 64}, "CUSTOMIZE",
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
    return {&mode.root, &outdoor.gameObject(), &indoor.gameObject(), back};
}
