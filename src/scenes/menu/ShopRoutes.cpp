#include "scenes/menu/ShopRoutes.h"

#include <functional>

#include "customization/CharacterSelection.h"
#include "customization/Customize.h"
#include "customization/MainMenuManager.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "rewards/Daily.h"
#include "scenes/UiKit.h"
#include "scenes/menu/CustomizePanel.h"
#include "scenes/menu/RosterPanel.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/SkinShopPanel.h"
#include "scenes/menu/StarPlayersPanel.h"

namespace {
// Swaps the kit screen and its character display for another screen and its models.
std::function<void()> Open(const CustomizePanel& kit, const ShopStage& kitModels, Ref<SceneObject> panel,
                           Ref<SceneObject> models, std::function<void()> prepare) {
    return [kitPanel = kit.panel, kitRoot = kitModels.root, panel, models, prepare] {
        SetActive(kitPanel, false);
        SetActive(kitRoot, false);
        SetActive(models, true);
        if (prepare) prepare();
        SetActive(panel, true);
    };
}

// Back to the kit screen from another one. Leaving a skin shop hands the menu its player back;
// on the kit screen the character display stands in for it.
std::function<void()> Leave(const CustomizePanel& kit, const ShopStage& kitModels, Ref<SceneObject> panel,
                            Ref<SceneObject> models) {
    return [kitPanel = kit.panel, kitRoot = kitModels.root, panel, models] {
        SetActive(panel, false);
        SetActive(models, false);
        SetActive(kitPanel, true);
        SetActive(kitRoot, true);
        if (Daily* daily = Daily::instance.Get()) SetActive(daily->MenuPlayer, false);
    };
}

void Bind(const Ref<Button>& button, std::function<void()> action, UiKit::ClickSound sound) {
    if (Button* b = button.Get()) UiKit::OnClick(*b, std::move(action), sound);
}

// Shows only the character the carousel stands on, with step buttons that match its place.
void ShowCarousel(CharacterCarousel& c) {
    const int n = static_cast<int>(c.characters.size());
    for (int i = 0; i < n; ++i) SetActive(c.characters[static_cast<size_t>(i)].model, i == c.shownIndex());
    if (Button* left = c.toogleleft.Get()) left->interactable = c.shownIndex() > 0;
    if (Button* right = c.toogleright.Get()) right->interactable = c.shownIndex() + 1 < n;
    c.ConfirmCharacter();
}
}  // namespace

void ShopRoutes::Wire(CanvasMainMenu& menu, const Screens& s, const Models& m) {
    using Sound = UiKit::ClickSound;
    // While the style shop is open its models are the menu's character display: the shop's
    // not-enough-cash OK shows the menu's `Characters`, which must be the models on the podium.
    Bind(s.kit.styleShop,
         Open(s.kit, m.kit, s.style.panel, m.style.root,
              [shop = s.style.shop, menuRef = Ref<CanvasMainMenu>(menu), models = m.style.root] {
                  if (menuRef) menuRef->Characters = models;
                  if (shop) ShowCarousel(*shop);
              }),
         Sound::First);
    Bind(s.kit.locker,
         Open(s.kit, m.kit, s.locker.panel, m.locker.root,
              [shop = s.locker.shop] {
                  auto* locker = dynamic_cast<Customize*>(shop.Get());
                  if (!locker) return;
                  ShowCarousel(*locker);
                  // The locker's tabs only switch lists, so its faces are drawn on the way in.
                  SkinShopPanel::RefreshLists(*locker);
                  locker->TogglePanel(1);
              }),
         Sound::First);
    Bind(s.kit.roster,
         Open(s.kit, m.kit, s.roster.panel, m.roster.root,
              [carousel = s.roster.carousel] {
                  if (!carousel) return;
                  carousel->Customization();
                  ShowCarousel(*carousel);
              }),
         Sound::First);
    Bind(s.kit.stars, Open(s.kit, m.kit, s.stars.panel, m.stars.root, {}), Sound::First);

    for (const auto& [panel, models, back, next] :
         {std::tuple{s.style.panel, m.style.root, s.style.back, s.style.next},
          std::tuple{s.locker.panel, m.locker.root, s.locker.back, s.locker.next},
          std::tuple{s.roster.panel, m.roster.root, s.roster.back, s.roster.next}}) {
        Bind(back, Leave(s.kit, m.kit, panel, models), Sound::ByHandler);
        Bind(next, Leave(s.kit, m.kit, panel, models), Sound::ByHandler);
    }
    // Out of the style shop the kit screen's models are the display again.
    for (const Ref<Button>& out : {s.style.back, s.style.next})
        Bind(
            out,
            [menuRef = Ref<CanvasMainMenu>(menu), kitModels = m.kit.root] {
                if (menuRef) menuRef->Characters = kitModels;
            },
            Sound::ByHandler);
    Bind(s.stars.back, Leave(s.kit, m.kit, s.stars.panel, m.stars.root), Sound::ByHandler);
    // START shows the court choice itself; its models go with the panel.
    Bind(
        s.stars.start, [models = m.stars.root] { SetActive(models, false); }, Sound::ByHandler);

    if (CharacterSelection* carousel = s.roster.carousel.Get()) carousel->Characters = m.kit.root;
}
