#include "ads/AdsManager.h"

#include "platform/adsdk/AdNetwork.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
std::string ErrorText(const std::optional<AdError>& error) {
    return error ? error->message : std::string();
}
}  // namespace

AdNetwork* AdsManager::network() const {
    return Engine::HasCurrent() ? Engine::Current().Service<AdNetwork>() : nullptr;
}

AdSlot& AdsManager::slot(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return _banner;
        case AdFormat::BigBanner:
            return _bigBanner;
        case AdFormat::Interstitial:
            return _inter;
        case AdFormat::Rewarded:
            return _reward;
        case AdFormat::AppOpen:
            return _appOpen;
    }
    return _inter;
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
    for (AdSlot* s : {&_bigBanner, &_banner, &_inter, &_reward, &_appOpen}) s->index = 0;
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
    if (On_AppOpen) Invoke(&AdsManager::ShowAppOpenAd, 5.0);
}

void AdsManager::OnSdkInitialized() {
    LoadAppOpenAd();
    LoadBigBanner(AdPosition::BottomRight);
    LoadInterstitialAd();
    LoadRewardedAd();
}

// ---- banners ----

void AdsManager::ShowBannerAd(AdSize adsize, AdPosition adPos) {
    if (!On_BannerAd) return;
    if (!_bannerView) {
        CreateBannerView(adsize, adPos);
        return;
    }
    Debug::Log("Loading and show banner ad.");
    _bannerView->LoadAd(AdRequest{});
}

void AdsManager::DestroyBannerAd() {
    if (!On_BannerAd || !_bannerView) return;
    Debug::Log("Destroying banner ad.");
    _bannerView->Destroy();
    _bannerView.reset();
}

void AdsManager::CreateBannerView(AdSize adSize, AdPosition adPos) {
    if (!On_BannerAd) return;
    Debug::Log("Creating banner view");
    if (_bannerView) DestroyBannerAd();
    _banner.ChooseUnit(Istest);
    AdNetwork* net = network();
    if (!net) return;
    _bannerView = net->CreateBannerView(_banner.currentId, adSize, adPos);
    Debug::Log("listnening to events ab:");
    AttachBannerEvents(_banner);
    ShowBannerAd(adSize, adPos);
}

void AdsManager::ShowBIGbanner_Medium(AdPosition adPos) {
    if (!On_BIGbannerAd) return;
    if (!bannerView_Medium) LoadBigBanner(adPos);
    if (!bannerView_Medium) return;
    Debug::Log("Loading and show banner ad.");
    bannerView_Medium->LoadAd(AdRequest{});
}

void AdsManager::HideBIGbanner_Medium() {
    if (!On_BIGbannerAd || !bannerView_Medium) return;
    Debug::Log("Destroying banner ad.");
    bannerView_Medium->Destroy();
    bannerView_Medium.reset();
}

void AdsManager::LoadBigBanner(AdPosition adPos) {
    Debug::Log("In biggg");
    if (!On_BIGbannerAd) return;
    Debug::Log("Creating big banner view");
    _bigBanner.ChooseUnit(Istest);
    AdNetwork* net = network();
    if (!net) return;
    // A view held before is taken off the screen: once replaced nothing could remove it.
    if (bannerView_Medium) bannerView_Medium->Destroy();
    bannerView_Medium = net->CreateBannerView(_bigBanner.currentId, AdSize::MediumRectangle(), adPos);
    AttachBannerEvents(_bigBanner);
}

