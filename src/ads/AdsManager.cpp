#include "ads/AdsManager.h"

#include "platform/adsdk/AdNetwork.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
// A load can end with neither ad nor error, so a missing error gives an empty text.
std::string ErrorText(const std::optional<AdError>& error) {
    return error ? error->message : std::string();
}
}  // namespace

// Looked up anew on each call and null when no engine is running, so callers test the result
// before they make a request.
AdNetwork* AdsManager::network() const {
    return Engine::HasCurrent() ? Engine::Current().Service<AdNetwork>() : nullptr;
}

AdsManager::AdsManager() {
    for (const AdPlacementRow& row : AdPlacements::kRows)
        _slots.push_back(
            std::make_unique<AdSlot>(row.placement, _indices[static_cast<size_t>(row.placement)]));
}

// ---- lifetime and start-up ----

void AdsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // A later load of the first scene brought another manager: the first one serves on.
        _isCopy = true;
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    Instance = this;
    // The rotation belongs to the run's manager: a new run starts at the first identifiers.
    for (auto& s : _slots) s->index = 0;
}

void AdsManager::Start() {
    if (!serving()) return;
    if (AdNetwork* net = network()) {
        Ref<AdsManager> self(this);
        net->Initialize([self](const InitializationStatus&) {
            if (AdsManager* m = self.Get()) m->OnSdkInitialized();
        });
    } else {
        Debug::LogWarning("No ad network in this run: no ad will load");
    }
    if (slot(AdPlacement::AppOpen).on) Invoke(&AdsManager::ShowAppOpenAd, 5.0);
}

void AdsManager::OnSdkInitialized() {
    // Every placement loaded at start, in the order of the rows; the banner among them is the
    // big one, at the bottom right.
    for (auto& s : _slots) {
        if (!s->row().loadAtStart) continue;
        if (s->banner())
            LoadBigBanner(AdPosition::BottomRight);
        else
            LoadFullScreen(*s);
    }
}

// ---- banners ----

void AdsManager::ShowBannerAd(AdSize adsize, AdPosition adPos) {
    AdSlot& banner = slot(AdPlacement::Banner);
    if (!banner.on) return;
    if (!banner.view) {
        CreateBannerView(adsize, adPos);
        return;
    }
    Debug::Log("Loading and show banner ad.");
    banner.view->LoadAd(AdRequest{});
}

void AdsManager::DestroyBannerAd() {
    DropBanner(slot(AdPlacement::Banner));
}

void AdsManager::DropBanner(AdSlot& s) {
    if (!s.on || !s.view) return;
    Debug::Log("Destroying banner ad.");
    s.view->Destroy();
    s.view.reset();
}

void AdsManager::CreateBannerView(AdSize adSize, AdPosition adPos) {
    AdSlot& banner = slot(AdPlacement::Banner);
    if (!banner.on) return;
    Debug::Log("Creating banner view");
    if (banner.view) DestroyBannerAd();
    banner.ChooseUnit(Istest);
    AdNetwork* net = network();
    if (!net) return;
    banner.view = net->CreateBannerView(banner.currentId, adSize, adPos);
    Debug::Log("listnening to events ab:");
    AttachBannerEvents(banner);
    ShowBannerAd(adSize, adPos);
}

void AdsManager::ShowBIGbanner_Medium(AdPosition adPos) {
    AdSlot& big = slot(AdPlacement::BigBanner);
    if (!big.on) return;
    if (!big.view) LoadBigBanner(adPos);
    if (!big.view) return;
    Debug::Log("Loading and show banner ad.");
    big.view->LoadAd(AdRequest{});
}

void AdsManager::HideBIGbanner_Medium() {
    DropBanner(slot(AdPlacement::BigBanner));
}

void AdsManager::LoadBigBanner(AdPosition adPos) {
    AdSlot& big = slot(AdPlacement::BigBanner);
    Debug::Log("In biggg");
    if (!big.on) return;
    Debug::Log("Creating big banner view");
    big.ChooseUnit(Istest);
    AdNetwork* net = network();
    if (!net) return;
    // A view held before is taken off the screen: once replaced nothing could remove it.
    if (big.view) big.view->Destroy();
    big.view = net->CreateBannerView(big.currentId, AdSize::MediumRectangle(), adPos);
    AttachBannerEvents(big);
}

void AdsManager::AttachBannerEvents(AdSlot& s) {
    Ref<AdsManager> self(this);
    const AdPlacement f = s.placement();
    s.view->OnBannerAdLoaded.AddListener([self, f] {
        if (AdsManager* m = self.Get()) m->HandleBannerLoaded(f);
    });
    s.view->OnBannerAdLoadFailed.AddListener([self, f](const AdError& error) {
        if (AdsManager* m = self.Get()) m->HandleBannerLoadFailed(f, error);
    });
    s.view->OnAdFullScreenContentOpened.AddListener([self] {
        if (self.Get()) Debug::Log("Banner view full screen content opened.");
    });
    s.view->OnAdFullScreenContentClosed.AddListener([self, f] {
        if (AdsManager* m = self.Get()) m->HandleBannerClosed(f);
    });
}

