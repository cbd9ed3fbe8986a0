#include "scenes/menu/DailyRewardPanel.h"

#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/CashCountUp.h"
#include "rewards/RewardConfetti.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/sound/ImpactSynth.h"

namespace {
// One face of day n's tile, `w` wide: the day, the prize of `cash` (a stack of notes, more for
// the big seventh day) and a mark: a picture when `markPicture` is given, else the word `mark`.
SceneObject& DayFace(SceneObject& tile, int n, int cash, float w, const std::string& name, glm::vec4 colour,
                     const std::string& mark, const char* markPicture) {
    SceneObject& f = UiKit::Box(tile, name, {0, 0, w, 180});
    UiKit::Paint(f, colour, false);
    UiKit::Label(f, "DayName", {0, 6, w, 30}, "DAY " + std::to_string(n), 22, Palette::White, UiKit::Bold);
    const int notes = n == 7 ? 3 : 1;
    for (int k = 0; k < notes; ++k)
        UiKit::Icon(f, "DayCashIcon" + std::to_string(k),
                    {w / 2 - 26 + (k - (notes - 1) / 2.f) * 60, 38, 52, 52}, IconArt::kCash);
    UiKit::Label(f, "DayCash", {0, 90, w, 36}, std::to_string(cash), 28, Palette::White, UiKit::Bold);
    if (markPicture)
        UiKit::Icon(f, "DayMark", {w / 2 - 20, 130, 40, 40}, markPicture);
    else
        UiKit::Label(f, "DayMark", {0, 128, w, 44}, mark, 24, Palette::White, UiKit::Bold);
    return f;
}

// The balance in the card, counting each claim in (CashCountUp).
CashCountUp& Balance(SceneObject& card) {
    SceneObject& pill = UiKit::Box(card, "DailyCash", {160, 510, 180, 42});
    UiKit::Paint(pill, Palette::Shade, false);
    UiKit::Icon(pill, "DailyCashIcon", {8, 3, 48, 36}, IconArt::kCash);
    auto& counter = pill.AddComponent<CashCountUp>();
    counter.label = &UiKit::Label(pill, "DailyCashText", {62, 0, 110, 42}, "0", 26, Palette::White,
                                  UiKit::Bold, TextAnchor::MiddleLeft);
    counter.label->ShrinkToFit(8);
    return counter;
}

// The coin tick the menu's count-ups play (CashCountUp), on the scene's sound manager beside its
// other sources (the level's rig adds its own): silenced with the game's sound like them.
void AddCashTick(Scene& scene) {
    std::vector<SoundsManager*> found;
    scene.FindObjectsOfType<SoundsManager>(found, true);
    for (SoundsManager* sm : found) {
        if (sm->cashTick) continue;
        auto& tick = sm->gameObject().CreateChild("CashTick").AddComponent<AudioSource>();
        tick.clip = ImpactSynth::Shared().coin;
        tick.SetVolume(0.6f);
        sm->cashTick = &tick;
    }
}

// Confetti over the whole panel, the dimmed backdrop and the card included.
RewardConfetti& Confetti(SceneObject& panel) {
    SceneObject& layer = UiKit::Fill(panel, "DailyConfetti");
    auto& confetti = layer.AddComponent<RewardConfetti>();
    const glm::vec4 colours[] = {Palette::Red, Palette::Gold, Palette::Blue, Palette::Green, Palette::White};
    for (int i = 0; i < 48; ++i) {
        SceneObject& piece = UiKit::Box(layer, "Piece" + std::to_string(i), {0.f, 0.f}, {0.f, 0.f},
                                        {i % 3 == 0 ? 14.f : 10.f, i % 2 == 0 ? 18.f : 12.f});
        UiKit::Paint(piece, colours[i % 5], false);
        piece.SetActive(false);
        confetti.pieces.emplace_back(piece);
    }
    return confetti;
}
}  // namespace

DailyRewardPanel DailyRewardPanel::Build(SceneObject& canvas, Daily& daily) {
    DailyRewardPanel made;
    SceneObject& panel = UiKit::Fill(canvas, "DailyRewardPanel");
    UiKit::Paint(panel, Palette::Dim);
    made.panel = &panel;
    SceneObject& card = UiKit::Box(panel, "DailyRewardCard", {20, 130, 500, 700});
    UiKit::Paint(card, Palette::Card);
    UiKit::Label(card, "DailyRewardTitle", {0, 16, 500, 50}, "7-DAY REWARD", 36, Palette::Gold, UiKit::Bold);
    UiKit::Label(card, "DailyRewardHint", {0, 64, 500, 32}, "Come back every day for more cash", 20);
    CashCountUp& balance = Balance(card);
    made.balance = &balance;
    for (int n = 1; n <= Daily::kDays; ++n) {
        // Four tiles on the first row, three on the second; the seventh, the big prize, is wider.
        const int i = n - 1;
        const float w = n == 7 ? 228.f : 110.f;
        const float x = i < 4 ? 16 + i * 118.f : 16 + (i - 4) * 118.f;
        const float y = i < 4 ? 120.f : 320.f;
        Button& b = UiKit::MakeButton(card, "Day" + std::to_string(n), {x, y, w, 180}, "", Palette::Clear);
        b.colors.disabledColor = Palette::White;
        DailyRewardPanel::Day& day = made.days[i];
        const int cash = daily.claimCash[static_cast<size_t>(i)];
        day.button = &b;
        day.off = &DayFace(b.gameObject(), n, cash, w, "Off", Palette::Grey, "", IconArt::kLock);
        SceneObject& active =
            DayFace(b.gameObject(), n, cash, w, "Active", Palette::Orange, "CLAIM", nullptr);
        SceneObject& check = DayFace(b.gameObject(), n, cash, w, "Check", Palette::Green, "", IconArt::kStar);
        active.SetActive(false);
        check.SetActive(false);
        day.active = &active;
        day.check = &check;
    }
    Button& close =
        UiKit::MakeButton(card, "DailyCloseButton", {150, 560, 200, 72}, "CLOSE", Palette::Orange, 28);
    UiKit::OnClick(close, UiKit::Call(daily, &Daily::ChangeCamera), UiKit::ClickSound::ByHandler);
    made.close = close;
    // Last, so it is drawn over the card.
    RewardConfetti& confetti = Confetti(panel);
    made.confetti = &confetti;
    daily.confetti = &confetti;
    AddCashTick(canvas.scene());
    // A claim: the day is paid (Daily, which bursts the confetti from its tile) and the card's
    // balance counts the cash in.
    for (int n = 1; n <= Daily::kDays; ++n)
        UiKit::OnClick(
            *made.days[static_cast<size_t>(n - 1)].button,
            [claim = Ref<Daily>(daily), n, counter = Ref<CashCountUp>(balance)] {
                Daily* d = claim.Get();
                if (!d) return;
                const int before = GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash);
                d->ClaimDay(n);
                if (CashCountUp* c = counter.Get()) c->CountFrom(before);
            },
            UiKit::ClickSound::ByHandler);
    panel.SetActive(false);
    return made;
}