void AdsManager::AttachBannerEvents(AdSlot& s) {
    Ref<AdsManager> self(this);
    const AdFormat f = s.format();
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

void AdsManager::HandleBannerLoaded(AdFormat format) {
    AdSlot& s = slot(format);
    Debug::Log(s.text().loadedLine + (s.view ? s.view->responseInfo() : ""));
    s.fail = false;
}

void AdsManager::HandleBannerLoadFailed(AdFormat format, const AdError& error) {
    AdSlot& s = slot(format);
    s.fail = true;
    Debug::LogError(s.text().loadFailedLine + error.message);
    RetrySlot(s);
}

void AdsManager::HandleBannerClosed(AdFormat format) {
    // The player followed the banner's ad and came back: a fresh view, from the first identifier.
    Debug::Log("Banner view full screen content closed.");
    slot(format).index = 0;
    if (format == AdFormat::Banner)
        CreateBannerView(AdSize::Banner(), AdPosition::Top);
    else
        LoadBigBanner(AdPosition::BottomRight);
}

// ---- full-screen formats ----

void AdsManager::ShowInterAd() {
    if (!On_InterAds || IsIntersitialShowing) return;
    if (_inter.Ready()) {
        ShownCheck();
        Debug::Log("Showing interstitial ad.");
        interstitialAd->Show();
        IsIntersitialShowing = true;
        counter = 0;
        return;
    }
    NotReady(_inter, "Interstitial ad is not ready yet.", true);
}

void AdsManager::ShowRewardedAd() {
    if (!On_RewardAds || IsrewardShowing) return;
    if (_reward.Ready()) {
        ShownCheck();
        Rewardcounter = 0;
        IsrewardShowing = true;
        Ref<AdsManager> self(this);
        rewardedAd->Show([self](const Reward&) {
            if (AdsManager* m = self.Get()) m->OnUserEarnedReward();
        });
        return;
    }
    NotReady(_reward, "In else Reward", false);
}

void AdsManager::ShowAppOpenAd() {
    Debug::Log("in Appopen in start of show : ");
    if (!On_AppOpen) return;
    Debug::Log("in Showing app 0pen : ");
    if (_appOpen.Ready()) {
        Debug::Log("Showing app open ad.");
        appOpenAd->Show();
        return;
    }
    NotReady(_appOpen, "App open ad is not ready yet.", true);
}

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

void AdsManager::LoadInterstitialAd() {
    LoadFullScreen(_inter);
}

void AdsManager::LoadRewardedAd() {
    LoadFullScreen(_reward);
}

void AdsManager::LoadAppOpenAd() {
    LoadFullScreen(_appOpen);
}

void AdsManager::LoadFullScreen(AdSlot& s) {
    if (!s.on) return;
    s.ChooseUnit(Istest);
    // An ad is already loaded or on screen.
    if (s.success || s.ad) return;
    Debug::Log(s.text().requestLine);
    AdNetwork* net = network();
    if (!net) return;
    Ref<AdsManager> self(this);
    const AdFormat f = s.format();
    auto answer = [self, f](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (AdsManager* m = self.Get()) m->HandleLoad(f, std::move(ad), error);
    };
    if (f == AdFormat::Interstitial)
        net->LoadInterstitialAd(s.currentId, AdRequest{}, answer);
    else if (f == AdFormat::Rewarded)
        net->LoadRewardedAd(s.currentId, AdRequest{}, answer);
    else
        net->LoadAppOpenAd(s.currentId, ScreenOrientation::PortraitUpsideDown, AdRequest{}, answer);
}

void AdsManager::HandleLoad(AdFormat format, std::shared_ptr<FullScreenAd> ad,
                            const std::optional<AdError>& error) {
    AdSlot& s = slot(format);
    const AdSlot::Text& t = s.text();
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
    const AdFormat f = s.format();
    FullScreenAd& ad = *s.ad;
    if (s.text().reportsRevenue) {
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

void AdsManager::HandlePaid(AdFormat format, const AdValue& value) {
    Debug::Log(std::string(slot(format).text().eventName) + " paid " + std::to_string(value.value) + " " +
               value.currencyCode + ".");
}

void AdsManager::HandleImpression(AdFormat format) {
    Debug::Log(std::string(slot(format).text().eventName) + " recorded an impression.");
}

void AdsManager::HandleClicked(AdFormat format) {
    Debug::Log(std::string(slot(format).text().eventName) + " was clicked.");
}

void AdsManager::HandleOpened(AdFormat format) {
    AdSlot& s = slot(format);
    if (s.text().tracksShowing) {
        s.showing = true;
        s.success = true;
    }
    Debug::Log(std::string(s.text().eventName) + " full screen content opened.");
    // Any full-screen ad pauses the game; its return to the foreground is no return from elsewhere.
    _fullScreenUp = true;
    ShownCheck();
}

void AdsManager::HandleClosed(AdFormat format) {
    AdSlot& s = slot(format);
    Debug::Log(std::string(s.text().eventName) + " full screen content closed.");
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

void AdsManager::HandleFailed(AdFormat format, const AdError& error) {
    AdSlot& s = slot(format);
    Debug::LogError(std::string(s.text().eventName) +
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
    InvokeFunction([this, f = s.format()] { Reload(f); }, 1.0);
}

void AdsManager::Reload(AdFormat format) {
    AdSlot& s = slot(format);
    if (!s.banner()) {
        LoadFullScreen(s);
        return;
    }
    if (!s.view || s.view != s.retryView.lock()) return;
    s.retryView.reset();
    const AdPosition position = s.view->position();
    if (format == AdFormat::Banner) {
        CreateBannerView(s.view->size(), position);
    } else {
        s.view->Destroy();
        s.view.reset();
        ShowBIGbanner_Medium(position);
    }
}

// ---- the window after a full-screen ad, and returns to the foreground ----

void AdsManager::ShownCheck() {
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
    co_await WaitUntil([this] { return !_fullScreenUp; });
    co_await WaitForSeconds(20.0);
    adAlreadyShown = false;
}

Routine AdsManager::ShowAppOpenAdWithDelay() {
    co_await WaitForSeconds(0.1);
    ShowAppOpenAd();
}

void AdsManager::OnApplicationPause(bool pause) {
    if (!serving()) return;
    if (wasPaused && !pause && !adAlreadyShown) StartRoutine(ShowAppOpenAdWithDelay());
    wasPaused = pause;
}
