#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/adsdk/ConsentAnswer.h"
#include "platform/engine/EngineService.h"

// What the analytics SDK needs on the device. 0 is available; every other value says why not.
enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The name of a status as the SDK spells it, e.g. "UnavailableMissing".
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

// The analytics SDK: an asynchronous check (and, where it can, repair) of what the SDK needs,
// whose status is reported on the main loop at the start of a later frame, and events logged by
// name without parameters. The SDK itself accepts events at any time.
class AnalyticsSdk : public EngineService {
public:
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(const std::string& name) = 0;

    // The player's answer to the consent dialogue (unanswered until told), for an SDK that
    // links events to the player only with consent. The local SDKs keep it and log as before.
    virtual void SetConsent(ConsentAnswer answer) { _consent = answer; }
    [[nodiscard]] ConsentAnswer consent() const { return _consent; }

private:
    ConsentAnswer _consent = ConsentAnswer::Unanswered;
};
