#pragma once

#include <cstdint>
#include <string>

#include "menu/CourtChoice.h"
#include "menu/MenuLinks.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class SceneObject;
class Text;

// The controller of the main menu (scene 0), on the menu canvas. At start it resets the level
// index "Levels" to 0, sets the indoor button's interactable flag from the cash balance, hides
// the privacy box once it has been dismissed ("Privacy" = 1), shows the cash, plays the menu
// music, asks for the top banner and logs "Menu_Start". Every frame it writes the cash and gold
// balances into their labels (also while the settings hold the time scale at 0). Its public
// handlers are bound to the menu's buttons: they switch panels, buy a court with a fee (the
// indoor environment for 100 cash), pay small cash rewards, open the settings (time scale 0 until closed),
// the exit dialog (with its centred banner), the outside links and the spin-wheel scene.
class CanvasMainMenu : public Behaviour {
public:
    static constexpr int32_t kIndoorPrice = CourtChoice::Of(Court::Indoor).button.fee;
    static constexpr int32_t kRewardedAdCash = 200;
    static constexpr int32_t kGiftCash = 100;

    Ref<SceneObject> ConsetBox;
    Ref<SceneObject> mainMenu;
    Ref<SceneObject> modeSelection;
    Ref<SceneObject> userInfo;
    Ref<SceneObject> levelSelection;
    Ref<SceneObject> exitPanel;
    Ref<SceneObject> settingPanel;
    Ref<SceneObject> customize;
    Ref<SceneObject> dailyReward;
    Ref<SceneObject> loading;
    Ref<SceneObject> enoughCashPanel;
    Ref<SceneObject> Characters;
    Ref<SceneObject> MenuPlayer;
    Ref<SceneObject> BagPanel;
    Ref<SceneObject> Bag;
    Ref<SceneObject> reward_Btn;
    Ref<SceneObject> cash_Btn;
    Ref<Text> Cash;
    Ref<Text> Gold;
    Ref<SceneObject> outDoorBtn;
    Ref<SceneObject> inDoorBtn;
    Ref<SceneObject> AdsBtn;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("ConsetBox", ConsetBox);
        need("mainMenu", mainMenu);
        need("modeSelection", modeSelection);
        need("levelSelection", levelSelection);
        need("exitPanel", exitPanel);
        need("settingPanel", settingPanel);
        need("customize", customize);
        need("Characters", Characters);
        need("MenuPlayer", MenuPlayer);
        need("BagPanel", BagPanel);
        need("Bag", Bag);
        need("reward_Btn", reward_Btn);
        need("cash_Btn", cash_Btn);
        need("Cash", Cash);
        need("Gold", Gold);
        need("inDoorBtn", inDoorBtn);
    }

    // The outgoing addresses (from the content's "links").
    MenuLinks links;

    static inline Ref<CanvasMainMenu> instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A paid press of `court`'s button: takes its fee while the balance covers it and records the
    // press (else records the free court's); `buy` is the indoor court's.
    void BuyCourt(Court court);
    void buy();
    void checkPrice();
    void ShowCash();
    void rewardAds();
    void UserReward();
    void Givecash();
    void GiveCashReward(int cash);
    void SpinWheel();
    void ExitPanel();
    void ExitYesBtn();
    void ExitNoBtn();
    void settingbtn();
    void settingbtnClose();
    void PolicyPanelFalse(bool toggle);
    void MoreGames();
    void privacy();
    void privacyurl();
    void RateUs();
    void Url(const std::string& url);

    void customBtn();
    void CutsomToMenu();
    void ModeSelctionToCustomize();
    void CustomToMode();
    void CarrerBtn();
    void OpenBag();
    void CloseBag();
    void OpenPanel(SceneObject& panel);
    void ClosePanel(SceneObject& panel);

private:
    static void Click();
    static void ShowMenuPlayer(bool shown);
    static void OpenAddress(const std::string& address);
    void TopBanner();
};
