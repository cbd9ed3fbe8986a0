#pragma once

#include <string>
#include <vector>

#include "platform/analyticssdk/AnalyticsSdk.h"

class Engine;

// The analytics SDK of a local run: the dependency check reports its configured status
// (available by default) after a short delay of unscaled time; events are kept in order and
// written to the debug log as "Analytics event: NAME", so `--log` shows them.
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

    [[nodiscard]] const std::vector<std::string>& events() const { return _events; }

private:
    Engine& _engine;
    Config _config;
    double _now = 0.0;
    struct Check {
        double due;
        std::function<void(DependencyStatus)> onChecked;
    };
    std::vector<Check> _checks;
    std::vector<std::string> _events;
};
