#include "ads/AdsManager.h"

#include "platform/adsdk/AdNetwork.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
// The entry at index, falling back to the first entry (or the test id) so that a list set
// shorter in the scene can never be read out of range.
const std::string& UnitAt(const std::vector<std::string>& ids, int32_t index, const std::string& fallback) {
    if (index >= 0 && static_cast<size_t>(index) < ids.size()) return ids[static_cast<size_t>(index)];
    return ids.empty() ? fallback : ids.front();
}

// One step on in a list of the given length, back to 0 after the last entry.
int32_t NextIndex(int32_t index, size_t length) {
    const int32_t next = index + 1;
    return next > static_cast<int32_t>(length) - 1 ? 0 : next;
}

std::string ErrorText(const std::optional<AdError>& error) {
    return error ? error->message : std::string();
}
}  // namespace

AdNetwork* AdsManager::network() const {
    return Engine::HasCurrent() ? Engine::Current().Service<AdNetwork>() : nullptr;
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
    currentBIGbannerIndex = currentBannerIndex = currentInterstitialIndex = currentRewardedIndex =
        currentAppOpenIndex = 0;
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

// ---- banner ----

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
    if (Istest) {
        Debug::Log("Demo banner Test Id");
        currentBannerID = Test_BannerID;
    } else if (Single_Banner) {
        Debug::Log("single banner id " + Single_BannerID);
        currentBannerID = Single_BannerID;
    } else {
        currentBannerID = UnitAt(BannerIDs, currentBannerIndex, Test_BannerID);
        Debug::Log("Current  multiple banner index of id: " + currentBannerID);
    }
    AdNetwork* net = network();
    if (!net) return;
    _bannerView = net->CreateBannerView(currentBannerID, adSize, adPos);
    Debug::Log("listnening to events ab:");
    _bannerView->OnBannerAdLoaded.AddListener(*this, &AdsManager::HandleBannerLoaded);
    _bannerView->OnBannerAdLoadFailed.AddListener(*this, &AdsManager::HandleBannerLoadFailed);
    _bannerView->OnAdFullScreenContentOpened.AddListener(*this, &AdsManager::HandleBannerOpened);
    _bannerView->OnAdFullScreenContentClosed.AddListener(*this, &AdsManager::HandleBannerClosed);
    ShowBannerAd(adSize, adPos);
}

void AdsManager::HandleBannerLoaded() {
    Debug::Log("Banner view loaded an ad with response : " +
               (_bannerView ? _bannerView->responseInfo() : ""));
    IsBannerAdFail = false;
}

void AdsManager::HandleBannerLoadFailed(const AdError& error) {
    IsBannerAdFail = true;
    Debug::LogError("Banner view failed to load an ad with error : " + error.message);
    RetryBanner();
}

void AdsManager::HandleBannerOpened() {
    Debug::Log("Banner view full screen content opened.");
}

void AdsManager::HandleBannerClosed() {
    Debug::Log("Banner view full screen content closed.");
    currentBannerIndex = 0;
    CreateBannerView(AdSize::Banner(), AdPosition::Top);
}

void AdsManager::RetryBanner() {
    if (Single_Banner) return;
    const int32_t a = BannerAdattempts;
    if (a > maxRetryBannerAttempts) {
        BannerAdattempts = 0;
        Debug::Log("Max retry attempts reached. Returning.");
        return;
    }
    currentBannerIndex = NextIndex(currentBannerIndex, BannerIDs.size());
    if (IsBannerAdFail || !_bannerView) {
        BannerAdattempts = a + 1;
        IsBannerAdFail = false;
        // The failed banner is made again with the next identifier a second later, unless a
        // screen has replaced or removed it by then.
        if (_bannerView) {
            _bannerRetryView = _bannerView;
            Invoke(&AdsManager::ReloadBanner, 1.0);
        }
    }
    Debug::Log("current banner incremented here: " + std::to_string(currentBannerIndex) +
               ": banner Attempts : " + std::to_string(BannerAdattempts));
}

void AdsManager::ReloadBanner() {
    if (!_bannerView || _bannerView != _bannerRetryView.lock()) return;
    _bannerRetryView.reset();
    const AdSize size = _bannerView->size();
    const AdPosition position = _bannerView->position();
    CreateBannerView(size, position);
}

