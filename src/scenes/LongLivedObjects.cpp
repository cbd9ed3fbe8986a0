/*
 * Creates one scene object per long-lived component. The three overloads meet in the one taking ad
 * settings, which applies them to the ad manager as soon as it is added; without content, a
 * default-built configuration is used for that call.
 */
#include "scenes/LongLivedObjects.h"

#include "ads/AdsManager.h"
#include "ads/FbAnalytics.h"
#include "core/GameConfiguration.h"
#include "platform/engine/Scene.h"
#include "rewards/TimeManagement.h"
#include "scenes/AdContent.h"
#include "scenes/GameContent.h"

void LongLivedObjects::Place(Scene& scene, const AdContent& ads) {
    scene.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
    ads.ApplyTo(scene.CreateObject("AdsManager").AddComponent<AdsManager>());
    scene.CreateObject("FbAnalytics").AddComponent<FbAnalytics>();
    scene.CreateObject("TimeManagement").AddComponent<TimeManagement>();
}

void LongLivedObjects::Place(Scene& scene, const GameContent& content) {
    Place(scene, content.ads());
}

void LongLivedObjects::Place(Scene& scene) {
    Place(scene, AdContent());
}
