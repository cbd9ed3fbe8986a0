#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/LocalAdNetworkConfig.h"

// The built-in test network the game uses by default. It starts after the configured delay
// (or never), answers each load after the latency with a test creative or a no-fill error
// (drawn with the fill rate), and fails the configured share of full-screen shows. A shown ad
// stays up for its time: a rewarded ad reports its reward once watched and then offers its
// close control; with autoclose (headless) every full-screen ad closes itself, otherwise it
// waits for the player's close. Its timers run on unscaled time, so they go on while the
// game's time scale is 0, as a real network's would. All draws come from one seeded engine.
// After the player's consent answer no, its creatives are non-personalised.
class LocalAdNetwork : public AdNetwork {
public:
    // A rewarded ad's end card: the close control is up this long before it closes itself.
    static constexpr double kRewardedEndCard = 0.5;

    LocalAdNetwork(Engine& engine, LocalAdNetworkConfig config, uint64_t seed);

    [[nodiscard]] const LocalAdNetworkConfig& config() const { return _config; }

    void BeginFrame(double unscaledDeltaTime) override;

protected:
    void OnInitialize() override;
    void OnLoad(const PendingLoad& load) override;
    void OnBannerLoad(BannerView& view) override;
    void OnShow(FullScreenAd& ad) override;
    [[nodiscard]] double FullScreenTimeLeft() const override;
    [[nodiscard]] bool FullScreenCloseAvailable() const override;
    // After the player's no, every creative is non-personalised (and says so on the ad).
    [[nodiscard]] bool ServesPersonalisedAds() const override { return consent() != ConsentAnswer::No; }

private:
    struct Timer {
        double due;
        uint64_t order;
        std::function<void()> action;
    };
    void After(double seconds, std::function<void()> action);
    [[nodiscard]] bool Draw(double share);
    [[nodiscard]] double ShownSeconds(AdFormat kind) const;

    LocalAdNetworkConfig _config;
    std::mt19937_64 _rng;
    double _now = 0.0;
    uint64_t _nextOrder = 0;
    std::vector<Timer> _timers;
    double _shownAt = 0.0;
};