// ---- big banner ----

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
    if (Istest) {
        Debug::Log("Demo Test big banner Id");
        currentBIGbannerID = Test_BIGbannerID;
    } else if (Single_BIGbanner) {
        Debug::Log("single big banner id " + Single_BIGbannerID);
        currentBIGbannerID = Single_BIGbannerID;
    } else {
        currentBIGbannerID = UnitAt(BIGbannerIDs, currentBIGbannerIndex, Test_BIGbannerID);
        Debug::Log("mutliple 3 ids index : " + currentBIGbannerID);
    }
    AdNetwork* net = network();
    if (!net) return;
    // A view held before is taken off the screen: once replaced nothing could remove it.
    if (bannerView_Medium) bannerView_Medium->Destroy();
    bannerView_Medium = net->CreateBannerView(currentBIGbannerID, AdSize::MediumRectangle(), adPos);
    bannerView_Medium->OnBannerAdLoaded.AddListener(*this, &AdsManager::HandleBigBannerLoaded);
    bannerView_Medium->OnBannerAdLoadFailed.AddListener(*this, &AdsManager::HandleBigBannerLoadFailed);
    bannerView_Medium->OnAdFullScreenContentOpened.AddListener(*this, &AdsManager::HandleBannerOpened);
    bannerView_Medium->OnAdFullScreenContentClosed.AddListener(*this, &AdsManager::HandleBigBannerClosed);
}

void AdsManager::HandleBigBannerLoaded() {
    Debug::Log("Banner view loaded an ad with response : " +
               (bannerView_Medium ? bannerView_Medium->responseInfo() : ""));
    IsBIGbannerAdFail = false;
}

void AdsManager::HandleBigBannerLoadFailed(const AdError& error) {
    IsBIGbannerAdFail = true;
    Debug::LogError("Banner view failed to load an ad with error : " + error.message);
    RetryBIGbanner();
}

void AdsManager::HandleBigBannerClosed() {
    Debug::Log("Banner view full screen content closed.");
    currentBIGbannerIndex = 0;
    LoadBigBanner(AdPosition::BottomRight);
}

void AdsManager::RetryBIGbanner() {
    if (Single_BIGbanner) return;
    const int32_t a = BIGbannerAdattempts;
    if (a > maxRetryBIGbannerAttempts) {
        BIGbannerAdattempts = 0;
        Debug::Log("Max retry big bner attempts reached. Returning.");
        return;
    }
    currentBIGbannerIndex = NextIndex(currentBIGbannerIndex, BIGbannerIDs.size());
    if (IsBIGbannerAdFail || !bannerView_Medium) {
        BIGbannerAdattempts = a + 1;
        IsBIGbannerAdFail = false;
        if (bannerView_Medium) {
            _bigBannerRetryView = bannerView_Medium;
            Invoke(&AdsManager::ReloadBigBanner, 1.0);
        }
    }
    Debug::Log("current Big banner incremented here: " + std::to_string(currentBIGbannerIndex) +
               ": Big banner Attempts : " + std::to_string(BIGbannerAdattempts));
}

void AdsManager::ReloadBigBanner() {
    if (!bannerView_Medium || bannerView_Medium != _bigBannerRetryView.lock()) return;
    _bigBannerRetryView.reset();
    const AdPosition position = bannerView_Medium->position();
    bannerView_Medium->Destroy();
    bannerView_Medium.reset();
    ShowBIGbanner_Medium(position);
}

// ---- interstitial ----

void AdsManager::ShowInterAd() {
    if (!On_InterAds || IsIntersitialShowing) return;
    if (interstitialAd && interstitialAd->CanShowAd()) {
        ShownCheck();
        Debug::Log("Showing interstitial ad.");
        interstitialAd->Show();
        IsIntersitialShowing = true;
        counter = 0;
        return;
    }
    if (Single_Inter)
        LoadInterstitialAd();
    else
        Retry();
    Debug::LogError("Interstitial ad is not ready yet.");
}

