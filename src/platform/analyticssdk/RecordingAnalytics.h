#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analyticssdk/AnalyticsSdk.h"

class Engine;

// An analytics SDK for tests: the dependency check waits until the test calls Complete, and
// every logged event is recorded.
class RecordingAnalytics : public AnalyticsSdk {
public:
    explicit RecordingAnalytics(Engine& engine) : _engine(engine) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name) override { _events.push_back(name); }

    // Reports the status to every check asked for so far (on the main loop, next frame).
    void Complete(DependencyStatus status);
    [[nodiscard]] size_t checksRequested() const { return _checksRequested; }
    [[nodiscard]] const std::vector<std::string>& events() const { return _events; }

private:
    Engine& _engine;
    size_t _checksRequested = 0;
    std::vector<std::function<void(DependencyStatus)>> _waiting;
    std::vector<std::string> _events;
};
