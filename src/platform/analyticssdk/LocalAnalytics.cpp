/*
 * Answers dependency checks with a configured status after a delay, and keeps recent event names
 * in memory. BeginFrame advances the clock and hands due callbacks to Engine::Post instead of
 * calling them itself.
 */
#include "platform/analyticssdk/LocalAnalytics.h"

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"

LocalAnalytics::LocalAnalytics(Engine& engine, Config config) : _engine(engine), _config(config) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    _checks.push_back({_now + _config.checkDelay, std::move(onChecked)});
}

void LocalAnalytics::BeginFrame(double unscaledDeltaTime) {
    _now += unscaledDeltaTime;
    std::vector<Check> due;
    std::erase_if(_checks, [&](Check& c) {
        if (c.due > _now + 1e-9) return false;
        due.push_back(std::move(c));
        return true;
    });
    // A check with an empty callback is dropped silently once due.
    for (auto& c : due)
        if (c.onChecked) _engine.Post([cb = std::move(c.onChecked), status = _config.status] { cb(status); });
}

void LocalAnalytics::LogEvent(const std::string& name) {
    // Dropping the oldest name bounds the list, while _eventCount goes on counting every event.
    if (_events.size() == kKeptEvents) _events.pop_front();
    _events.push_back(name);
    ++_eventCount;
    Debug::Log("Analytics event: " + name);
}
