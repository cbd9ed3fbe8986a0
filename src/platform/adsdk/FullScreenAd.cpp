/*
 * Holds a loaded ad's state and passes each show to the network through the shared link, whose
 * pointer is null once the network is gone.
 */
#include "platform/adsdk/FullScreenAd.h"

#include "platform/adsdk/AdNetwork.h"

FullScreenAd::FullScreenAd(std::shared_ptr<AdNetworkLink> link, AdFormat kind, std::string unitId,
                           std::string responseInfo, bool personalised)
    : _link(std::move(link)),
      _kind(kind),
      _unitId(std::move(unitId)),
      _responseInfo(std::move(responseInfo)),
      _personalised(personalised) {}

bool FullScreenAd::CanShowAd() const {
    return _state == State::Ready && _link->network;
}

void FullScreenAd::Show() {
    Show({});
}

void FullScreenAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    if (!_link->network) return;
    _link->network->HandleShow(*this, std::move(onUserEarnedReward));
}

void FullScreenAd::Destroy() {
    // An ad on screen keeps Showing, so CanShowAd stays false and its state still matches the
    // display.
    if (_state != State::Showing) _state = State::Destroyed;
}
