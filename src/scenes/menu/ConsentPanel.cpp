/*
 * Puts the consent question on a canvas of its own and creates the Consent behaviour that handles
 * all three buttons. The result carries the dialog's root and that behaviour, so the caller can
 * finish the wiring.
 */
#include "scenes/menu/ConsentPanel.h"

#include "ads/Consent.h"
#include "menu/MenuLinks.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

ConsentPanel ConsentPanel::Build(Scene& s, const MenuLinks& links) {
    SceneObject& canvas = UiKit::MakeCanvas(s, "ConsentCanvas", 100).gameObject();
    const UiKit::Dialog dialog =
        UiKit::MakeDialog(canvas, "ConsentDialog", {30, 240, 480, 480}, "BEFORE YOU PLAY");
    UiKit::Label(
        dialog.card, "ConsentText", {30, 80, 420, 150},
        "We and our partners use data from your device to show ads that may interest you and to improve "
        "Hoopshot. Do you agree?",
        22);
    // The behaviour lives on a separate scene object, not inside the dialog, so hiding the dialog
    // does not switch it off.
    auto& consent = s.CreateObject("Consent").AddComponent<Consent>();
    Button& privacy = UiKit::MakeButton(dialog.card, "ConsentPrivacyButton", {90, 246, 300, 56},
                                        "PRIVACY POLICY", Palette::Blue, 22);
    UiKit::OnClick(
        privacy,
        [c = Ref<Consent>(consent), address = links.privacy] {
            // The address was captured when the button was built, so a press does not read `links`
            // again.
            if (c) c->Link(address);
        },
        UiKit::ClickSound::ByHandler);
    UiKit::Row(dialog.card, {40, 350, 180, 80}, 40,
               {
                   {"ConsentYesButton", "YES", Palette::Green, 32, UiKit::Call(consent, &Consent::Yes)},
                   {"ConsentNoButton", "NO", Palette::Grey, 32, UiKit::Call(consent, &Consent::No)},
               });
    return {&dialog.root, &consent};
}
