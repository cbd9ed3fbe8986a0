#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/analyticssdk/AnalyticsSdk.h"

class Engine;

// The analytics SDK of a local run: the dependency check reports its configured status
// (available by default) after a short delay of unscaled time; each event is written to the debug
// log as "Analytics event: NAME", so `--log` shows them all, and the most recent kKeptEvents are
// kept in order for a look at what was sent (older ones are dropped: a long session must not
// grow with every round it plays).
class LocalAnalytics : public AnalyticsSdk {
public:
    struct Config {
        double checkDelay = 0.3;
        DependencyStatus status = DependencyStatus::Available;
    };

    explicit LocalAnalytics(Engine& engine) : LocalAnalytics(engine, Config{}) {}
    LocalAnalytics(Engine& engine, Config config);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name) override;
    void BeginFrame(double unscaledDeltaTime) override;

    // How many recent events events() holds at most.
    static constexpr size_t kKeptEvents = 256;

    // The most recent events (at most kKeptEvents), oldest first.
    [[nodiscard]] std::vector<std::string> events() const { return {_events.begin(), _events.end()}; }
    // Every event logged since the SDK was made, also those no longer kept.
    [[nodiscard]] size_t eventCount() const { return _eventCount; }

private:
    Engine& _engine;
    Config _config;
    double _now = 0.0;
    struct Check {
        double due;
        std::function<void(DependencyStatus)> onChecked;
    };
    std::vector<Check> _checks;
    std::deque<std::string> _events;
    size_t _eventCount = 0;
};
