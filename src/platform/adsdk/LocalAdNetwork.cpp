/*
 * Simulates an ad network with a clock, a timer list and one random engine. Requests and shows
 * draw their outcome at once and queue the rest through After; BeginFrame advances the clock and
 * runs what has come due. Since nothing else moves the clock, no answer, reward or automatic close
 * arrives unless BeginFrame is called.
 */
#include "platform/adsdk/LocalAdNetwork.h"

#include <algorithm>

LocalAdNetwork::LocalAdNetwork(Engine& engine, LocalAdNetworkConfig config, uint64_t seed)
    : AdNetwork(engine), _config(config), _rng(seed) {}

void LocalAdNetwork::After(double seconds, std::function<void()> action) {
    _timers.push_back({_now + seconds, _nextOrder++, std::move(action)});
}

// Shares of 0 and 1 are settled without using the random engine, so they leave the sequence of
// later draws unchanged.
bool LocalAdNetwork::Draw(double share) {
    if (share <= 0.0) return false;
    if (share >= 1.0) return true;
    return std::bernoulli_distribution(share)(_rng);
}

void LocalAdNetwork::BeginFrame(double unscaledDeltaTime) {
    _now += unscaledDeltaTime;
    // Due timers run in the order they were set; those they set wait for a later frame.
    std::vector<Timer> due;
    // Due timers leave the list before any action runs, because an action may call After and so
    // invalidate iterators into _timers. The small tolerance absorbs rounding: ten steps of 0.1
    // add up to slightly less than 1.0.
    for (auto it = _timers.begin(); it != _timers.end();) {
        if (it->due <= _now + 1e-9) {
            due.push_back(std::move(*it));
            it = _timers.erase(it);
        } else {
            ++it;
        }
    }
    // The earlier due time goes first; order only breaks ties, such as two loads requested in one
    // frame with the same latency.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due) t.action();
}

void LocalAdNetwork::OnInitialize() {
    if (!_config.initDelay) return;  // never starts
    After(*_config.initDelay, [this] { CompleteInitialization("LocalAdNetwork ready"); });
}

void LocalAdNetwork::OnLoad(const PendingLoad& load) {
    const bool fill = Draw(_config.fill);
    const uint64_t id = load.id;
    After(_config.latency, [this, id, fill] { AnswerLoad(id, fill, fill ? "" : "No fill."); });
}

void LocalAdNetwork::OnBannerLoad(BannerView& view) {
    const bool fill = Draw(_config.fill);
    // The timer must not keep the view alive; if its owners let go during the latency, the answer
    // is dropped.
    std::weak_ptr<BannerView> weak = view.weak_from_this();
    After(_config.latency, [this, weak, fill] {
        if (auto v = weak.lock()) AnswerBannerLoad(*v, fill, fill ? "" : "No fill.");
    });
}

double LocalAdNetwork::ShownSeconds(AdFormat kind) const {
    return _config.shownSeconds[static_cast<size_t>(kind)];
}

void LocalAdNetwork::OnShow(FullScreenAd& ad) {
    if (Draw(_config.showFailure)) {
        FailToOpen(ad, "The test network failed to open the ad.");
        return;
    }
    const int64_t micros = std::uniform_int_distribution<int64_t>(1000, 20000)(_rng);
    OpenFullScreen(ad, AdValue{micros, "USD"});
    _shownAt = _now;
    std::weak_ptr<FullScreenAd> weak = ad.weak_from_this();
    // The expired test is needed because a lost ad locks to null, which would equal showing() when
    // nothing is on screen.
    auto stillShowing = [this, weak] { return !weak.expired() && showing() == weak.lock(); };
    double closeAt = ShownSeconds(ad.kind());
    if (AdFormats::Of(ad.kind()).rewarded) {
        After(closeAt, [this, stillShowing] {
            if (stillShowing()) GrantReward(Reward{"coins", 1.0});
        });
        // With a 10 second watch time the reward comes at 10 and the automatic close at 10.5.
        closeAt += kRewardedEndCard;
    }
    if (_config.autoClose)
        After(closeAt, [this, stillShowing] {
            if (stillShowing()) CloseFullScreen();
        });
}

double LocalAdNetwork::FullScreenTimeLeft() const {
    if (!showing()) return 0.0;
    return std::max(0.0, ShownSeconds(showing()->kind()) - (_now - _shownAt));
}

bool LocalAdNetwork::FullScreenCloseAvailable() const {
    if (!showing()) return false;
    // A rewarded ad is watched to its end before it can be closed.
    if (AdFormats::Of(showing()->kind()).rewarded) return FullScreenTimeLeft() <= 0.0;
    return true;
}
