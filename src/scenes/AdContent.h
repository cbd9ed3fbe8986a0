#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/AdPlacements.h"
#include "platform/adsdk/LocalAdNetworkConfig.h"

class AdsManager;

// The "ads" section of content/game.json: the ad manager's switches and ad units, and the
// built-in test network's behaviour. Every key is optional; what is left out keeps its default
// (every format on, identifiers the built-in network's test units):
//   "ads": {
//     "test": false,
//     "<placement>": {           (each placement's contentKey: banner, bigBanner, interstitial, ...)
//       "on": true, "single": false, "testId": "...", "singleId": "...", "ids": ["...", ...]
//     },
//     "network": { "fill": 1, "latency": 0.5, "init": 0.2, ... }   (LocalAdNetworkConfig keys)
//   }
// Limits: 1 to kMaxIds identifiers a format, each a text of 1 to ContentReader::kMaxTextLength
// bytes; the network's numbers are checked by LocalAdNetworkConfig (finite, in its ranges).
class AdContent {
public:
    struct Format {
        bool on = true;
        bool single = false;
        std::string testId;
        std::string singleId;
        std::vector<std::string> ids;  // at least one
    };

    // Ad units a format rotates through, at most.
    static constexpr size_t kMaxIds = 64;

    AdContent();

    bool test = false;
    std::array<Format, AdPlacements::kCount> formats;  // in the order of AdPlacement
    LocalAdNetworkConfig network;

    [[nodiscard]] Format& format(AdPlacement p) { return formats[static_cast<size_t>(p)]; }
    [[nodiscard]] const Format& format(AdPlacement p) const { return formats[static_cast<size_t>(p)]; }

    // Reads the "ads" member of the content document (defaults when it is absent). On a bad
    // value returns nullopt with a message naming the field, e.g. "ads.banner.ids[2]".
    static std::optional<AdContent> Read(const nlohmann::json& document, std::string& error);

    // Sets the manager's configuration: the test switch and each placement's slot.
    void ApplyTo(AdsManager& manager) const;
};