void AdsManager::LoadInterstitialAd() {
    if (!On_InterAds) return;
    if (Istest) {
        Debug::Log("Demo Test inter Id1");
        currentInterstitialID = Test_IntersitialID;
    } else if (Single_Inter) {
        Debug::Log("single inter Id");
        currentInterstitialID = Single_IntersitialID;
    } else {
        Debug::Log("multipple 3 ids, inter Id");
        currentInterstitialID = UnitAt(interstitialIDs, currentInterstitialIndex, Test_IntersitialID);
    }
    if (IntersitialSuccess || interstitialAd) return;
    Debug::Log("Loading the interstitial ad.");
    AdNetwork* net = network();
    if (!net) return;
    Ref<AdsManager> self(this);
    net->LoadInterstitialAd(currentInterstitialID, AdRequest{},
                            [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                                if (AdsManager* m = self.Get())
                                    m->HandleInterstitialLoad(std::move(ad), error);
                            });
}

void AdsManager::HandleInterstitialLoad(std::shared_ptr<FullScreenAd> ad,
                                        const std::optional<AdError>& error) {
    if (!ad || error) {
        IsInterAdNull = true;
        IntersitialSuccess = false;
        Debug::LogError("interstitial ad failed to load an ad with error : " + ErrorText(error));
        return;
    }
    IsInterAdNull = false;
    IsInterFail = false;
    IntersitialSuccess = true;
    interstitialAd = ad;
    ++counter;
    Debug::Log("In Interstitial ad Counter In succes load " + std::to_string(counter));
    Debug::Log("Interstitial ad 3loaded successful with response : " + ad->responseInfo());
    ad->OnAdClicked.AddListener(*this, &AdsManager::HandleInterstitialClicked);
    ad->OnAdFullScreenContentOpened.AddListener(*this, &AdsManager::HandleInterstitialOpened);
    ad->OnAdFullScreenContentClosed.AddListener(*this, &AdsManager::HandleInterstitialClosed);
    ad->OnAdFullScreenContentFailed.AddListener(*this, &AdsManager::HandleInterstitialFailed);
}

void AdsManager::HandleInterstitialClicked() {
    Debug::Log("Interstitial ad was clicked.");
}

void AdsManager::HandleInterstitialOpened() {
    IsIntersitialShowing = true;
    IntersitialSuccess = true;
    Debug::Log("Interstitial ad full screen content opened.");
}

void AdsManager::HandleInterstitialClosed() {
    Debug::Log("Interstitial ad full screen content closed.");
    IsIntersitialShowing = false;
    IntersitialSuccess = false;
    currentInterstitialIndex = 0;
    interstitialAd.reset();
    ShownCheck();
    LoadInterstitialAd();
}

void AdsManager::HandleInterstitialFailed(const AdError& error) {
    Debug::LogError("Interstitial ad failed to open full screen content with error : " + error.message);
    IsIntersitialShowing = false;
    IntersitialSuccess = false;
    IsInterFail = true;
    // An ad that failed to open is not offered again: holding it would keep every reload from
    // asking for a new one.
    interstitialAd.reset();
    Retry();
}

void AdsManager::Retry() {
    if (Single_Inter) return;
    const int32_t a = InterAdattempts;
    if (a > maxRetryInterAttempts) {
        InterAdattempts = 0;
        Debug::Log("Max retry attempts reached. Returning.");
        return;
    }
    currentInterstitialIndex = NextIndex(currentInterstitialIndex, interstitialIDs.size());
    if (IsInterFail || IsInterAdNull) {
        InterAdattempts = a + 1;
        Invoke(&AdsManager::LoadInterstitialAd, 1.0);
        IsInterAdNull = false;
        IsInterFail = false;
    }
    Debug::Log("currentInter incremented here: " + std::to_string(currentInterstitialIndex) +
               ": Inter Attempts : " + std::to_string(InterAdattempts));
}

// ---- rewarded ----

void AdsManager::ShowRewardedAd() {
    if (!On_RewardAds || IsrewardShowing) return;
    if (rewardedAd && rewardedAd->CanShowAd()) {
        ShownCheck();
        Rewardcounter = 0;
        IsrewardShowing = true;
        Ref<AdsManager> self(this);
        rewardedAd->Show([self](const Reward&) {
            if (AdsManager* m = self.Get()) m->OnUserEarnedReward();
        });
        return;
    }
    if (Single_Reward)
        LoadRewardedAd();
    else
        RetryRewardAd();
    Debug::Log("In else Reward");
}

void AdsManager::OnUserEarnedReward() {
    // The type and amount the network reports are not used: the listener decides the payment.
    rewardEvent.Invoke();
    Debug::Log("In get Reward fun");
}