void AdsManager::HandleBannerLoaded(AdPlacement placement) {
    AdSlot& s = slot(placement);
    Debug::Log(s.row().loadedLine + (s.view ? s.view->responseInfo() : ""));
    s.fail = false;
}

void AdsManager::HandleBannerLoadFailed(AdPlacement placement, const AdError& error) {
    AdSlot& s = slot(placement);
    s.fail = true;
    Debug::LogError(s.row().loadFailedLine + error.message);
    RetrySlot(s);
}

void AdsManager::HandleBannerClosed(AdPlacement placement) {
    // The player followed the banner's ad and came back: a fresh view, from the first identifier.
    Debug::Log("Banner view full screen content closed.");
    slot(placement).index = 0;
    if (placement == AdPlacement::Banner)
        CreateBannerView(AdSize::Banner(), AdPosition::Top);
    else
        LoadBigBanner(AdPosition::BottomRight);
}

// ---- full-screen formats ----

void AdsManager::ShowFullScreen(AdPlacement placement) {
    AdSlot& s = slot(placement);
    const AdPlacementRow& row = s.row();
    if (*row.showCalledLine) Debug::Log(row.showCalledLine);
    if (!s.on || s.showing) return;
    if (*row.showOnLine) Debug::Log(row.showOnLine);
    if (!s.Ready()) {
        NotReady(s, row.notReadyLine, row.notReadyIsError);
        return;
    }
    if (row.startsWindowOnShow) ShownCheck();
    if (*row.showingLine) Debug::Log(row.showingLine);
    if (row.tracksShowing) {
        s.showing = true;
        s.counter = 0;
    }
    if (!AdFormats::Of(row.format).rewarded) {
        s.ad->Show();
        return;
    }
    Ref<AdsManager> self(this);
    s.ad->Show([self](const Reward&) {
        if (AdsManager* m = self.Get()) m->OnUserEarnedReward();
    });
}

// The retry step reloads only after a flagged failure. If the first load is still under way, a
// show merely moves the index on and writes the line.
void AdsManager::NotReady(AdSlot& s, const char* line, bool asError) {
    // With a single identifier the show loads again at once; otherwise it takes the retry step.
    if (s.single)
        LoadFullScreen(s);
    else
        RetrySlot(s);
    if (asError)
        Debug::LogError(line);
    else
        Debug::Log(line);
}

void AdsManager::OnUserEarnedReward() {
    // The type and amount the network reports are not used: the listener decides the payment.
    rewardEvent.Invoke();
    Debug::Log("In get Reward fun");
}

void AdsManager::LoadFullScreen(AdSlot& s) {
    if (!s.on) return;
    s.ChooseUnit(Istest);
    // An ad is already loaded or on screen.
    if (s.success || s.ad) return;
    Debug::Log(s.row().requestLine);
    AdNetwork* net = network();
    if (!net) return;
    Ref<AdsManager> self(this);
    const AdPlacement p = s.placement();
    auto answer = [self, p](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (AdsManager* m = self.Get()) m->HandleLoad(p, std::move(ad), error);
    };
    net->LoadFullScreenAd(s.row().format, s.currentId, s.row().orientation, AdRequest{}, answer);
}

void AdsManager::HandleLoad(AdPlacement placement, std::shared_ptr<FullScreenAd> ad,
                            const std::optional<AdError>& error) {
    AdSlot& s = slot(placement);
    const AdPlacementRow& t = s.row();
    if (!ad || error) {
        s.adNull = true;
        s.success = false;
        Debug::LogError(t.loadFailedLine + ErrorText(error));
        return;
    }
    auto count = [&] {
        if (!*t.counterLine) return;
        ++s.counter;
        Debug::Log(t.counterLine + std::to_string(s.counter));
    };
    if (t.counterBeforeLoaded) count();
    Debug::Log(t.loadedLine + ad->responseInfo());
    s.adNull = false;
    s.fail = false;
    if (t.tracksShowing) s.success = true;
    s.ad = ad;
    if (!t.counterBeforeLoaded) count();
    AttachFullScreenEvents(s);
}

