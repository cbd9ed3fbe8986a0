/*
 * Forwards banner loads to the network while the link still has one, and keeps what the network
 * reports back through NetworkSetAd.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdNetwork.h"

BannerView::BannerView(std::shared_ptr<AdNetworkLink> link, std::string unitId, AdSize size,
                       AdPosition position)
    : _link(std::move(link)), _unitId(std::move(unitId)), _size(size), _position(position) {}

void BannerView::LoadAd(const AdRequest&) {
    if (_destroyed || !_link->network) return;
    _link->network->HandleBannerLoad(*this);
}

void BannerView::Destroy() {
    // Nothing clears this flag, so an answer arriving later cannot bring the view back on screen.
    _destroyed = true;
}

void BannerView::NetworkSetAd(std::string responseInfo, bool personalised) {
    _hasAd = true;
    _responseInfo = std::move(responseInfo);
    _personalised = personalised;
}
