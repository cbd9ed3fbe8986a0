/*
 * Builds the bag dialog hidden and wires its opening as a chain of two animators that start
 * disabled. OPEN calls BagAnimation, the bag's clip calls it again when the bag opens, and the
 * panel's clip calls it once more when the light is fully up. Nothing here enables either
 * animator, so the stages depend on those three calls. The prize and close buttons go to the menu
 * instead.
 */
#include "scenes/menu/BagPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "menu/BagAnimation.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/BagArt.h"
#include "scenes/art/IconArt.h"

namespace {
// When the bag, shaken by its zip, opens, in seconds of its animation.
constexpr float kOpensAt = 0.6f;

// The bag: OPEN goes as soon as it starts; it shakes as it is unzipped, then shows its open
// picture with a little bounce and hands over to the panel's animation.
SceneObject& Bag(SceneObject& card, BagAnimation& bagAnimation, SceneObject& open) {
    SceneObject& bag = UiKit::Box(card, "Bag", {70, 100, 320, 280});
    Image& picture = UiKit::Paint(bag, Palette::White, false);
    auto closed = Sprite::Generated("Bag", BagArt::kClosed);
    auto opened = Sprite::Generated("BagOpen", BagArt::kOpen);
    picture.sprite = closed;
    auto& animator = bag.AddComponent<Animator>();
    // Left running, the clip would hide OPEN on its first frame, before the player has pressed it.
    animator.SetEnabled(false);
    animator.keepStateOnDisable = true;
    animator.AddClip(std::make_unique<ProceduralClip>(
        [image = Ref<Image>(picture), button = Ref<SceneObject>(open), closed, opened](Animator& a, float t) {
            SetActive(button, false);
            // The swing fades from 6 degrees to none at kOpensAt, so the bag is upright when its
            // picture changes. At t = 0.3 the limit is 6 x 0.5 = 3 degrees.
            const float shake = t < kOpensAt ? std::sin(t * 40.f) * 6.f * (1.f - t / kOpensAt) : 0.f;
            a.transform().SetLocalEulerAngles({0.f, 0.f, shake});
            // k runs from 0 to 1 between 0.6 s and 0.85 s. Half a sine over it takes the scale
            // from 1 up to 1.08 at 0.725 s and back to 1, so no stretch is left.
            const float k = std::clamp((t - kOpensAt) / 0.25f, 0.f, 1.f);
            const float bounce = 1.f + 0.08f * std::sin(k * 3.14159f);
            a.transform().localScale = {bounce, bounce, 1.f};
            if (image) image->sprite = t < kOpensAt ? closed : opened;
        }));
    animator.AddEvent("", kOpensAt).AddListener(bagAnimation, &BagAnimation::playCardAnim);
    return bag;
}
}  // namespace

BagPanel BagPanel::Build(SceneObject& canvas, CanvasMainMenu& menu, BagAnimation& bagAnimation) {
    // Comes first because the sprites and the glow below are asked for by BagArt's names.
    BagArt::RegisterAll();
    BagPanel made;
    const UiKit::Dialog dialog = UiKit::MakeDialog(canvas, "BagPanel", {40, 180, 460, 620}, "YOUR BAG");
    SceneObject& panel = dialog.root;
    made.panel = &panel;
    // The light behind the bag comes up once it has opened, and hands over to the prize.
    Image& glow = UiKit::Icon(dialog.card, "BagGlow", {10, 60, 440, 385}, BagArt::kGlow);
    // Only alpha is animated: the clip takes it from 0 to 1 over 0.4 s, the moment its event
    // fires. Change the two times together.
    glow.color.a = 0.f;
    auto& panelAnimator = panel.AddComponent<Animator>();
    panelAnimator.SetEnabled(false);
    panelAnimator.keepStateOnDisable = true;
    panelAnimator.AddClip(std::make_unique<ProceduralClip>([g = Ref<Image>(glow)](Animator&, float t) {
        if (g) g->color.a = std::clamp(t / 0.4f, 0.f, 1.f);
    }));
    panelAnimator.AddEvent("", 0.4f).AddListener(bagAnimation, &BagAnimation::EnableCardsAnimator);

    // Made before the bag, whose clip keeps a reference to this button in order to hide it.
    Button& open =
        UiKit::MakeButton(dialog.card, "OpenBagButton", {110, 420, 240, 84}, "OPEN", Palette::Orange, 36);
    UiKit::OnClick(open, UiKit::Call(bagAnimation, &BagAnimation::PlayBagAnimaiton),
                   UiKit::ClickSound::ByHandler);
    SceneObject& bag = Bag(dialog.card, bagAnimation, open.gameObject());
    made.bag = &bag;
    panel.SetActive(false);
    // The bag has its own active flag, so showing the panel alone does not show it; that is why it
    // is handed out in `made`.
    bag.SetActive(false);

    // The prize: its tag, and the ad that pays it.
    const std::string prize = "+" + std::to_string(CanvasMainMenu::kRewardedAdCash);
    // The tag (y 392..456) and the cash button (476..560) both overlap OPEN (420..504), so OPEN
    // must be gone before they show.
    Button& tag =
        UiKit::MakeButton(dialog.card, "BagRewardButton", {130, 392, 200, 64}, "", Palette::CardLight);
    UiKit::OnClick(tag, UiKit::Call(menu, &CanvasMainMenu::rewardAds), UiKit::ClickSound::ByHandler);
    UiKit::Icon(tag.gameObject(), "BagPrizeIcon", {16, 8, 64, 48}, IconArt::kCash);
    UiKit::Label(tag.gameObject(), "BagPrize", {84, 0, 108, 64}, prize, 36, Palette::Gold, UiKit::Bold,
                 TextAnchor::MiddleLeft);
    UiKit::PopIn(tag.gameObject(), 0.35f).keepStateOnDisable = true;
    made.rewardButton = &tag.gameObject();
    Button& cash =
        UiKit::MakeButton(dialog.card, "BagCashButton", {90, 476, 280, 84}, "WATCH AD", Palette::Green, 30);
    UiKit::OnClick(cash, UiKit::Call(menu, &CanvasMainMenu::rewardAds), UiKit::ClickSound::ByHandler);
    UiKit::WithIcon(cash, IconArt::kPlay, 60);
    UiKit::PopIn(cash.gameObject(), 0.35f).keepStateOnDisable = true;
    made.cashButton = &cash.gameObject();

    Button& close = UiKit::MakeButton(dialog.card, "BagCloseButton", {392, 10, 60, 60}, "", Palette::Clear);
    UiKit::OnClick(close, UiKit::Call(menu, &CanvasMainMenu::CloseBag), UiKit::ClickSound::ByHandler);
    UiKit::PictureFace(close, "BagClose", IconArt::kClose);
    made.close = close;
    return made;
}
