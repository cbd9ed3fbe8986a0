/*
 * Handles the main menu's buttons by switching panels and by changing the saved cash. The balance
 * is read from the saved values at each use and no copy is kept, so Update shows the right amount
 * whichever handler changed it. Ads, analytics and the daily reward are reached through instances
 * that may be empty, and each use tests for that first. Several handlers come in pairs, where the
 * closing one must undo what the opening one set: a panel, the banner, the menu player or the time
 * scale.
 */
#include "menu/CanvasMainMenu.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsEvent.h"
#include "ads/FbAnalytics.h"
#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SceneIndex.h"
#include "core/SoundsManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"

namespace {
int32_t CashBalance() {
    return GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash);
}

// Saturating and never below 0, so a tampered balance cannot wrap around.
void AddCash(int32_t amount) {
    // The amount is added to the saved value and does not replace it, so a negative amount takes
    // cash away.
    GameConfiguration::SetVariableIntegerGameKeyValue(SavedKeys::kCash, amount);
}

void LogEvent(const std::string& name) {
    if (FbAnalytics* log = FbAnalytics::Instance.Get()) log->LogEvent(name);
}

// May be null, so callers test the result before using it.
AdsManager* Ads() {
    return AdsManager::Instance.Get();
}
}  // namespace

void CanvasMainMenu::Click() {
    SoundsManager::Click();
}

// Works on the player object held by Daily, not on this class's own MenuPlayer; without a Daily
// nothing changes.
void CanvasMainMenu::ShowMenuPlayer(bool shown) {
    if (Daily* daily = Daily::instance.Get()) SetActive(daily->MenuPlayer, shown);
}

void CanvasMainMenu::OpenAddress(const std::string& address) {
    // The addresses come from the content file, which was checked at load; this guards the
    // ones bound with Url() as well.
    std::string why;
    if (!MenuLinks::IsSafeAddress(address, why)) {
        Debug::LogWarning("Not opening " + address + ": " + why);
        return;
    }
    Application::OpenURL(address);
}

void CanvasMainMenu::TopBanner() {
    if (AdsManager* ads = Ads())
        ads->ShowBannerAd(AdSize::AnchoredAdaptivePortraitFullWidth(), AdPosition::Top);
}

void CanvasMainMenu::Awake() {
    instance = this;
}

void CanvasMainMenu::Start() {
    // Nothing to release before the menu shows: the round's objects went with its scene, and
    // the art is painted once and kept in the art caches.
    Prefs::SetInt(SavedKeys::kLevel, 0);
    // Sets the indoor button once, from the balance the menu opens with.
    checkPrice();
    // With any other stored value both objects stay as the scene built them.
    if (Prefs::GetInt(SavedKeys::kPrivacy) == 1) {
        SetActive(ConsetBox, false);
        SetActive(MenuPlayer, true);
    }
    ShowCash();
    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->MainMenuSounds();
    TopBanner();
    LogEvent(AnalyticsEvent::MenuStart);
}

void CanvasMainMenu::Update() {
    ShowCash();
    if (Text* gold = Gold.Get())
        gold->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kGold));
}

// A balance equal to the fee is enough: with a fee of 100, a balance of 100 drops to 0 and the
// press is recorded, while 99 is left untouched and the free court is recorded instead. The
// balance is tested first because the subtraction stops at 0 and would not report a shortfall.
void CanvasMainMenu::BuyCourt(Court court) {
    const int32_t fee = CourtChoice::Of(court).button.fee;
    if (CashBalance() >= fee) {
        AddCash(-fee);
        ShowCash();
        CourtChoice::StorePressed(court);
    } else {
        CourtChoice::StorePressed(CourtChoice::Free());
    }
}

void CanvasMainMenu::buy() {
    BuyCourt(Court::Indoor);
}

void CanvasMainMenu::checkPrice() {
    // A missing object and an object without a Button both end as null here, and the price check
    // is skipped.
    if (Button* indoor = inDoorBtn ? inDoorBtn->GetComponent<Button>() : nullptr)
        indoor->interactable = CashBalance() >= kIndoorPrice;
}

void CanvasMainMenu::ShowCash() {
    if (Text* cash = Cash.Get()) cash->text = std::to_string(CashBalance());
}

void CanvasMainMenu::rewardAds() {
    Click();
    // No cash is added here; UserReward is handed over as the callback that pays it.
    if (AdsManager* ads = Ads()) ads->ShowRewardedAdFor(*this, &CanvasMainMenu::UserReward);
}

void CanvasMainMenu::UserReward() {
    AddCash(kRewardedAdCash);
}

void CanvasMainMenu::Givecash() {
    AddCash(kGiftCash);
}

void CanvasMainMenu::GiveCashReward(int cash) {
    Click();
    // The cash is added whether or not there is a Daily to play the particles.
    AddCash(cash);
    if (Daily* daily = Daily::instance.Get())
        if (ParticleSystem* p = daily->particle.Get()) p->Play();
}

