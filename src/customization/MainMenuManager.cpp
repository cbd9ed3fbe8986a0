/*
 * Runs a selector where the player steps through items and unlocks them with cash or watched ads.
 * Start restores the saved ad counters and locks, then selects the stored item; from then on
 * bikeNum names the shown item, and the unlocking methods reach it through Shown. An unlock
 * changes the item in memory, its saved keys and the buttons in one call. Ads run from WatchAd
 * through AdWatched to BuyBikeWithAds, which unlocks when the counter reaches zero.
 */
#include "customization/MainMenuManager.h"

#include "ads/AdsManager.h"
#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "customization/KitPanelSwitch.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {
bool Inside(int i, size_t n) {
    return i >= 0 && static_cast<size_t>(i) < n;
}

int32_t Cash() {
    return GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey);
}

void SetCash(int32_t v) {
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameCashKey, v);
}

// An index outside the list is skipped silently, so a caller may pass one without an entry, such
// as bikeNum - 1 for item 0.
void SetAt(const std::vector<Ref<SceneObject>>& list, int i, bool active) {
    if (Inside(i, list.size())) SetActive(list[static_cast<size_t>(i)], active);
}
}  // namespace

void MainMenuManager::Awake() {
    // The first instance to wake takes the slot; a later one leaves it alone while that reference
    // still tests true.
    if (!instance) instance = this;
}

// Returns a pointer into PlayerButt, so edits reach the stored entry; it holds only until the
// vector is resized. Callers must handle nullptr, for example when the list is empty.
Bikes* MainMenuManager::Shown() {
    if (Inside(bikeNum, PlayerButt.size())) return &PlayerButt[static_cast<size_t>(bikeNum)];
    Debug::LogWarning("Item selector: item " + std::to_string(bikeNum) + " is not one of the " +
                      std::to_string(PlayerButt.size()) + " items");
    return nullptr;
}

void MainMenuManager::ShowCounter(const Bikes& item) {
    if (Text* t = buyBikesWithAds.Get())
        t->text = std::to_string(item.adsToUnlock) + "/" + std::to_string(item.totalAdsToUnlock);
}

void MainMenuManager::Start() {
    // The saved counter replaces the scene's value only when the Pressed flag is 1; otherwise an
    // item never tried with ads would take its count from a key that was not written.
    for (Bikes& item : PlayerButt)
        if (Prefs::GetInt(item.name + "Pressed") == 1) item.adsToUnlock = Prefs::GetInt(item.name + "ads");
    BikeLockCheck();
    // Must follow BikeLockCheck: OnClickBike reads isUnlocked, and it sets the start and buy
    // buttons for this one item after the loop there may have switched them for another.
    OnClickBike(Prefs::HasKey(SavedKeys::kSelectedBike) ? Prefs::GetInt(SavedKeys::kSelectedBike) : 0);
}

void MainMenuManager::Update() {
    coins = Cash();
    if (Text* t = CoinsText.Get()) t->text = std::to_string(coins);
}

void MainMenuManager::BikeLockCheck() {
    for (Bikes& item : PlayerButt) {
        const int stored = Prefs::GetInt(item.name);
        // Only 0 and 1 are acted on; another stored value leaves isUnlocked as it was.
        if (stored == 1) item.isUnlocked = true;
        if (stored == 0) item.isUnlocked = false;
        if (!item.isUnlocked) continue;
        if (SceneObject* card = item.bike.Get())
            if (SceneObject* overlay = card->GetChild(0)) overlay->SetActive(false);
        SetActive(buyBtn, false);
        SetActive(startBtn, true);
    }
    // The first item is open whatever its key says. This comes after the loop, which would lock it
    // again on a stored 0.
    if (!PlayerButt.empty()) PlayerButt.front().isUnlocked = true;
}

void MainMenuManager::OnClickBike(int num) {
    if (!Inside(num, PlayerButt.size())) {
        Debug::LogWarning("Item selector: item " + std::to_string(num) + " is not one of the " +
                          std::to_string(PlayerButt.size()) + " items; ignored");
        return;
    }
    bikeNum = num;
    const Bikes& item = PlayerButt[static_cast<size_t>(num)];
    if (!item.isUnlocked) ShowCounter(item);
    // All models go off before the chosen one goes on, so the previous item does not stay visible
    // beside it.
    for (const Ref<SceneObject>& model : PlayerModel) SetActive(model, false);
    SetAt(PlayerModel, num, true);
    if (item.isUnlocked) {
        SetActive(startBtn, true);
        SetActive(buyBtn, false);
        // Stored only for an unlocked item, so looking at a locked one keeps the earlier selection
        // for the next start.
        Prefs::SetInt(SavedKeys::kSelectedBike, num);
    } else {
        SetActive(startBtn, false);
        SetActive(buyBtn, true);
        if (Text* t = bikePriceText.Get()) t->text = std::to_string(item.price);
    }
}

