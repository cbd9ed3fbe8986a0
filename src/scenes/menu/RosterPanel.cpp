/*
 * Builds the roster screen and hands its widgets to a CharacterSelection component, which then
 * drives them. Build pairs each shop character with its model from the stage, lays out the
 * buttons, price badge and cash dialogue, and stores references to them in the carousel's fields.
 * The handlers bound here only step, go back or close the dialogue. ShopRoutes later adds the
 * handlers on BACK and NEXT that leave the screen, using the references returned in RosterPanel.
 */
#include "scenes/menu/RosterPanel.h"

#include "customization/CharacterSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ShopContent.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/ShopWidgets.h"

RosterPanel RosterPanel::Build(SceneObject& canvas, const ShopContent& shop, const ShopStage& models) {
    RosterPanel refs;
    SceneObject& panel = ShopWidgets::Screen(canvas, "CharacterSelection");
    refs.panel = panel;
    auto& c = panel.AddComponent<CharacterSelection>();
    refs.carousel = c;
    // Entry i joins the price of shop character i to model i of the stage, so `models` must hold
    // at least as many characters as the shop, in the same order. ShopStage::Build makes them that
    // way.
    for (size_t i = 0; i < shop.characters.size(); ++i) {
        Character ch;
        ch.model = models.characters[i].root;
        ch.price = shop.characters[i].price;
        c.characters.push_back(ch);
    }
    c.characterTransform = models.spot;
    c.characterselection = panel;
    ShopWidgets::Title(panel, "RosterTitle", "ROSTER");
    UiKit::Label(panel, "RosterHint", {0, 720, 540, 32}, "Step through the team, buy and pick your star", 20,
                 Palette::PaleBlue);

    CharacterCarousel& carousel = c;
    Button& left = UiKit::MakeButton(panel, "RosterLeft", {14, 360, 70, 90}, "<", Palette::CardLight, 40);
    Button& right = UiKit::MakeButton(panel, "RosterRight", {456, 360, 70, 90}, ">", Palette::CardLight, 40);
    UiKit::OnClick(left, UiKit::Call(carousel, &CharacterCarousel::ToggleLeft), UiKit::ClickSound::ByHandler);
    UiKit::OnClick(right, UiKit::Call(carousel, &CharacterCarousel::ToggleRight),
                   UiKit::ClickSound::ByHandler);
    // Nothing lies left of the first character. ShopRoutes works out both step buttons again from
    // the shown index each time the roster is opened.
    left.interactable = false;
    c.toogleleft = left;
    c.toogleright = right;

    c.Pricetext = ShopWidgets::PriceBadge(panel, "RosterPrice", {40, 640, 150, 56});
    // The carousel's set-up registers BuyCharacters, Selected and OnNext on these.
    c.purchase = UiKit::MakeButton(panel, "RosterBuy", {210, 640, 150, 56}, "BUY", Palette::Green, 24);
    // Takes the same rectangle as RosterBuy, so the two are alternatives in one place. It is made
    // with an empty caption and given its own label, because the carousel needs a reference to
    // that text.
    Button& select = UiKit::MakeButton(panel, "RosterSelect", {210, 640, 150, 56}, "", Palette::Blue);
    c.selectedtext = UiKit::Label(select.gameObject(), "Caption", {0, 0, 150, 56}, "SELECT", 22,
                                  Palette::White, UiKit::Bold);
    c.next_btn = select;
    c.selected = select;
    Button& next = UiKit::MakeButton(panel, "RosterNext", {380, 872, 140, 64}, "NEXT", Palette::Orange, 26);
    c.Next = next;
    refs.next = next;
    Button& back = UiKit::MakeButton(panel, "RosterBack", {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(back, UiKit::Call(carousel, &CharacterCarousel::back), UiKit::ClickSound::First);
    refs.back = back;

    const ShopWidgets::CashDialog dialog = ShopWidgets::NotEnoughCash(
        panel, "RosterNotEnoughCash", "RosterCashOkButton", "Win a few more rounds to sign them");
    // The carousel hid the model with the dialogue; OK shows it again.
    UiKit::OnClick(
        dialog.ok,
        [d = Ref<SceneObject>(dialog.root), ref = Ref<CharacterSelection>(c)] {
            // The handler keeps Refs rather than plain references and tests the carousel before
            // calling it.
            SetActive(d, false);
            if (ref) ref->OK();
        },
        UiKit::ClickSound::First);
    c.ENOUGHCASHPANEL = dialog.root;
    refs.cashOk = dialog.ok;
    return refs;
}