void AdsManager::AttachFullScreenEvents(AdSlot& s) {
    Ref<AdsManager> self(this);
    const AdPlacement f = s.placement();
    FullScreenAd& ad = *s.ad;
    if (s.row().reportsRevenue) {
        ad.OnAdPaid.AddListener([self, f](const AdValue& value) {
            if (AdsManager* m = self.Get()) m->HandlePaid(f, value);
        });
        ad.OnAdImpressionRecorded.AddListener([self, f] {
            if (AdsManager* m = self.Get()) m->HandleImpression(f);
        });
    }
    ad.OnAdClicked.AddListener([self, f] {
        if (AdsManager* m = self.Get()) m->HandleClicked(f);
    });
    ad.OnAdFullScreenContentOpened.AddListener([self, f] {
        if (AdsManager* m = self.Get()) m->HandleOpened(f);
    });
    ad.OnAdFullScreenContentClosed.AddListener([self, f] {
        if (AdsManager* m = self.Get()) m->HandleClosed(f);
    });
    ad.OnAdFullScreenContentFailed.AddListener([self, f](const AdError& error) {
        if (AdsManager* m = self.Get()) m->HandleFailed(f, error);
    });
}

void AdsManager::HandlePaid(AdPlacement placement, const AdValue& value) {
    Debug::Log(std::string(slot(placement).row().eventName) + " paid " + std::to_string(value.value) + " " +
               value.currencyCode + ".");
}

void AdsManager::HandleImpression(AdPlacement placement) {
    Debug::Log(std::string(slot(placement).row().eventName) + " recorded an impression.");
}

void AdsManager::HandleClicked(AdPlacement placement) {
    Debug::Log(std::string(slot(placement).row().eventName) + " was clicked.");
}

void AdsManager::HandleOpened(AdPlacement placement) {
    AdSlot& s = slot(placement);
    if (s.row().tracksShowing) {
        s.showing = true;
        s.success = true;
    }
    Debug::Log(std::string(s.row().eventName) + " full screen content opened.");
    // Any full-screen ad pauses the game; its return to the foreground is no return from elsewhere.
    _fullScreenUp = true;
    ShownCheck();
}

void AdsManager::HandleClosed(AdPlacement placement) {
    AdSlot& s = slot(placement);
    Debug::Log(std::string(s.row().eventName) + " full screen content closed.");
    s.showing = false;
    s.success = false;
    s.index = 0;
    s.ad.reset();
    // Every format's close starts the window again: an app-open ad loaded at once would otherwise
    // show on the return from the one just closed, and so on for ever.
    _fullScreenUp = false;
    ShownCheck();
    LoadFullScreen(s);
}

void AdsManager::HandleFailed(AdPlacement placement, const AdError& error) {
    AdSlot& s = slot(placement);
    Debug::LogError(std::string(s.row().eventName) +
                    " failed to open full screen content with error : " + error.message);
    s.showing = false;
    s.success = false;
    s.fail = true;
    // An ad that failed to open is not offered again: holding it would keep every reload from
    // asking for a new one.
    s.ad.reset();
    RetrySlot(s);
}

// ---- retry ----

void AdsManager::RetrySlot(AdSlot& s) {
    if (!s.StepRotation()) return;
    if (s.banner()) {
        // The failed banner is made again with the next identifier a second later, unless a
        // screen has replaced or removed it by then.
        if (!s.view) return;
        s.retryView = s.view;
    }
    InvokeFunction([this, p = s.placement()] { Reload(p); }, 1.0);
}

void AdsManager::Reload(AdPlacement placement) {
    AdSlot& s = slot(placement);
    if (!s.banner()) {
        LoadFullScreen(s);
        return;
    }
    if (!s.view || s.view != s.retryView.lock()) return;
    s.retryView.reset();
    const AdPosition position = s.view->position();
    if (placement == AdPlacement::Banner) {
        CreateBannerView(s.view->size(), position);
    } else {
        s.view->Destroy();
        s.view.reset();
        ShowBIGbanner_Medium(position);
    }
}

// ---- the window after a full-screen ad, and returns to the foreground ----

void AdsManager::ShownCheck() {
    // The running timer is stopped so that it cannot end the new window early: an interstitial
    // shown at 0 s and closed at 15 s keeps the window until 35 s, where the first timer would
    // have cleared the flag at 20 s.
    if (waitCo) {
        StopRoutine(waitCo);
        waitCo = {};
    }
    waitCo = StartRoutine(JustShownCheck());
}

Routine AdsManager::JustShownCheck() {
    adAlreadyShown = true;
    // The network resumes the game before it reports the close: the window must still be on then,
    // however long the ad was up, so it waits for the close before it counts.
    const WaitUntil closed([this] { return !_fullScreenUp; });
    co_await closed;
    co_await WaitForSeconds(20.0);
    adAlreadyShown = false;
}

Routine AdsManager::ShowAppOpenAdWithDelay() {
    co_await WaitForSeconds(0.1);
    ShowAppOpenAd();
}

void AdsManager::OnApplicationPause(bool pause) {
    if (!serving()) return;
    // Only the change from paused to running counts. wasPaused begins false, so a first call with
    // false shows nothing, and it is updated even inside the window, so that return is not made up
    // for later.
    if (wasPaused && !pause && !adAlreadyShown) StartRoutine(ShowAppOpenAdWithDelay());
    wasPaused = pause;
}
