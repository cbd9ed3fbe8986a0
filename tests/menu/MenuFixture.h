#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/FbAnalytics.h"
#include "core/GameConfiguration.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/analyticssdk/RecordingAnalytics.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiPointerRouter.h"
#include "support/TestWorld.h"

// A headless world with the services the menus talk to: a scripted ad network, a recording
// analytics SDK and the pointer router. PlaceServices puts the saved state, an ad manager with
// every format on, and the analytics log into a scene being built; opened addresses are kept.
class MenuWorld : public TestWorld {
public:
    MenuWorld() {
        ads = &engine().AddService(std::make_unique<ScriptedAdNetwork>(engine()));
        analytics = &engine().AddService(std::make_unique<RecordingAnalytics>(engine()));
        router = &engine().AddService(std::make_unique<UiPointerRouter>(engine()));
        engine().urlOpener = [this](const std::string& address) { opened.push_back(address); };
    }

    static void PlaceServices(Scene& s) {
        s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
        auto& manager = s.CreateObject("AdsManager").AddComponent<AdsManager>();
        manager.slot(AdPlacement::Banner).on = manager.slot(AdPlacement::Interstitial).on =
            manager.slot(AdPlacement::Rewarded).on = true;
        s.CreateObject("FbAnalytics").AddComponent<FbAnalytics>();
    }

    static int Cash() { return GameConfiguration::GetIntegerGameKeyValue("Cash"); }
    static void SetCash(int v) { GameConfiguration::SetIntegerGameKeyValue("Cash", v); }

    ScriptedAdNetwork* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    UiPointerRouter* router = nullptr;
    std::vector<std::string> opened;
};