void AdsManager::LoadRewardedAd() {
    if (!On_RewardAds) return;
    if (Istest) {
        Debug::Log("Demo Test reward Id");
        currentRewardedID = Test_RewardedID;
    } else if (Single_Reward) {
        Debug::Log("reward single id get" + Single_RewardedID);
        currentRewardedID = Single_RewardedID;
    } else {
        Debug::Log("reward 3 multiple id get: " + std::to_string(currentRewardedIndex));
        currentRewardedID = UnitAt(rewardedIDs, currentRewardedIndex, Test_RewardedID);
    }
    if (RewardedAdsSuccess || rewardedAd) return;
    Debug::Log("Loading the rewarded ad.");
    AdNetwork* net = network();
    if (!net) return;
    Ref<AdsManager> self(this);
    net->LoadRewardedAd(currentRewardedID, AdRequest{},
                        [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                            if (AdsManager* m = self.Get()) m->HandleRewardedLoad(std::move(ad), error);
                        });
}

void AdsManager::HandleRewardedLoad(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        IsRewardAdNull = true;
        RewardedAdsSuccess = false;
        Debug::LogError("Rewarded ad failed to load an ad with error : " + ErrorText(error));
        return;
    }
    Debug::Log("Rewarded ad loaded with response : " + ad->responseInfo());
    IsRewardAdNull = false;
    IsRewardFail = false;
    RewardedAdsSuccess = true;
    rewardedAd = ad;
    ++Rewardcounter;
    Debug::Log("Reward ad success Counter: " + std::to_string(Rewardcounter));
    ad->OnAdPaid.AddListener(*this, &AdsManager::HandleRewardedPaid);
    ad->OnAdImpressionRecorded.AddListener(*this, &AdsManager::HandleRewardedImpression);
    ad->OnAdClicked.AddListener(*this, &AdsManager::HandleRewardedClicked);
    ad->OnAdFullScreenContentOpened.AddListener(*this, &AdsManager::HandleRewardedOpened);
    ad->OnAdFullScreenContentClosed.AddListener(*this, &AdsManager::HandleRewardedClosed);
    ad->OnAdFullScreenContentFailed.AddListener(*this, &AdsManager::HandleRewardedFailed);
}

