#include "scenes/menu/BagPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "menu/BagAnimation.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// The bag itself: it shakes as it is unzipped, then opens the panel's prizes.
SceneObject& Bag(SceneObject& card, BagAnimation& bagAnimation) {
    SceneObject& bag = UiKit::Box(card, "Bag", {130, 120, 200, 240});
    UiKit::Paint(bag, Palette::Leather, false);
    UiKit::Label(bag, "BagStrap", {0, 20, 200, 40}, "~~~~", 30, Palette::Strap, UiKit::Bold);
    UiKit::Label(bag, "BagLabel", {0, 110, 200, 40}, "PRIZES", 28, Palette::Gold, UiKit::Bold);
    auto& animator = bag.AddComponent<Animator>();
    animator.SetEnabled(false);
    animator.AddClip(std::make_unique<ProceduralClip>([](Animator& a, float t) {
        const float shake = t < 0.6f ? std::sin(t * 40.f) * 6.f * (1.f - t / 0.6f) : 0.f;
        a.transform().SetLocalEulerAngles({0.f, 0.f, shake});
    }));
    animator.AddEvent("", 0.6f).AddListener(bagAnimation, &BagAnimation::playCardAnim);
    return bag;
}

// A prize button with the cash picture, popping in once the bag has opened.
Button& Prize(SceneObject& card, const UiKit::ButtonSpec& spec, float x) {
    Button& prize =
        UiKit::MakeButton(card, spec.name, {x, 460, 190, 70}, spec.caption, spec.colour, spec.fontSize);
    UiKit::OnClick(prize, spec.onClick, spec.sound);
    UiKit::WithIcon(prize, IconArt::kCash, 44);
    UiKit::PopIn(prize.gameObject(), 0.35f);
    return prize;
}
}  // namespace

BagPanel BagPanel::Build(SceneObject& canvas, CanvasMainMenu& menu, BagAnimation& bagAnimation) {
    BagPanel made;
    const UiKit::Dialog dialog = UiKit::MakeDialog(canvas, "BagPanel", {40, 180, 460, 620}, "YOUR BAG");
    SceneObject& panel = dialog.root;
    made.panel = &panel;
    // The panel's glow comes up once the bag has opened, and hands over to the two prizes.
    auto& panelAnimator = panel.AddComponent<Animator>();
    panelAnimator.SetEnabled(false);
    Image& glow = UiKit::Paint(UiKit::Box(dialog.card, "BagGlow", {80, 90, 300, 300}), Palette::Glow, false);
    panelAnimator.AddClip(std::make_unique<ProceduralClip>([g = Ref<Image>(glow)](Animator&, float t) {
        if (g) g->color.a = 0.35f * std::clamp(t / 0.4f, 0.f, 1.f);
    }));
    panelAnimator.AddEvent("", 0.4f).AddListener(bagAnimation, &BagAnimation::EnableCardsAnimator);

    SceneObject& bag = Bag(dialog.card, bagAnimation);
    made.bag = &bag;
    panel.SetActive(false);
    bag.SetActive(false);

    Button& open =
        UiKit::MakeButton(dialog.card, "OpenBagButton", {130, 380, 200, 64}, "OPEN", Palette::Orange, 28);
    UiKit::OnClick(open, UiKit::Call(bagAnimation, &BagAnimation::PlayBagAnimaiton),
                   UiKit::ClickSound::ByHandler);
    made.rewardButton = &Prize(dialog.card,
                               {"BagRewardButton", "+200 AD", Palette::Green, 22,
                                UiKit::Call(menu, &CanvasMainMenu::rewardAds)},
                               30)
                             .gameObject();
    made.cashButton = &Prize(dialog.card,
                             {"BagCashButton", "+50", Palette::Blue, 24,
                              [m = Ref<CanvasMainMenu>(menu)] {
                                  if (m) m->GiveCashReward(50);
                              }},
                             240)
                           .gameObject();
    Button& close = UiKit::MakeButton(dialog.card, "BagCloseButton", {392, 10, 60, 60}, "", Palette::Clear);
    UiKit::OnClick(close, UiKit::Call(menu, &CanvasMainMenu::CloseBag), UiKit::ClickSound::ByHandler);
    UiKit::PictureFace(close, "BagClose", IconArt::kClose);
    return made;
}
