/*
 * Sends named events to the analytics service, found afresh through the engine at each use. Awake
 * claims the single instance and starts the dependency check, whose callback leads through
 * OnDependenciesChecked to InitializeFirebase, which lets LogEvent through. LogEventToSdk is
 * static and needs neither the instance nor that flag.
 */
#include "ads/FbAnalytics.h"

#include "platform/analyticssdk/AnalyticsSdk.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
AnalyticsSdk* Sdk() {
    return Engine::HasCurrent() ? Engine::Current().Service<AnalyticsSdk>() : nullptr;
}
}  // namespace

void FbAnalytics::Awake() {
    // The first instance stays; a later one must return before it starts a second check.
    if (Instance) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    logEvents = {};
    DontDestroyOnLoad(gameObject());
    AnalyticsSdk* sdk = Sdk();
    if (!sdk) {
        Debug::LogWarning("No analytics SDK in this run: events are dropped");
        return;
    }
    // The callback holds a Ref instead of a bare this, because the object may be gone when the
    // check reports.
    Ref<FbAnalytics> self(this);
    sdk->CheckAndFixDependencies([self](DependencyStatus status) {
        if (FbAnalytics* log = self.Get()) log->OnDependenciesChecked(static_cast<int32_t>(status));
    });
}

void FbAnalytics::OnDependenciesChecked(int32_t status) {
    dependencyStatus = status;
    if (status == static_cast<int32_t>(DependencyStatus::Available)) {
        InitializeFirebase();
    } else {
        Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                        DependencyStatusName(static_cast<DependencyStatus>(status)));
    }
}

void FbAnalytics::InitializeFirebase() {
    firebaseInitialized = true;
    Debug::Log("FireBase Initialized");
}

void FbAnalytics::LogEvent(const std::string& info) {
    if (!firebaseInitialized) return;
    if (AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(info);
    Debug::Log(info);
}

void FbAnalytics::LogEventToSdk(const std::string& name) {
    if (AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(name);
}
