#pragma once

#include <cstdint>
#include <queue>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The analytics event log: one long-lived behaviour (a copy placed by a later load of scene 0
// destroys its own object). On creation it starts the analytics SDK's dependency check; once
// that has reported status 0 it sends each LogEvent to the SDK as an event without parameters
// and writes its name to the debug log. Until then, and for good after a failed check, events
// are dropped: nothing is buffered. Event names come from AnalyticsEvent.
class FbAnalytics : public Behaviour {
public:
    // The last check's status; 7 (unavailable, other) until one has reported.
    int32_t dependencyStatus = 7;
    bool firebaseInitialized = false;

private:
    std::queue<std::string> logEvents;  // never filled: events are not queued

public:
    bool IsLogEnabled = true;  // consulted by nothing

    static inline Ref<FbAnalytics> Instance;

    void LogEvent(const std::string& info);
    // Sends an event to the analytics SDK directly, whether or not the log is ready, without
    // echoing it to the debug log (the level selection's "Out_Door_Selected" goes this way).
    static void LogEventToSdk(const std::string& name);

    void Awake() override;

private:
    void InitializeFirebase();
    void OnDependenciesChecked(int32_t status);
};
