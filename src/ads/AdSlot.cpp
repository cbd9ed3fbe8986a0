/*
 * Chooses the ad unit for a slot's next load and decides, after a failure, whether another load
 * should follow. The two steps meet in the index: StepRotation moves it on, and the next
 * ChooseUnit turns it into an identifier in currentId. The index lives outside the slot, which
 * only refers to it, while the attempts and failure flags belong to the slot and are set partly by
 * its owner. The constructor picks the format's row of log texts once, and it stays fixed.
 */
#include "ads/AdSlot.h"

#include "platform/app/Debug.h"

namespace {
using Suffix = AdSlot::Text::Suffix;

// One row per format, in the order of AdFormat.
const AdSlot::Text kText[] = {
    // Banner
    {"Demo banner Test Id", "single banner id ", true, "Current  multiple banner index of id: ", Suffix::Id,
     "Max retry attempts reached. Returning.", "current banner incremented here: ", ": banner Attempts : ",
     "Banner view failed to load an ad with error : ", "Banner view loaded an ad with response : ", "", false,
     "", "Banner view", false, false},
    // BigBanner
    {"Demo Test big banner Id", "single big banner id ", true, "mutliple 3 ids index : ", Suffix::Id,
     "Max retry big bner attempts reached. Returning.", "current Big banner incremented here: ",
     ": Big banner Attempts : ", "Banner view failed to load an ad with error : ",
     "Banner view loaded an ad with response : ", "", false, "", "Banner view", false, false},
    // Interstitial
    {"Demo Test inter Id1", "single inter Id", false, "multipple 3 ids, inter Id", Suffix::None,
     "Max retry attempts reached. Returning.", "currentInter incremented here: ", ": Inter Attempts : ",
     "interstitial ad failed to load an ad with error : ",
     "Interstitial ad 3loaded successful with response : ", "In Interstitial ad Counter In succes load ",
     true, "Loading the interstitial ad.", "Interstitial ad", false, true},
    // Rewarded
    {"Demo Test reward Id", "reward single id get", true, "reward 3 multiple id get: ", Suffix::Index,
     "Max retry attempts reached. Returning.", "current reward incremented here: ", " :Reward Atempts: ",
     "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
     "Reward ad success Counter: ", false, "Loading the rewarded ad.", "Rewarded ad", true, true},
    // AppOpen
    {"Demo Test appopen Id", "first appopen", true, "Current appopen index of id: ", Suffix::Index,
     "Max retry attempts reached. Returning.", "current appopen incremented here: ", ":attempts: ",
     "app open ad failed to load an ad with error : ", "App open ad loaded with response : ", "", false,
     "Loading the app open ad.", "App open ad", true, false},
};

// Both banner formats share one test unit. The return after the switch covers a value outside the
// enum.
const std::string& TestUnit(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::BigBanner:
            return AdTestUnits::kBanner;
        case AdFormat::Interstitial:
            return AdTestUnits::kInterstitial;
        case AdFormat::Rewarded:
            return AdTestUnits::kRewarded;
        case AdFormat::AppOpen:
            return AdTestUnits::kAppOpen;
    }
    return AdTestUnits::kBanner;
}
}  // namespace

// Until the scene sets them, the single identifier and the four list entries are the test unit.
// classIndex is kept by reference, so it must outlive the slot.
AdSlot::AdSlot(AdFormat format, int32_t& classIndex)
    : testId(TestUnit(format)),
      singleId(TestUnit(format)),
      ids(4, TestUnit(format)),
      index(classIndex),
      _format(format),
      _text(&kText[static_cast<int>(format)]) {}

// The returned reference is to currentId itself, so the next call changes what it shows.
const std::string& AdSlot::ChooseUnit(bool test) {
    const Text& t = text();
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

// With maxAttempts 3 and each load failing, attempts goes 0, 1, 2, 3, 4, which gives four reloads;
// the fifth call finds 4 > 3, sets it back to 0 and returns false, so a later failure starts a new
// series.
bool AdSlot::StepRotation() {
    if (single) return false;
    const int32_t a = attempts;
    if (a > maxAttempts) {
        attempts = 0;
        Debug::Log(text().maxLine);
        return false;
    }
    const int32_t next = index + 1;
    // With four entries index 3 wraps to 0. The size is cast before the subtraction so that an
    // empty list gives -1, and so index 0, rather than a huge unsigned number.
    index = next > static_cast<int32_t>(ids.size()) - 1 ? 0 : next;
    // The index has moved even when nothing failed; only the reload depends on these flags.
    // Clearing them keeps a second call, made before the new load answers, from counting the same
    // failure twice.
    const bool reload = fail || adNull || (banner() && !view);
    if (reload) {
        attempts = a + 1;
        adNull = false;
        fail = false;
    }
    Debug::Log(text().retryLine + std::to_string(index) + text().retryAttempts + std::to_string(attempts));
    return reload;
}
