/*
 * Does the bookkeeping between the game's ad calls and a concrete network. Requests made before
 * initialization are parked and handed to the network's hooks by CompleteInitialization; later
 * ones reach the hooks directly. The network answers through the protected calls, which update the
 * state at once and post the callbacks and events. _showing is the centre of the full-screen part:
 * OpenFullScreen sets it, CloseFullScreen clears it, and in between it refuses a second show and
 * diverts keys and presses to the ad.
 */
#include "platform/adsdk/AdNetwork.h"

#include <algorithm>

#include "platform/app/Input.h"
#include "platform/engine/Engine.h"

AdNetwork::AdNetwork(Engine& engine) : _engine(engine), _link(std::make_shared<AdNetworkLink>()) {
    _link->network = this;
}

AdNetwork::~AdNetwork() {
    // Views and ads are given this link and may outlive the network; the null tells its holders
    // that the network is gone.
    _link->network = nullptr;
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    if (_initialized) {
        if (onComplete) _engine.Post([onComplete] { onComplete(InitializationStatus{"ready"}); });
        return;
    }
    // Listed before OnInitialize is called, because a network may complete inside that call and
    // the callback would then miss its turn. Later callers join the list without starting the SDK
    // again.
    if (onComplete) _onInitialized.push_back(std::move(onComplete));
    if (_initializeRequested) return;
    _initializeRequested = true;
    OnInitialize();
}

void AdNetwork::CompleteInitialization(const std::string& description) {
    // A repeated completion does nothing, so no waiting callback runs twice.
    if (_initialized) return;
    _initialized = true;
    auto callbacks = std::move(_onInitialized);
    _onInitialized.clear();
    const InitializationStatus status{description};
    for (auto& cb : callbacks) _engine.Post([cb, status] { cb(status); });
    // Comes after the completion callbacks are posted, so an answer given inside a hook is queued
    // behind them. _initialized is already true here, so a new request no longer joins the waiting
    // lists.
    DispatchWaitingRequests();
}

void AdNetwork::DispatchWaitingRequests() {
    // Requests made before the SDK had started are served once it has.
    auto loads = std::move(_loadsBeforeInitialization);
    _loadsBeforeInitialization.clear();
    for (uint64_t id : loads)
        if (auto it = _pendingLoads.find(id); it != _pendingLoads.end()) OnLoad(it->second);
    auto banners = std::move(_bannersBeforeInitialization);
    _bannersBeforeInitialization.clear();
    // Waiting banners are held weakly: one dropped or destroyed before the SDK started is passed
    // over.
    for (auto& weak : banners)
        if (auto view = weak.lock(); view && !view->destroyed()) OnBannerLoad(*view);
}

std::shared_ptr<BannerView> AdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                        AdPosition position) {
    auto view = std::make_shared<BannerView>(_link, unitId, size, position);
    // Expired entries are removed whenever a banner is created, which keeps the list from growing
    // with every view ever made. New views go to the back, and visibleBanners and HandlePointer
    // depend on that order.
    std::erase_if(_banners, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
    _banners.push_back(view);
    return view;
}

void AdNetwork::HandleBannerLoad(BannerView& view) {
    if (!_initialized) {
        _bannersBeforeInitialization.push_back(view.weak_from_this());
        return;
    }
    OnBannerLoad(view);
}

void AdNetwork::LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                                   LoadCallback callback) {
    LoadFullScreenAd(AdFormat::Interstitial, unitId, ScreenOrientation::Unknown, request,
                     std::move(callback));
}

void AdNetwork::LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadFullScreenAd(AdFormat::Rewarded, unitId, ScreenOrientation::Unknown, request, std::move(callback));
}

void AdNetwork::LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation,
                              const AdRequest& request, LoadCallback callback) {
    LoadFullScreenAd(AdFormat::AppOpen, unitId, orientation, request, std::move(callback));
}

