#pragma once

#include <memory>
#include <string>

#include "platform/adsdk/AdTypes.h"
#include "platform/engine/Event.h"

class AdNetwork;

// Lets the handles of a network outlive it: once the network is gone, `network` is null and
// every operation on a handle does nothing.
struct AdNetworkLink {
    AdNetwork* network = nullptr;
};

// A banner view of one ad unit, size and anchored position, made by AdNetwork::CreateBannerView.
// It shows nothing until an ad has been loaded into it; from then on the network displays it
// until Destroy (or until the last owner lets go of it). Its events are raised on the main loop.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::shared_ptr<AdNetworkLink> link, std::string unitId, AdSize size, AdPosition position);

    // Requests an ad for the view; the answer is OnBannerAdLoaded or OnBannerAdLoadFailed.
    void LoadAd(const AdRequest& request);
    // Takes the view off the screen for good.
    void Destroy();

    [[nodiscard]] const std::string& unitId() const { return _unitId; }
    [[nodiscard]] AdSize size() const { return _size; }
    [[nodiscard]] AdPosition position() const { return _position; }
    [[nodiscard]] AdRect rect() const { return AdRect::Anchored(_size, _position); }
    // An ad has been loaded into the view and it has not been destroyed: it is on screen.
    [[nodiscard]] bool displayed() const { return _hasAd && !_destroyed; }
    [[nodiscard]] bool destroyed() const { return _destroyed; }
    // Text about the ad last loaded; empty before that.
    [[nodiscard]] const std::string& responseInfo() const { return _responseInfo; }
    // False when the ad last loaded was chosen without the player's data (consent no).
    [[nodiscard]] bool personalised() const { return _personalised; }

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

    // Network side.
    void NetworkSetAd(std::string responseInfo, bool personalised = true);

private:
    std::shared_ptr<AdNetworkLink> _link;
    std::string _unitId;
    AdSize _size;
    AdPosition _position;
    bool _hasAd = false;
    bool _destroyed = false;
    std::string _responseInfo;
    bool _personalised = true;
};