void MainMenuManager::OnClickBuyBike() {
    Bikes* item = Shown();
    if (!item) return;
    coins = Cash();
    // A balance equal to the price is enough: 300 coins buy an item at 300 and leave 0. The
    // balance was read again just above, so the test does not rest on the value from the last
    // Update.
    if (coins < item->price) {
        SetActive(NotEnoughCashPanel, true);
        return;
    }
    Debug::Log("bought");
    item->isUnlocked = true;
    item->unlockStatus = "1";
    Prefs::SetInt(item->name, 1);
    Prefs::SetInt(SavedKeys::kUnlocked, 1);
    SetAt(locks, bikeNum, false);
    SetActive(buyBtn, false);
    SetActive(startBtn, true);
    Prefs::SetInt(SavedKeys::kSelectedBike, bikeNum);
    // Same frame as the unlock: the store commits both together.
    coins -= item->price;
    SetCash(coins);
}

// Sets the flag without which Start would ignore the saved ad counter.
void MainMenuManager::WatchAdToUnlock() {
    Bikes* item = Shown();
    if (item && item->adsToUnlock > 0) Prefs::SetInt(item->name + "Pressed", 1);
}

// With 2 ads left, one call stores 1 and shows it over the total; the next stores 0 and unlocks
// through OnClickBuyWithAd. Saving after each ad lets Start pick up a half-finished count.
void MainMenuManager::BuyBikeWithAds() {
    Bikes* item = Shown();
    if (!item) return;
    --item->adsToUnlock;
    Prefs::SetInt(item->name + "ads", item->adsToUnlock);
    ShowCounter(*item);
    if (item->adsToUnlock == 0) OnClickBuyWithAd(0);
}

void MainMenuManager::OnClickBuyWithAd(int /*ads*/) {
    Bikes* item = Shown();
    if (!item) return;
    item->isUnlocked = true;
    item->unlockStatus = "1";
    Prefs::SetInt(item->name, 1);
    Prefs::SetInt(SavedKeys::kUnlocked, 1);
    // The ad path's lock list is offset by one against the cash path's.
    SetAt(locks, bikeNum - 1, false);
    SetActive(buyBtn, false);
    SetActive(startBtn, true);
    Prefs::SetInt(SavedKeys::kSelectedBike, bikeNum);
}

void MainMenuManager::WatchAd() {
    SoundsManager::Click();
    Bikes* item = Shown();
    // An item at 0 is turned away: one more ad would take it to -1, which the test for 0 in
    // BuyBikeWithAds does not match.
    if (!item || item->isUnlocked || item->adsToUnlock <= 0) return;
    WatchAdToUnlock();
    if (AdsManager* ads = AdsManager::Instance.Get())
        ads->ShowRewardedAdFor(*this, &MainMenuManager::AdWatched);
}

void MainMenuManager::AdWatched() {
    BuyBikeWithAds();
    // The unlock by ads hides the lock entry one before the item's own; each card's overlay is
    // drawn again from its own item, so the unlocked card opens and no locked one looks open.
    for (const Bikes& item : PlayerButt)
        if (SceneObject* card = item.bike.Get())
            if (SceneObject* overlay = card->GetChild(0)) overlay->SetActive(!item.isUnlocked);
}

void MainMenuManager::BikeStartBtn() {
    // The panels change before the ad is requested, so the mode screen opens even without an ads
    // manager.
    SetActive(BikeSelection, false);
    SetActive(ModeSelection, true);
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowInterAd();
}

void MainMenuManager::OnClickReward() {
    SetCash(Cash() + 100);
}

void MainMenuManager::ShoeSelec(int shoe) {
    const int selected = Prefs::GetInt(SavedKeys::kSelectedBike);
    if (!Inside(selected, ShoesButton.size())) {
        Debug::LogWarning("Item selector: no shoes for item " + std::to_string(selected));
        return;
    }
    const auto& models = ShoesButton[static_cast<size_t>(selected)].shoes;
    // A number that matches no model hides them all.
    for (int i = 0; i < static_cast<int>(models.size()); ++i)
        SetActive(models[static_cast<size_t>(i)], i == shoe);
}

void MainMenuManager::ShoeBuy() {
    if (!Inside(bikeNum, ShoesButton.size())) {
        Debug::LogWarning("Item selector: no shoes for item " + std::to_string(bikeNum));
        return;
    }
    coins = Cash();
    const int32_t price = ShoesButton[static_cast<size_t>(bikeNum)].price;
    if (coins < price) {
        SetActive(NotEnoughCashPanel, true);
        return;
    }
    SetAt(ShoeLock, bikeNum, false);
    Prefs::SetInt(SavedKeys::kShoeSelected, 1);
    coins -= price;
    SetActive(shoeby, false);
    SetActive(startBtn, true);
    SetCash(coins);
}

void MainMenuManager::TogglePanel(int Btn_ID) {
    KitPanelSwitch::Press(*this, Btn_ID);
}

void MainMenuManager::CloseCashPanel() {
    SoundsManager::Click();
    SetActive(NotEnoughCashPanel, false);
}