void AdNetwork::LoadFullScreenAd(AdFormat kind, const std::string& unitId, ScreenOrientation orientation,
                                 const AdRequest&, LoadCallback callback) {
    const uint64_t id = _nextLoadId++;
    // Load and callback are both filed under the id before OnLoad runs, since a network may call
    // AnswerLoad from inside it.
    _pendingLoads[id] = PendingLoad{id, kind, unitId, orientation};
    _loadCallbacks[id] = std::move(callback);
    if (!_initialized) {
        _loadsBeforeInitialization.push_back(id);
        return;
    }
    // The reference handed to OnLoad points into _pendingLoads and ends when AnswerLoad erases the
    // entry; a network that answers later should keep the id.
    OnLoad(_pendingLoads[id]);
}

void AdNetwork::AnswerLoad(uint64_t loadId, bool fill, const std::string& errorMessage) {
    auto it = _pendingLoads.find(loadId);
    // An unknown or already answered id is ignored, so a load gets at most one answer.
    if (it == _pendingLoads.end()) return;
    // Copied because the entry is erased next, while its kind and unit id are still needed for the
    // ad.
    const PendingLoad load = it->second;
    _pendingLoads.erase(it);
    LoadCallback callback = std::move(_loadCallbacks[loadId]);
    _loadCallbacks.erase(loadId);
    if (!callback) return;
    if (!fill) {
        AdError error{kErrorNoFill, errorMessage};
        _engine.Post([callback, error] { callback(nullptr, error); });
        return;
    }
    // Asked when the load is answered, not when it was requested, so an answer to the consent
    // dialogue given in between still counts for a network that honours it.
    const bool personalised = ServesPersonalisedAds();
    const std::string info = "Test creative " + std::to_string(_nextCreative++) + " (" +
                             AdFormats::Of(load.kind).name + ", " + load.unitId +
                             (personalised ? "" : ", non-personalised") + ")";
    auto ad = std::make_shared<FullScreenAd>(_link, load.kind, load.unitId, info, personalised);
    _engine.Post([callback, ad] { callback(ad, std::nullopt); });
}

void AdNetwork::AnswerBannerLoad(BannerView& view, bool fill, const std::string& errorMessage) {
    if (view.destroyed()) return;
    // The posted events hold this pointer, so the view stays alive until they have run even if the
    // game lets go of it.
    auto self = view.shared_from_this();
    if (!fill) {
        AdError error{kErrorNoFill, errorMessage};
        _engine.Post([self, error] {
            // Tested again here because the view may be destroyed between the post and the main
            // loop.
            if (!self->destroyed()) self->OnBannerAdLoadFailed.Invoke(error);
        });
        return;
    }
    const bool personalised = ServesPersonalisedAds();
    // The view has its creative from this moment; only the events wait for the main loop.
    view.NetworkSetAd("Test creative " + std::to_string(_nextCreative++) + " (banner " +
                          std::to_string(view.size().width) + "x" + std::to_string(view.size().height) +
                          ", " + view.unitId() + (personalised ? "" : ", non-personalised") + ")",
                      personalised);
    _engine.Post([self] {
        // A view destroyed meanwhile raises nothing more.
        if (self->destroyed()) return;
        self->OnBannerAdLoaded.Invoke();
        self->OnAdImpressionRecorded.Invoke();
    });
}

void AdNetwork::HandleShow(FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
    if (ad.state() != FullScreenAd::State::Ready) {
        FailToOpen(ad, "The ad has already been shown or destroyed.");
        return;
    }
    if (_showing) {
        FailToOpen(ad, "Another full screen ad is already on screen.");
        return;
    }
    // The ad is spent before the network is asked. If OnShow answers with FailToOpen the state
    // stays Used, and another show of the same ad is refused by the first test above.
    ad.NetworkSetState(FullScreenAd::State::Used);
    // Set before OnShow, which may open the ad and grant the reward within the call.
    _onReward = std::move(onReward);
    _rewardGranted = false;
    OnShow(ad);
}

void AdNetwork::OpenFullScreen(FullScreenAd& ad, AdValue paid) {
    // Set at once rather than in the posted step, so a second show in the same frame is already
    // refused.
    _showing = ad.shared_from_this();
    ad.NetworkSetState(FullScreenAd::State::Showing);
    auto self = _showing;
    Engine* engine = &_engine;
    _engine.Post([self, engine, paid] {
        self->OnAdFullScreenContentOpened.Invoke();
        // The ad covers the game as another screen would: the application is paused under it.
        engine->SetApplicationPaused(true);
        self->OnAdImpressionRecorded.Invoke();
        self->OnAdPaid.Invoke(paid);
    });
}

