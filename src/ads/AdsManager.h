#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSlot.h"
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
// Each format's switches, unit identifiers, rotation index, attempts and status are held in one
// AdSlot; the public fields are the manager's names for those parts (references into the
// slots), and one load path, one retry path and one set of event handlers serve every format.
//
// Start-up: the SDK is started in Start and an app-open ad is tried 5 s of game time later;
// another is tried 0.1 s after each return to the foreground, unless an interstitial or
// rewarded ad was shown in the last 20 s. All waits are in game time.
class AdsManager : public Behaviour {
    // One slot per format holds its configuration and state; the public fields below are the
    // manager's names for the slots' parts (declared first so that those names can refer to them).
    AdSlot _bigBanner{AdFormat::BigBanner, currentBIGbannerIndex};
    AdSlot _banner{AdFormat::Banner, currentBannerIndex};
    AdSlot _inter{AdFormat::Interstitial, currentInterstitialIndex};
    AdSlot _reward{AdFormat::Rewarded, currentRewardedIndex};
    AdSlot _appOpen{AdFormat::AppOpen, currentAppOpenIndex};

public:
    // Configuration, set with the scene (from the content file).
    bool Istest = false;
    std::string& Test_BannerID = _banner.testId;
    std::string& Test_BIGbannerID = _bigBanner.testId;
    std::string& Test_IntersitialID = _inter.testId;
    std::string& Test_RewardedID = _reward.testId;
    std::string& Test_AppOpenID = _appOpen.testId;
    bool& On_BannerAd = _banner.on;
    bool& On_BIGbannerAd = _bigBanner.on;
    bool& On_AppOpen = _appOpen.on;
    bool& On_InterAds = _inter.on;
    bool& On_RewardAds = _reward.on;
    bool& Single_Banner = _banner.single;
    bool& Single_BIGbanner = _bigBanner.single;
    bool& Single_Inter = _inter.single;
    bool& Single_Reward = _reward.single;
    bool& Single_AppOpen = _appOpen.single;
    std::string& Single_BannerID = _banner.singleId;
    std::string& Single_BIGbannerID = _bigBanner.singleId;
    std::string& Single_IntersitialID = _inter.singleId;
    std::string& Single_RewardedID = _reward.singleId;
    std::string& Single_AppOpenID = _appOpen.singleId;
    std::vector<std::string>& BIGbannerIDs = _bigBanner.ids;
    std::vector<std::string>& BannerIDs = _banner.ids;
    std::vector<std::string>& interstitialIDs = _inter.ids;
    std::vector<std::string>& rewardedIDs = _reward.ids;
    std::vector<std::string>& AppOpenIDs = _appOpen.ids;

    // The live manager; set once, never cleared.
    static inline Ref<AdsManager> Instance;

    std::shared_ptr<BannerView>& _bannerView = _banner.view;
    std::shared_ptr<BannerView>& bannerView_Medium = _bigBanner.view;
    std::shared_ptr<FullScreenAd>& interstitialAd = _inter.ad;
    std::shared_ptr<FullScreenAd>& rewardedAd = _reward.ad;
    std::shared_ptr<FullScreenAd>& appOpenAd = _appOpen.ad;
    bool& IsIntersitialShowing = _inter.showing;
    bool& IsrewardShowing = _reward.showing;
    int32_t& counter = _inter.counter;
    int32_t& Rewardcounter = _reward.counter;
    // The reward hand-off; replace it with a fresh event before asking for a rewarded ad.
    Event<> rewardEvent;

    // Loading and retry state, per format. The current indices are class-wide.
    int32_t& maxRetryBIGbannerAttempts = _bigBanner.maxAttempts;
    int32_t& BIGbannerAdattempts = _bigBanner.attempts;
    bool& IsBIGbannerAdFail = _bigBanner.fail;
    std::string& currentBIGbannerID = _bigBanner.currentId;
    static inline int32_t currentBIGbannerIndex = 0;

    int32_t& maxRetryBannerAttempts = _banner.maxAttempts;
    int32_t& BannerAdattempts = _banner.attempts;
    bool& IsBannerAdFail = _banner.fail;
    std::string& currentBannerID = _banner.currentId;
    static inline int32_t currentBannerIndex = 0;

    int32_t& maxRetryInterAttempts = _inter.maxAttempts;
    int32_t& InterAdattempts = _inter.attempts;
    bool& IsInterAdNull = _inter.adNull;
    bool& IsInterFail = _inter.fail;
    bool& IntersitialSuccess = _inter.success;
    static inline int32_t currentInterstitialIndex = 0;
    std::string& currentInterstitialID = _inter.currentId;

    bool& RewardedAdsSuccess = _reward.success;
    int32_t& RewardAdsAtempts = _reward.attempts;
    int32_t& maxRetryRewardAttempts = _reward.maxAttempts;
    bool& IsRewardAdNull = _reward.adNull;
    bool& IsRewardFail = _reward.fail;
    static inline int32_t currentRewardedIndex = 0;
    std::string& currentRewardedID = _reward.currentId;

    int32_t& maxRetryAppOpenAttempts = _appOpen.maxAttempts;
    int32_t& AppOpenAttempts = _appOpen.attempts;
    bool& IsAppOpenAdNull = _appOpen.adNull;
    bool& IsAppOpenFail = _appOpen.fail;
    static inline int32_t currentAppOpenIndex = 0;
    std::string& currentAppOpenID = _appOpen.currentId;

    AdsManager() = default;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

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
    // foreground shows no app-open ad: at an interstitial's or rewarded ad's show, and when any
    // full-screen ad (app-open ones too) opens and closes. The window holds while a full-screen
    // ad is up and counts its 20 s from the close, however long the ad stayed (a rewarded video
    // runs up to half a minute), so the return from a long ad shows no app-open ad either.
    void ShownCheck();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    [[nodiscard]] AdNetwork* network() const;
    [[nodiscard]] bool serving() const { return !_isCopy && Instance.Get() == this; }
    [[nodiscard]] AdSlot& slot(AdFormat format);
    void OnSdkInitialized();

    // The one load, retry and event path of every format.
    void LoadFullScreen(AdSlot& slot);
    void HandleLoad(AdFormat format, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void AttachBannerEvents(AdSlot& slot);
    void AttachFullScreenEvents(AdSlot& slot);
    void NotReady(AdSlot& slot, const char* line, bool asError);
    void RetrySlot(AdSlot& slot);
    void Reload(AdFormat format);

    void RetryBanner() { RetrySlot(_banner); }
    void RetryBIGbanner() { RetrySlot(_bigBanner); }
    void Retry() { RetrySlot(_inter); }
    void RetryRewardAd() { RetrySlot(_reward); }
    void RetryAppOpen() { RetrySlot(_appOpen); }

    Routine JustShownCheck();
    Routine ShowAppOpenAdWithDelay();

    void OnUserEarnedReward();

    void HandleBannerLoaded(AdFormat format);
    void HandleBannerLoadFailed(AdFormat format, const AdError& error);
    void HandleBannerClosed(AdFormat format);
    void HandlePaid(AdFormat format, const AdValue& value);
    void HandleImpression(AdFormat format);
    void HandleClicked(AdFormat format);
    void HandleOpened(AdFormat format);
    void HandleClosed(AdFormat format);
    void HandleFailed(AdFormat format, const AdError& error);

    bool wasPaused = false;
    bool adAlreadyShown = false;
    RoutineId waitCo;
    // From a full-screen ad's open to its close.
    bool _fullScreenUp = false;

    bool _isCopy = false;
};
