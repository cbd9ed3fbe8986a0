#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class AdNetwork;

// The one ad manager of the game. It lives from the first scene to the end of the run (a copy
// placed by a later load of scene 0 removes itself) and every screen reaches it through
// Instance. It serves five formats, each with an on switch: the banner (top or centre), the big
// medium-rectangle banner, interstitials, rewarded ads and app-open ads. Each format takes its
// ad unit from the test identifier, its single identifier or its list in rotation; failed ads
// move the rotation on and are reloaded a bounded number of times.
//
// The screens' operations never wait and report nothing back, except the reward hand-off:
// a screen that pays for a watched rewarded ad replaces rewardEvent with a fresh event, adds its
// reward method as the only listener and calls ShowRewardedAd (ShowRewardedAdFor does the
// three steps). The method then runs only when the network reports that the ad was watched.
//
// Start-up: the SDK is started in Start and an app-open ad is tried 5 s of game time later;
// another is tried 0.1 s after each return to the foreground, unless an interstitial or
// rewarded ad was shown in the last 20 s. All waits are in game time.
class AdsManager : public Behaviour {
public:
    // Configuration, set with the scene (from the content file).
    bool Istest = false;
    std::string Test_BannerID = AdTestUnits::kBanner;
    std::string Test_BIGbannerID = AdTestUnits::kBanner;
    std::string Test_IntersitialID = AdTestUnits::kInterstitial;
    std::string Test_RewardedID = AdTestUnits::kRewarded;
    std::string Test_AppOpenID = AdTestUnits::kAppOpen;
    bool On_BannerAd = false;
    bool On_BIGbannerAd = false;
    bool On_AppOpen = false;
    bool On_InterAds = false;
    bool On_RewardAds = false;
    bool Single_Banner = false;
    bool Single_BIGbanner = false;
    bool Single_Inter = false;
    bool Single_Reward = false;
    bool Single_AppOpen = false;
    std::string Single_BannerID = AdTestUnits::kBanner;
    std::string Single_BIGbannerID = AdTestUnits::kBanner;
    std::string Single_IntersitialID = AdTestUnits::kInterstitial;
    std::string Single_RewardedID = AdTestUnits::kRewarded;
    std::string Single_AppOpenID = AdTestUnits::kAppOpen;
    std::vector<std::string> BIGbannerIDs = std::vector<std::string>(4, AdTestUnits::kBanner);
    std::vector<std::string> BannerIDs = std::vector<std::string>(4, AdTestUnits::kBanner);
    std::vector<std::string> interstitialIDs = std::vector<std::string>(4, AdTestUnits::kInterstitial);
    std::vector<std::string> rewardedIDs = std::vector<std::string>(4, AdTestUnits::kRewarded);
    std::vector<std::string> AppOpenIDs = std::vector<std::string>(4, AdTestUnits::kAppOpen);

    // The live manager; set once, never cleared.
    static inline Ref<AdsManager> Instance;

    std::shared_ptr<BannerView> _bannerView;
    std::shared_ptr<BannerView> bannerView_Medium;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<FullScreenAd> appOpenAd;
    bool IsIntersitialShowing = false;
    bool IsrewardShowing = false;
    int32_t counter = 0;
    int32_t Rewardcounter = 0;
    // The reward hand-off; replace it with a fresh event before asking for a rewarded ad.
    Event<> rewardEvent;

    // Loading and retry state, per format. The current indices are class-wide.
    int32_t maxRetryBIGbannerAttempts = 3;
    int32_t BIGbannerAdattempts = 0;
    bool IsBIGbannerAdFail = false;
    std::string currentBIGbannerID;
    static inline int32_t currentBIGbannerIndex = 0;

    int32_t maxRetryBannerAttempts = 3;
    int32_t BannerAdattempts = 0;
    bool IsBannerAdFail = false;
    std::string currentBannerID;
    static inline int32_t currentBannerIndex = 0;

