#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/adsdk/AdTypes.h"

// How the built-in test network behaves. Set from the ad network section of the content file
// and then from `--ads key=value,...`; both use the same keys:
//   fill=0..1          share of loads answered with an ad (the rest: no fill)
//   latency=SECONDS    time a load takes to answer
//   init=SECONDS|never time the SDK takes to start; never: it does not start
//   showfail=0..1      share of full-screen shows that fail to open
//   interstitial=SECONDS, rewarded=SECONDS, appOpen=SECONDS (each full-screen format's key)
//                      time each full-screen ad stays up (rewarded: the watch time, after which
//                      the reward is reported); a format's older spelling (appopen) is read too
//   autoclose=true|false  full-screen ads close themselves after their time (headless), or wait
//                      for the player's close
struct LocalAdNetworkConfig {
    double fill = 1.0;
    double latency = 0.5;
    std::optional<double> initDelay = 0.2;  // nullopt: never starts
    double showFailure = 0.0;
    // Per format, in the order of AdFormat; banners have no time.
    std::array<double, AdFormats::kCount> shownSeconds = DefaultShownSeconds();
    bool autoClose = false;

    [[nodiscard]] double& shown(AdFormat format) { return shownSeconds[static_cast<size_t>(format)]; }
    [[nodiscard]] double shown(AdFormat format) const { return shownSeconds[static_cast<size_t>(format)]; }

    // Applies "key=value,key=value"; an empty text changes nothing. On a bad key or value returns
    // false with a message naming it; the config is then left unchanged.
    bool ApplyOptions(const std::string& text, std::string& error);
    // Applies a JSON object of the same keys; `where` names the section in messages.
    bool ApplyJson(const nlohmann::json& section, const std::string& where, std::string& error);

    // Applies one key; value as text for options, as JSON for the content file.
    bool Set(const std::string& key, const std::string& value, std::string& error);

    // The keys, for help and messages: "fill, latency, init, showfail, interstitial, ...".
    [[nodiscard]] static std::string Keys();

private:
    static constexpr std::array<double, AdFormats::kCount> DefaultShownSeconds() {
        std::array<double, AdFormats::kCount> seconds{};
        for (size_t i = 0; i < AdFormats::kCount; ++i) seconds[i] = AdFormats::kRows[i].shownSeconds;
        return seconds;
    }
};
