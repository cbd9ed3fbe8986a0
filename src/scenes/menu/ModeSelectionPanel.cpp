#include "scenes/menu/ModeSelectionPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "menu/CanvasMainMenu.h"
#include "menu/CourtChoice.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// The courts' buttons share the card's width: 24 from its edges, 16 apart (208 wide for two).
constexpr float kCardWidth = 480.f, kMargin = 24.f, kGap = 16.f;
constexpr float kButtonWidth =
    (kCardWidth - 2.f * kMargin - kGap * static_cast<float>(CourtChoice::kCourts.size() - 1)) /
    static_cast<float>(CourtChoice::kCourts.size());

// The gold frame round the chosen court's button and its "CHOSEN" tag; made before the button,
// so it is drawn behind it. CourtChoice shows it on the chosen court only.
SceneObject& ChosenMark(SceneObject& card, const std::string& court, float x) {
    SceneObject& mark = UiKit::Box(card, court + "Chosen", {x - 6, 84, kButtonWidth + 12, 262});
    UiKit::Paint(mark, Palette::Gold, false);
    SceneObject& tag = UiKit::Box(mark, court + "ChosenTag", {(kButtonWidth + 12 - 120) / 2, -22, 120, 28});
    UiKit::Paint(tag, Palette::Gold, false);
    UiKit::Label(tag, court + "ChosenText", {0, 0, 120, 28}, "CHOSEN", 18, Palette::Ink, UiKit::Bold);
    return mark;
}

// A court's big button: the court's picture over its name. Free courts are green, the others blue.
Button& CourtButton(SceneObject& card, const CourtChoice::ModeButton& face, float x) {
    const std::string court = face.object;
    Button& b = UiKit::MakeButton(card, court + "Button", {x, 90, kButtonWidth, 250}, "",
                                  face.fee == 0 ? Palette::Green : Palette::Blue);
    UiKit::Icon(b.gameObject(), court + "Picture", {(kButtonWidth - 120) / 2, 30, 120, 120}, face.picture);
    UiKit::Label(b.gameObject(), court + "Name", {0, 164, kButtonWidth, 40}, face.caption, 28, Palette::White,
                 UiKit::Bold);
    return b;
}

// What a press of a court with a fee takes: under the cash note while the balance covers it, else
// under a lock.
void FeeLines(Button& button, const CourtChoice::Row& row, CourtChoice::Marks& marks) {
    const std::string court = row.button.object;
    const std::string fee = CourtChoice::FeeLabel(row.court);
    SceneObject& priceTag = UiKit::Box(button.gameObject(), court + "PriceTag", {0, 200, kButtonWidth, 42});
    UiKit::Icon(priceTag, court + "PriceIcon", {8, 7, 30, 30}, IconArt::kCash);
    UiKit::Label(priceTag, court + "Price", {42, 4, kButtonWidth - 44, 34}, fee, 18, Palette::Gold,
                 UiKit::Bold, TextAnchor::MiddleLeft);
    SceneObject& shortTag = UiKit::Box(button.gameObject(), court + "ShortTag", {0, 200, kButtonWidth, 42});
    UiKit::Icon(shortTag, court + "Lock", {kButtonWidth - 68, -176, 48, 48}, IconArt::kLock);
    UiKit::Icon(shortTag, court + "ShortIcon", {8, 7, 30, 30}, IconArt::kCash);
    UiKit::Label(shortTag, court + "Short", {42, 4, kButtonWidth - 44, 34}, fee, 18, Palette::Gold,
                 UiKit::Bold, TextAnchor::MiddleLeft);
    marks.button = &button;
    marks.price = &priceTag;
    marks.shortOf = &shortTag;
}

// The courts' rows from the left.
std::vector<size_t> FromTheLeft() {
    std::vector<size_t> rows(CourtChoice::kCourts.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    std::sort(rows.begin(), rows.end(), [](size_t a, size_t b) {
        return CourtChoice::kCourts[a].button.place < CourtChoice::kCourts[b].button.place;
    });
    return rows;
}

float LeftOf(const CourtChoice::Row& row) {
    return kMargin + (kButtonWidth + kGap) * static_cast<float>(row.button.place);
}
}  // namespace

ModeSelectionPanel ModeSelectionPanel::Build(SceneObject& canvas, CanvasMainMenu& menu) {
    using Sound = UiKit::ClickSound;
    const UiKit::Dialog mode =
        UiKit::MakeDialog(canvas, "ModeSelection", {30, 150, 480, 660}, "CHOOSE A COURT");
    const Ref<CanvasMainMenu> m(menu);

    auto& choice = mode.root.AddComponent<CourtChoice>();
    const Ref<CourtChoice> shown(choice);
    const std::vector<size_t> rows = FromTheLeft();
    for (size_t i : rows) {
        const CourtChoice::Row& row = CourtChoice::kCourts[i];
        choice.courts[i].chosen = &ChosenMark(mode.card, row.button.object, LeftOf(row));
    }
    ModeSelectionPanel made;
    made.panel = &mode.root;
    for (size_t i : rows) {
        const CourtChoice::Row& row = CourtChoice::kCourts[i];
        Button& button = CourtButton(mode.card, row.button, LeftOf(row));
        made.courts[i] = &button.gameObject();
        const Court court = row.court;
        if (row.button.fee == 0) {
            UiKit::OnClick(
                button, [court] { CourtChoice::Store(court); }, Sound::First);
            UiKit::Label(button.gameObject(), std::string(row.button.object) + "Price",
                         {0, 204, kButtonWidth, 34}, "FREE", 24, Palette::White, UiKit::Bold);
            continue;
        }
        // A court with a fee takes it on every paid press; the button can be pressed while the
        // balance covers it. A press stores the choice only once it is paid.
        UiKit::OnClick(
            button,
            [m, shown, court] {
                if (!m) return;
                m->BuyCourt(court);
                if (CourtChoice::LastPressed() == court) CourtChoice::Store(court);
                if (CourtChoice* c = shown.Get()) c->CheckPrices();
            },
            Sound::First);
        FeeLines(button, row, choice.courts[i]);
    }
    // The balance a press pays from, on the card itself (the top bar is dimmed behind it).
    SceneObject& wallet = UiKit::Box(mode.card, "ModeCash", {150, 354, 180, 32});
    UiKit::Paint(wallet, Palette::Shade, false);
    UiKit::Icon(wallet, "ModeCashIcon", {10, 1, 30, 30}, IconArt::kCash);
    choice.balance = &UiKit::Label(wallet, "ModeCashText", {46, 0, 126, 32}, "0", 22, Palette::White,
                                   UiKit::Bold, TextAnchor::MiddleLeft);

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
    made.back = back;
    return made;
}
