#pragma once

#include <array>
#include <cstddef>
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
// Each placement's switches, unit identifiers, rotation index, attempts and status are held in
// one AdSlot (slot(placement)), and one load path, one show path, one retry path and one set of
// event handlers serve every placement, as its row of AdPlacements says.
//
// Start-up: the SDK is started in Start and an app-open ad is tried 5 s of game time later;
// another is tried 0.1 s after each return to the foreground, unless an interstitial or
// rewarded ad was shown in the last 20 s. All waits are in game time.
class AdsManager : public Behaviour {
public:
    // Configuration, set with the scene (from the content file): the test switch here, the rest
    // in the slots.
    bool Istest = false;

    // The live manager; set once, never cleared.
    static inline Ref<AdsManager> Instance;

    // The reward hand-off; replace it with a fresh event before asking for a rewarded ad.
    Event<> rewardEvent;

    AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // One slot per placement: its switches, identifiers and state.
    [[nodiscard]] AdSlot& slot(AdPlacement placement) { return *_slots[static_cast<size_t>(placement)]; }
    [[nodiscard]] const AdSlot& slot(AdPlacement placement) const {
        return *_slots[static_cast<size_t>(placement)];
    }

    // Screens' operations. Each returns at once; a switched-off format does nothing.
    // Asks for the banner; an existing banner keeps its size and position (destroy it first to
    // change them).
    void ShowBannerAd(AdSize adsize, AdPosition adPos);
    void DestroyBannerAd();
    void ShowBIGbanner_Medium(AdPosition adPos);
    void HideBIGbanner_Medium();
    // Shows the placement's full-screen ad if one is ready, else loads or retries; the caller goes
    // on either way. A rewarded format's rewardEvent runs once the network reports the reward.
    void ShowFullScreen(AdPlacement placement);
    void ShowInterAd() { ShowFullScreen(AdPlacement::Interstitial); }
    void ShowRewardedAd() { ShowFullScreen(AdPlacement::Rewarded); }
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
    void LoadInterstitialAd() { LoadFullScreen(slot(AdPlacement::Interstitial)); }
    void LoadRewardedAd() { LoadFullScreen(slot(AdPlacement::Rewarded)); }
    void LoadAppOpenAd() { LoadFullScreen(slot(AdPlacement::AppOpen)); }

    // Full-screen lifecycle.
    void ShowAppOpenAd() { ShowFullScreen(AdPlacement::AppOpen); }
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
    void OnSdkInitialized();

    // The one load, retry and event path of every format.
    void LoadFullScreen(AdSlot& slot);
    void HandleLoad(AdPlacement placement, std::shared_ptr<FullScreenAd> ad,
                    const std::optional<AdError>& error);
    void AttachBannerEvents(AdSlot& slot);
    // Takes the banner's view off the screen (a switched-off banner keeps it).
    void DropBanner(AdSlot& slot);
    void AttachFullScreenEvents(AdSlot& slot);
    void NotReady(AdSlot& slot, const char* line, bool asError);
    void RetrySlot(AdSlot& slot);
    void Reload(AdPlacement placement);

    Routine JustShownCheck();
    Routine ShowAppOpenAdWithDelay();

    void OnUserEarnedReward();

    void HandleBannerLoaded(AdPlacement placement);
    void HandleBannerLoadFailed(AdPlacement placement, const AdError& error);
    void HandleBannerClosed(AdPlacement placement);
    void HandlePaid(AdPlacement placement, const AdValue& value);
    void HandleImpression(AdPlacement placement);
    void HandleClicked(AdPlacement placement);
    void HandleOpened(AdPlacement placement);
    void HandleClosed(AdPlacement placement);
    void HandleFailed(AdPlacement placement, const AdError& error);

    bool wasPaused = false;
    bool adAlreadyShown = false;
    RoutineId waitCo;
    // From a full-screen ad's open to its close.
    bool _fullScreenUp = false;

    bool _isCopy = false;

    std::vector<std::unique_ptr<AdSlot>> _slots;
    // The rotation indices are class-wide: every manager of the run shares them.
    static inline std::array<int32_t, AdPlacements::kCount> _indices{};
};
