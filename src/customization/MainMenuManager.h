#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "customization/Bikes.h"
#include "customization/ItemCategory.h"
#include "customization/Shoes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class ParticleSystem;
class Text;

// The item selector: step to an item (`OnClickBike`), then start with it when unlocked, buy it
// with cash, or count watched rewarded ads down to zero; it also sells one set of shoes per item
// and shows the cash balance every frame.
// Keys (plain, item keys formed from its `name`): name (1 unlocked), name+"Pressed" (1 once ad
// unlocking began: the counter name+"ads" is then restored at set-up), name+"ads", "SelectedBike"
// (only unlocked items become it), "Unlocked", "ShoeSelected"; cash is the game key "Cash".
// Time: Start sets up once before the first frame; Update shows the balance (any time scale).
// Wiring: all fields by the scene; `ShoesButton` runs parallel to `PlayerButt`. A watched ad
// reaches `AdWatched` (which counts it with `BuyBikeWithAds`) through the ad manager's reward
// hand-off started by `WatchAd`. `locks[i]` is card i's overlay, the first child of its `bike`.
// An item number outside the lists is ignored with a warning.
class MainMenuManager : public Behaviour {
public:
    static inline Ref<MainMenuManager> instance;

    Ref<SceneObject> shirtParent, shortParent, shoeParent, ballParent, playerParent, kitsIconBar;
    // The lists of the categories with no field above (see ItemCategory::selectorList).
    std::array<Ref<SceneObject>, ItemCategory::kCount> lists;
    std::vector<Ref<SceneObject>> headerSelectedButton;
    std::vector<Bikes> PlayerButt;
    std::vector<Shoes> ShoesButton;
    std::vector<Ref<SceneObject>> PlayerModel;
    std::vector<Ref<SceneObject>> locks;
    std::vector<Ref<SceneObject>> ShoeLock;
    Ref<SceneObject> startBtn, buyBtn;
    Ref<SceneObject> NotEnoughCashPanel;
    Ref<SceneObject> BikeSelection, ModeSelection;
    Ref<Text> bikePriceText;
    Ref<Text> buyBikesWithAds;
    int32_t coins = 0;
    int32_t bikeNum = 0;
    Ref<Text> CoinsText;
    Ref<SceneObject> shoeby;
    // Declared by the scene, read by nothing.
    std::shared_ptr<Material> BallMatarial;
    std::vector<std::shared_ptr<Texture>> BallTexture;
    Ref<ParticleSystem> Particasl;
    std::vector<Ref<Text>> coinsAmount;
    Ref<SceneObject> buyBikeWithAdsBtn;
    float speed = 0.f;
    int32_t bikecamindex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickBike(int num);
    void OnClickBuyBike();
    void WatchAdToUnlock();
    void BuyBikeWithAds();
    void OnClickBuyWithAd(int ads);
    void BikeStartBtn();
    void OnClickReward();
    void ShoeSelec(int shoe);
    void ShoeBuy();
    void TogglePanel(int Btn_ID);
    void BikeLockCheck();
    // The ad button: starts ad unlocking for the shown item and asks for a rewarded ad whose
    // reward counts one ad (`BuyBikeWithAds`). An item that is already unlocked asks for nothing.
    void WatchAd();
    // Hides the not-enough-cash panel.
    void CloseCashPanel();

private:
    // The reward of WatchAd's rewarded ad: one ad counted (BuyBikeWithAds), then every card's
    // lock overlay (the first child of its `bike`) shown exactly while its item is locked.
    void AdWatched();
    [[nodiscard]] Bikes* Shown();
    void ShowCounter(const Bikes& item);
};