    int32_t maxRetryInterAttempts = 3;
    int32_t InterAdattempts = 0;
    bool IsInterAdNull = false;
    bool IsInterFail = false;
    bool IntersitialSuccess = false;
    static inline int32_t currentInterstitialIndex = 0;
    std::string currentInterstitialID;

    bool RewardedAdsSuccess = false;
    int32_t RewardAdsAtempts = 0;
    int32_t maxRetryRewardAttempts = 3;
    bool IsRewardAdNull = false;
    bool IsRewardFail = false;
    static inline int32_t currentRewardedIndex = 0;
    std::string currentRewardedID;

    int32_t maxRetryAppOpenAttempts = 3;
    int32_t AppOpenAttempts = 0;
    bool IsAppOpenAdNull = false;
    bool IsAppOpenFail = false;
    static inline int32_t currentAppOpenIndex = 0;
    std::string currentAppOpenID;

    // Screens' operations. Each returns at once; a switched-off format does nothing.
    // Asks for the banner; an existing banner keeps its size and position (destroy it first to
    // change them).
    void ShowBannerAd(AdSize adsize, AdPosition adPos);
    void DestroyBannerAd();
    void ShowBIGbanner_Medium(AdPosition adPos);
    void HideBIGbanner_Medium();
    // Shows the interstitial if one is ready, else loads or retries; the caller goes on either way.
    void ShowInterAd();
    // Shows the rewarded ad if one is ready; rewardEvent runs once the network reports the reward.
    void ShowRewardedAd();
    // The reward hand-off in one call: a fresh rewardEvent whose only listener is
    // (owner.*reward)(), then ShowRewardedAd.
    template <class T>
    void ShowRewardedAdFor(T& owner, void (T::*reward)()) {
        rewardEvent = Event<>();
        rewardEvent.AddListener(owner, reward);
        ShowRewardedAd();
    }

    // Loading.
    void CreateBannerView(AdSize adSize, AdPosition adPos);
    void LoadBigBanner(AdPosition adPos);
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    // Full-screen lifecycle.
    void ShowAppOpenAd();
    // Starts (or restarts) the 20 s window after a full-screen ad during which a return to the
    // foreground shows no app-open ad.
    void ShownCheck();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    [[nodiscard]] AdNetwork* network() const;
    [[nodiscard]] bool serving() const { return !_isCopy && Instance.Get() == this; }
    void OnSdkInitialized();

    void RetryBanner();
    void RetryBIGbanner();
    void Retry();
    void RetryRewardAd();
    void RetryAppOpen();
    void ReloadBanner();
    void ReloadBigBanner();

    Routine JustShownCheck();
    Routine ShowAppOpenAdWithDelay();

    void OnUserEarnedReward();

    void HandleBannerLoaded();
    void HandleBannerLoadFailed(const AdError& error);
    void HandleBannerOpened();
    void HandleBannerClosed();
    void HandleBigBannerLoaded();
    void HandleBigBannerLoadFailed(const AdError& error);
    void HandleBigBannerClosed();

    void HandleInterstitialLoad(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void HandleInterstitialClicked();
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialFailed(const AdError& error);

    void HandleRewardedLoad(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void HandleRewardedPaid(const AdValue& value);
    void HandleRewardedImpression();
    void HandleRewardedClicked();
    void HandleRewardedOpened();
    void HandleRewardedClosed();
    void HandleRewardedFailed(const AdError& error);

    void HandleAppOpenLoad(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void HandleAppOpenPaid(const AdValue& value);
    void HandleAppOpenImpression();
    void HandleAppOpenClicked();
    void HandleAppOpenOpened();
    void HandleAppOpenClosed();
    void HandleAppOpenFailed(const AdError& error);

    bool wasPaused = false;
    bool adAlreadyShown = false;
    RoutineId waitCo;

    bool _isCopy = false;
    // The banner views a retry will reload, if they are still the current ones by then.
    std::weak_ptr<BannerView> _bannerRetryView;
    std::weak_ptr<BannerView> _bigBannerRetryView;
};