void AdsManager::HandleRewardedPaid(const AdValue& value) {
    Debug::Log("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
}

void AdsManager::HandleRewardedImpression() {
    Debug::Log("Rewarded ad recorded an impression.");
}

void AdsManager::HandleRewardedClicked() {
    Debug::Log("Rewarded ad was clicked.");
}

void AdsManager::HandleRewardedOpened() {
    RewardedAdsSuccess = true;
    IsrewardShowing = true;
    Debug::Log("Rewarded ad full screen content opened.");
}

void AdsManager::HandleRewardedClosed() {
    Debug::Log("Rewarded ad full screen content closed.");
    RewardedAdsSuccess = false;
    IsrewardShowing = false;
    currentRewardedIndex = 0;
    rewardedAd.reset();
    LoadRewardedAd();
}

void AdsManager::HandleRewardedFailed(const AdError& error) {
    Debug::LogError("Rewarded ad failed to open full screen content with error : " + error.message);
    RewardedAdsSuccess = false;
    IsrewardShowing = false;
    IsRewardFail = true;
    rewardedAd.reset();
    RetryRewardAd();
}

void AdsManager::RetryRewardAd() {
    if (Single_Reward) return;
    const int32_t a = RewardAdsAtempts;
    if (a > maxRetryRewardAttempts) {
        RewardAdsAtempts = 0;
        Debug::Log("Max retry attempts reached. Returning.");
        return;
    }
    currentRewardedIndex = NextIndex(currentRewardedIndex, rewardedIDs.size());
    if (IsRewardAdNull || IsRewardFail) {
        RewardAdsAtempts = a + 1;
        Invoke(&AdsManager::LoadRewardedAd, 1.0);
        IsRewardAdNull = false;
        IsRewardFail = false;
    }
    Debug::Log("current reward incremented here: " + std::to_string(currentRewardedIndex) +
               " :Reward Atempts: " + std::to_string(RewardAdsAtempts));
}

// ---- app open ----

void AdsManager::ShowAppOpenAd() {
    Debug::Log("in Appopen in start of show : ");
    if (!On_AppOpen) return;
    Debug::Log("in Showing app 0pen : ");
    if (appOpenAd && appOpenAd->CanShowAd()) {
        Debug::Log("Showing app open ad.");
        appOpenAd->Show();
        return;
    }
    if (Single_AppOpen)
        LoadAppOpenAd();
    else
        RetryAppOpen();
    Debug::LogError("App open ad is not ready yet.");
}

void AdsManager::LoadAppOpenAd() {
    if (!On_AppOpen) return;
    if (Istest) {
        Debug::Log("Demo Test appopen Id");
        currentAppOpenID = Test_AppOpenID;
    } else if (Single_AppOpen) {
        Debug::Log("first appopen" + Single_AppOpenID);
        currentAppOpenID = Single_AppOpenID;
    } else {
        Debug::Log("Current appopen index of id: " + std::to_string(currentAppOpenIndex));
        currentAppOpenID = UnitAt(AppOpenIDs, currentAppOpenIndex, Test_AppOpenID);
    }
    if (appOpenAd) return;
    Debug::Log("Loading the app open ad.");
    AdNetwork* net = network();
    if (!net) return;
    Ref<AdsManager> self(this);
    net->LoadAppOpenAd(currentAppOpenID, ScreenOrientation::PortraitUpsideDown, AdRequest{},
                       [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                           if (AdsManager* m = self.Get()) m->HandleAppOpenLoad(std::move(ad), error);
                       });
}

void AdsManager::HandleAppOpenLoad(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        IsAppOpenAdNull = true;
        Debug::LogError("app open ad failed to load an ad with error : " + ErrorText(error));
        return;
    }
    Debug::Log("App open ad loaded with response : " + ad->responseInfo());
    IsAppOpenAdNull = false;
    IsAppOpenFail = false;
    appOpenAd = ad;
    ad->OnAdPaid.AddListener(*this, &AdsManager::HandleAppOpenPaid);
    ad->OnAdImpressionRecorded.AddListener(*this, &AdsManager::HandleAppOpenImpression);
    ad->OnAdClicked.AddListener(*this, &AdsManager::HandleAppOpenClicked);
    ad->OnAdFullScreenContentOpened.AddListener(*this, &AdsManager::HandleAppOpenOpened);
    ad->OnAdFullScreenContentClosed.AddListener(*this, &AdsManager::HandleAppOpenClosed);
    ad->OnAdFullScreenContentFailed.AddListener(*this, &AdsManager::HandleAppOpenFailed);
}

void AdsManager::HandleAppOpenPaid(const AdValue& value) {
    Debug::Log("App open ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
}

void AdsManager::HandleAppOpenImpression() {
    Debug::Log("App open ad recorded an impression.");
}

void AdsManager::HandleAppOpenClicked() {
    Debug::Log("App open ad was clicked.");
}

void AdsManager::HandleAppOpenOpened() {
    Debug::Log("App open ad full screen content opened.");
}

void AdsManager::HandleAppOpenClosed() {
    Debug::Log("App open ad full screen content closed.");
    currentAppOpenIndex = 0;
    appOpenAd.reset();
    LoadAppOpenAd();
}

void AdsManager::HandleAppOpenFailed(const AdError& error) {
    Debug::LogError("App open ad failed to open full screen content with error : " + error.message);
    IsAppOpenFail = true;
    appOpenAd.reset();
    RetryAppOpen();
}

void AdsManager::RetryAppOpen() {
    if (Single_AppOpen) return;
    const int32_t a = AppOpenAttempts;
    if (a > maxRetryAppOpenAttempts) {
        AppOpenAttempts = 0;
        Debug::Log("Max retry attempts reached. Returning.");
        return;
    }
    currentAppOpenIndex = NextIndex(currentAppOpenIndex, AppOpenIDs.size());
    if (IsAppOpenFail || IsAppOpenAdNull) {
        AppOpenAttempts = a + 1;
        Invoke(&AdsManager::LoadAppOpenAd, 1.0);
        IsAppOpenAdNull = false;
        IsAppOpenFail = false;
    }
    Debug::Log("current appopen incremented here: " + std::to_string(currentAppOpenIndex) +
               ":attempts: " + std::to_string(AppOpenAttempts));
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
