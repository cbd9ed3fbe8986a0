/*
 * Requests a full-width adaptive banner at the top on scene start.
 */
#include "scenes/TopBannerOnStart.h"

#include "ads/AdsManager.h"

void TopBannerOnStart::Start() {
    if (AdsManager* ads = AdsManager::Instance.Get())
        ads->ShowBannerAd(AdSize::AnchoredAdaptivePortraitFullWidth(), AdPosition::Top);
}