// Leaves _showing and the ad's state alone, so a refused show does not disturb the ad on screen.
void AdNetwork::FailToOpen(FullScreenAd& ad, const std::string& message) {
    auto self = ad.shared_from_this();
    AdError error{kErrorShow, message};
    _engine.Post([self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
}

void AdNetwork::GrantReward(Reward reward) {
    if (!_showing || !AdFormats::Of(_showing->kind()).rewarded || _rewardGranted) return;
    _rewardGranted = true;
    // The callback is copied into the post because CloseFullScreen clears _onReward, possibly
    // before the queued reward has run.
    if (auto cb = _onReward) _engine.Post([cb, reward] { cb(reward); });
}

void AdNetwork::CloseFullScreen() {
    if (!_showing) return;
    auto self = std::move(_showing);
    _showing.reset();
    _onReward = {};
    self->NetworkSetState(FullScreenAd::State::Used);
    Engine* engine = &_engine;
    // Resuming comes before the closed event, just as the opened event comes before the pause, so
    // neither handler runs under this ad's pause.
    _engine.Post([self, engine] {
        engine->SetApplicationPaused(false);
        self->OnAdFullScreenContentClosed.Invoke();
    });
}

std::vector<AdNetwork::BannerOnScreen> AdNetwork::visibleBanners() const {
    std::vector<BannerOnScreen> out;
    for (const auto& weak : _banners)
        if (auto view = weak.lock(); view && view->displayed())
            out.push_back({view->unitId(), view->size(), view->position(), view->rect(), view->responseInfo(),
                           view->personalised()});
    return out;
}

std::optional<AdNetwork::FullScreenOnScreen> AdNetwork::fullScreen() const {
    if (!_showing) return std::nullopt;
    return FullScreenOnScreen{
        _showing->kind(), _showing->unitId(), FullScreenTimeLeft(), FullScreenCloseAvailable(),
        kCloseRect,       kCallToActionRect,  _rewardGranted,       _showing->personalised()};
}

bool AdNetwork::PressClose() {
    if (!_showing || !FullScreenCloseAvailable()) return false;
    CloseFullScreen();
    return true;
}

void AdNetwork::ProcessInput() {
    InputState& input = _engine.input();
    if (_showing) {
        // Stops at the first key that closes the ad; the remaining keys are swallowed below all
        // the same.
        for (KeyCode key : {KeyCode::Escape, KeyCode::Return, KeyCode::Space})
            if (input.KeyDown(key) && HandleKey(key)) break;
        // The ad covers the game: its keys stay with the ad (the window keeps F11 and F12).
        input.SwallowKeys();
    }
    if (!input.pointerDown()) return;
    // A key's press has no place to click, but must not throw behind a full-screen ad either.
    if (input.pressHasPosition() ? HandlePointer(input.pointerPosition()) : _showing != nullptr)
        input.SwallowPress();
}

bool AdNetwork::HandleKey(KeyCode key) {
    if (!_showing) return false;
    // ProcessInput passes only these three keys, but HandleKey is public and must turn down others
    // itself.
    if (key != KeyCode::Escape && key != KeyCode::Return && key != KeyCode::Space) return false;
    return PressClose();
}

bool AdNetwork::HandlePointer(glm::vec2 pos) {
    if (_showing) {
        // While the close control is not yet available, PressClose refuses; a press at (500, 40)
        // then misses the call to action too and is taken without effect.
        if (kCloseRect.Contains(pos) && PressClose()) return true;
        if (kCallToActionRect.Contains(pos)) {
            auto self = _showing;
            _engine.Post([self] { self->OnAdClicked.Invoke(); });
        }
        return true;
    }
    // Goes from newest to oldest because the newest is drawn on top: where two banners overlap,
    // only the upper one gets the click.
    for (auto it = _banners.rbegin(); it != _banners.rend(); ++it) {
        auto view = it->lock();
        if (!view || !view->displayed() || !view->rect().Contains(pos)) continue;
        _engine.Post([view] { view->OnAdClicked.Invoke(); });
        return true;
    }
    return false;
}
