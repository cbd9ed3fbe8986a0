#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/BannerView.h"
#include "platform/engine/Event.h"

// A loaded interstitial, rewarded or app-open ad, handed over by an AdNetwork load. It can be
// shown once. Its events are raised on the main loop: opened then (impression, paid) and later
// closed, or failed to open instead of all of them.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State { Ready, Showing, Used, Destroyed };

    FullScreenAd(std::shared_ptr<AdNetworkLink> link, AdFormat kind, std::string unitId,
                 std::string responseInfo, bool personalised = true);

    [[nodiscard]] AdFormat kind() const { return _kind; }
    [[nodiscard]] const std::string& unitId() const { return _unitId; }
    [[nodiscard]] const std::string& responseInfo() const { return _responseInfo; }
    // False when the network chose the creative without the player's data (consent no).
    [[nodiscard]] bool personalised() const { return _personalised; }
    [[nodiscard]] State state() const { return _state; }
    // Loaded, not shown yet, not destroyed, and its network still runs.
    [[nodiscard]] bool CanShowAd() const;

    // Shows an interstitial or app-open ad.
    void Show();
    // Shows a rewarded ad; onUserEarnedReward runs on the main loop once it has been watched.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    // Releases the ad; it can no longer be shown (one on screen stays until it closes).
    void Destroy();

    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

    // Network side.
    void NetworkSetState(State state) { _state = state; }

private:
    std::shared_ptr<AdNetworkLink> _link;
    AdFormat _kind;
    std::string _unitId;
    std::string _responseInfo;
    bool _personalised = true;
    State _state = State::Ready;
};
