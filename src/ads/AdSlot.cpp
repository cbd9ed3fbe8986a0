/*
 * Picks the ad unit for a slot's next load and does the counting between retries. ChooseUnit only
 * reads index, so a reload gets a different list entry because StepRotation moved index first.
 * StepRotation consumes the failure flags that the manager's handlers set.
 */
#include "ads/AdSlot.h"

#include "platform/app/Debug.h"

namespace {
using Suffix = AdPlacementRow::Suffix;
}  // namespace

AdSlot::AdSlot(AdPlacement placement, int32_t& classIndex)
    : index(classIndex), _row(&AdPlacements::Of(placement)) {
    const std::string unit = AdFormats::Of(_row->format).testUnit;
    testId = unit;
    singleId = unit;
    ids.assign(4, unit);
}

const std::string& AdSlot::ChooseUnit(bool test) {
    const AdPlacementRow& t = row();
    if (test) {
        Debug::Log(t.testLine);
        currentId = testId;
    } else if (single) {
        Debug::Log(t.singleNamesId ? t.singleLine + singleId : std::string(t.singleLine));
        currentId = singleId;
    } else {
        // A list set shorter in the scene falls back to its first entry (or the test id), so
        // that it is never read out of range.
        if (index >= 0 && static_cast<size_t>(index) < ids.size())
            currentId = ids[static_cast<size_t>(index)];
        else
            currentId = ids.empty() ? testId : ids.front();
        switch (t.listSuffix) {
            case Suffix::None:
                Debug::Log(t.listLine);
                break;
            case Suffix::Index:
                Debug::Log(t.listLine + std::to_string(index));
                break;
            case Suffix::Id:
                Debug::Log(t.listLine + currentId);
                break;
        }
    }
    return currentId;
}

bool AdSlot::StepRotation() {
    if (single) return false;
    const int32_t a = attempts;
    // The test precedes the increment: with maxAttempts 3, counts 0 to 3 each allow a reload, and
    // the call that finds 4 resets to 0, leaving index and the failure flags as they were.
    if (a > maxAttempts) {
        attempts = 0;
        Debug::Log(row().maxLine);
        return false;
    }
    const int32_t next = index + 1;
    // The signed cast keeps an empty list from wrapping size() - 1 to a huge value; index then
    // becomes 0. With four entries, 3 wraps to 0.
    index = next > static_cast<int32_t>(ids.size()) - 1 ? 0 : next;
    const bool reload = fail || adNull || (banner() && !view);
    if (reload) {
        attempts = a + 1;
        adNull = false;
        fail = false;
    }
    Debug::Log(row().retryLine + std::to_string(index) + row().retryAttempts + std::to_string(attempts));
    return reload;
}