void CanvasMainMenu::SpinWheel() {
    // The banner is removed before the menu's scene is replaced.
    if (AdsManager* ads = Ads()) ads->DestroyBannerAd();
    Click();
    Engine::Current().scenes().LoadScene(SceneIndex::kSpinWheel);
    LogEvent(AnalyticsEvent::SpinWheel);
}

void CanvasMainMenu::ExitPanel() {
    Click();
    ShowMenuPlayer(false);
    SetActive(exitPanel, true);
    if (AdsManager* ads = Ads()) {
        // The top banner goes before the centred one is requested; ExitNoBtn makes the same swap
        // in the other direction.
        ads->DestroyBannerAd();
        ads->ShowBannerAd(AdSize::Custom(270, 150), AdPosition::Center);
    }
    LogEvent(AnalyticsEvent::ExitPanel);
}

void CanvasMainMenu::ExitYesBtn() {
    Click();
    Application::Quit();
}

void CanvasMainMenu::ExitNoBtn() {
    Click();
    ShowMenuPlayer(true);
    if (AdsManager* ads = Ads()) ads->DestroyBannerAd();
    TopBanner();
    SetActive(exitPanel, false);
}

void CanvasMainMenu::settingbtn() {
    Click();
    SetActive(settingPanel, true);
    ShowMenuPlayer(false);
    // Stops game time until settingbtnClose sets the scale back to 1, so any new way of closing
    // this panel has to restore it too.
    Time::SetTimeScale(0.f);
}

void CanvasMainMenu::settingbtnClose() {
    Click();
    SetActive(settingPanel, false);
    ShowMenuPlayer(true);
    Time::SetTimeScale(1.f);
}

// Both choices close the box. Storing 1 makes Start hide it on later visits, while 0 leaves it as
// built the next time.
void CanvasMainMenu::PolicyPanelFalse(bool toggle) {
    if (toggle) {
        Prefs::SetInt(SavedKeys::kPrivacy, 0);
        ShowMenuPlayer(false);
    } else {
        Prefs::SetInt(SavedKeys::kPrivacy, 1);
    }
    SetActive(ConsetBox, false);
}

void CanvasMainMenu::MoreGames() {
    Click();
    OpenAddress(links.developer);
}

void CanvasMainMenu::privacy() {
    Click();
    OpenAddress(links.privacy);
}

void CanvasMainMenu::privacyurl() {
    // The click sound comes from privacy(), so adding one here would play it twice.
    privacy();
}

void CanvasMainMenu::RateUs() {
    Click();
    // The store page address is built from the running app's own identifier.
    OpenAddress(links.AppPage(Application::identifier()));
}

void CanvasMainMenu::Url(const std::string& url) {
    Click();
    OpenAddress(url);
}

void CanvasMainMenu::customBtn() {
    Click();
    SetActive(mainMenu, false);
    SetActive(customize, true);
    SetActive(Characters, true);
    ShowMenuPlayer(false);
    LogEvent(AnalyticsEvent::PlayerCustomization);
}

void CanvasMainMenu::CutsomToMenu() {
    Click();
    ShowMenuPlayer(true);
    SetActive(mainMenu, true);
    SetActive(customize, false);
    SetActive(Characters, false);
}

// Unlike customBtn this leaves the menu player alone, and hides the mode selection in place of the
// main menu.
void CanvasMainMenu::ModeSelctionToCustomize() {
    Click();
    SetActive(modeSelection, false);
    SetActive(customize, true);
    SetActive(Characters, true);
}

// Closes the main menu as well as the kit screen, so the mode selection is the one left showing of
// these panels.
void CanvasMainMenu::CustomToMode() {
    Click();
    SetActive(mainMenu, false);
    SetActive(customize, false);
    SetActive(Characters, false);
    SetActive(modeSelection, true);
    if (AdsManager* ads = Ads()) ads->ShowInterAd();
}

void CanvasMainMenu::CarrerBtn() {
    if (AdsManager* ads = Ads()) ads->ShowInterAd();
    Click();
    // Opens the level selection without hiding any other panel.
    SetActive(levelSelection, true);
}

void CanvasMainMenu::OpenBag() {
    Click();
    ShowMenuPlayer(false);
    SetActive(mainMenu, false);
    SetActive(BagPanel, true);
    // Bag is switched separately from BagPanel, so CloseBag has to switch both off.
    SetActive(Bag, true);
}

void CanvasMainMenu::CloseBag() {
    Click();
    SetActive(BagPanel, false);
    SetActive(Bag, false);
    SetActive(mainMenu, true);
    ShowMenuPlayer(true);
}

// Takes a reference, so the binding must supply an existing object; there is no empty case as with
// the Ref members.
void CanvasMainMenu::OpenPanel(SceneObject& panel) {
    Click();
    panel.SetActive(true);
}

void CanvasMainMenu::ClosePanel(SceneObject& panel) {
    Click();
    panel.SetActive(false);
}
