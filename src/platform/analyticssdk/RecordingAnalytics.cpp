/*
 * Parks each dependency-check callback until Complete posts them all with one status.
 */
#include "platform/analyticssdk/RecordingAnalytics.h"

#include "platform/engine/Engine.h"

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    ++_checksRequested;
    _waiting.push_back(std::move(onChecked));
}

void RecordingAnalytics::Complete(DependencyStatus status) {
    // Moves the list out, so checks requested later wait for another Complete.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& cb : waiting)
        if (cb) _engine.Post([cb, status] { cb(status); });
}
