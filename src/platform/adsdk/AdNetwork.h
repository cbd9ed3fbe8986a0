#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/ConsentAnswer.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/app/InputState.h"
#include "platform/engine/EngineService.h"

class Engine;

// The mobile advertising SDK the game's ad manager talks to: initialization with a completion
// callback, banner views, and interstitial, rewarded and app-open ads with load, can-show, show
// and their lifecycle events. Every callback and event is queued with Engine::Post and so runs
// on the main loop at the start of a later frame, never inside the call that caused it.
//
// A full-screen ad on screen covers the game: the network pauses the application
// (OnApplicationPause(true)) when it opens and resumes it when it closes. Only one full-screen
// ad is on screen at a time; showing another meanwhile fails to open.
//
// The network also says what it has on screen (visibleBanners, fullScreen) so that a renderer
// can draw it and the player's presses can reach it (HandlePointer, PressClose). A full-screen ad
// has two controls: its close control, once shown, and its call to action; only a press on the
// call to action is a click on the ad. Keys close it too, once its close control is shown: the
// back key (Escape, a controller's B) and the keys that press a focused control (Return, Space,
// a controller's A), as the close control is the one thing on it to press.
//
// Concrete networks decide the answers: LocalAdNetwork (the built-in test network) and
// ScriptedAdNetwork (tests).
class AdNetwork : public EngineService {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    struct BannerOnScreen {
        std::string unitId;
        AdSize size;
        AdPosition position;
        AdRect rect;
        std::string responseInfo;
        bool personalised;
    };
    struct FullScreenOnScreen {
        AdFormat kind;
        std::string unitId;
        double timeLeft;      // until it closes itself, or until its close control appears
        bool closeAvailable;  // the close control is shown and a press on it closes the ad
        AdRect closeRect;
        AdRect callToActionRect;  // the ad's own button: a press there is a click on the ad
        bool rewardEarned;        // rewarded ads: the reward has been reported
        bool personalised;        // false: the creative was chosen without the player's data
    };

    // The close control of a full-screen ad: the top-right corner.
    static constexpr AdRect kCloseRect{540.f - 64.f, 16.f, 48.f, 48.f};
    // The call to action of a full-screen ad: a button low on its card.
    static constexpr AdRect kCallToActionRect{150.f, 604.f, 240.f, 56.f};

    explicit AdNetwork(Engine& engine);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Starts the SDK; onComplete runs once it is ready (perhaps never).
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    [[nodiscard]] bool initialized() const { return _initialized; }

    // The player's answer to the consent dialogue (unanswered until told). It applies to the
    // creatives of every load answered from then on; a network that honours it serves
    // non-personalised creatives after a no (ServesPersonalisedAds).
    void SetConsent(ConsentAnswer answer) { _consent = answer; }
    [[nodiscard]] ConsentAnswer consent() const { return _consent; }

    [[nodiscard]] std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                               AdPosition position);
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                       LoadCallback callback);
    // The load of any full-screen format (kind is one whose row says fullScreen; the three above
    // are its named forms). The orientation matters to app-open ads only.
    void LoadFullScreenAd(AdFormat kind, const std::string& unitId, ScreenOrientation orientation,
                          const AdRequest& request, LoadCallback callback);

    // Banners that show an ad now, oldest first (the last one is drawn on top).
    [[nodiscard]] std::vector<BannerOnScreen> visibleBanners() const;
    [[nodiscard]] std::optional<FullScreenOnScreen> fullScreen() const;
    // The player presses the close control; false when no full-screen ad offers one now.
    bool PressClose();
    // A press at pos (reference layout); true when an ad took it. A full-screen ad takes every
    // press: on its close control it closes the ad, on its call to action it is a click on the
    // ad, elsewhere it does nothing.
    bool HandlePointer(glm::vec2 pos);
    // A key pressed while a full-screen ad is up; true when it closed the ad. Escape, Return and
    // Space (a controller's B and A come as Escape and Return) close it once its close control
    // is shown, through PressClose.
    bool HandleKey(KeyCode key);

    // Each frame, before the UI routes the pointer (add the network before the router): a press
    // that an ad takes (HandlePointer) is swallowed, so neither the UI nor the game's global
    // press sees it. A full-screen ad thus swallows every press while it is shown, and every
    // key but the window's own (F11, F12): none reaches the game behind it.
    void ProcessInput() override;

    // Handle side (BannerView, FullScreenAd).
    void HandleBannerLoad(BannerView& view);
    void HandleShow(FullScreenAd& ad, std::function<void(const Reward&)> onReward);

protected:
    struct PendingLoad {
        uint64_t id;
        AdFormat kind;
        std::string unitId;
        ScreenOrientation orientation;
    };

    // What the concrete network is asked; it answers with the calls below, now or later.
    virtual void OnInitialize() = 0;
    virtual void OnLoad(const PendingLoad& load) = 0;
    virtual void OnBannerLoad(BannerView& view) = 0;
    // A show of a ready ad while nothing else is on screen: answer OpenFullScreen or FailToOpen.
    virtual void OnShow(FullScreenAd& ad) = 0;
    // The on-screen ad's countdown and close control, for fullScreen().
    [[nodiscard]] virtual double FullScreenTimeLeft() const { return 0.0; }
    [[nodiscard]] virtual bool FullScreenCloseAvailable() const { return true; }
    // Whether the creatives answered now are personalised; this base ignores the consent.
    [[nodiscard]] virtual bool ServesPersonalisedAds() const { return true; }

    // Answers; each queues its callbacks for the main loop.
    void CompleteInitialization(const std::string& description);
    void AnswerLoad(uint64_t loadId, bool fill, const std::string& errorMessage);
    void AnswerBannerLoad(BannerView& view, bool fill, const std::string& errorMessage);
    void OpenFullScreen(FullScreenAd& ad, AdValue paid);
    void FailToOpen(FullScreenAd& ad, const std::string& message);
    // Reports the reward of the rewarded ad on screen (once).
    void GrantReward(Reward reward);
    // Closes the full-screen ad on screen, if any.
    void CloseFullScreen();

    [[nodiscard]] const std::shared_ptr<FullScreenAd>& showing() const { return _showing; }
    [[nodiscard]] const std::map<uint64_t, PendingLoad>& pendingLoads() const { return _pendingLoads; }
    [[nodiscard]] Engine& engine() const { return _engine; }

    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorShow = 4;

private:
    void DispatchWaitingRequests();

    Engine& _engine;
    std::shared_ptr<AdNetworkLink> _link;
    bool _initializeRequested = false;
    bool _initialized = false;
    std::vector<std::function<void(const InitializationStatus&)>> _onInitialized;
    uint64_t _nextLoadId = 1;
    uint64_t _nextCreative = 1;
    std::map<uint64_t, PendingLoad> _pendingLoads;
    std::map<uint64_t, LoadCallback> _loadCallbacks;
    std::vector<uint64_t> _loadsBeforeInitialization;
    std::vector<std::weak_ptr<BannerView>> _bannersBeforeInitialization;
    std::vector<std::weak_ptr<BannerView>> _banners;
    std::shared_ptr<FullScreenAd> _showing;
    std::function<void(const Reward&)> _onReward;
    bool _rewardGranted = false;
    ConsentAnswer _consent = ConsentAnswer::Unanswered;
};
