#pragma once

#include <array>
#include <cstddef>

#include "platform/adsdk/AdTypes.h"

// The places the ad manager serves ads in: two banners (the top or centre banner and the big
// medium rectangle) and one place per full-screen format. The first four are loaded, in this
// order, as soon as the SDK has started.
enum class AdPlacement { AppOpen, BigBanner, Interstitial, Rewarded, Banner };

// Everything the game states about one placement: the network format it serves, its section of
// the content file, how it loads, how it is shown, and the lines it writes to the debug log.
// One row per placement in AdPlacements::kRows, in the order of AdPlacement; the manager runs
// the same load, show, retry and event steps on every row. A new full-screen format is a value
// of AdFormat with its row (AdTypes.h), a value here with its row, and its "ads" section in the
// content file (optional: without it the format is on with the test units).
// A field left out of a row takes the default here (no text, off, the common retry bound line).
struct AdPlacementRow {
    enum class Suffix { None, Index, Id };

    AdPlacement placement;
    AdFormat format;                                             // what the network serves here
    const char* contentKey;                                      // its section of the content's "ads"
    bool loadAtStart = false;                                    // loaded as soon as the SDK has started
    ScreenOrientation orientation = ScreenOrientation::Unknown;  // of a full-screen load

    // Choosing the unit.
    const char* testLine = "";    // the identifier is the test one
    const char* singleLine = "";  // ... the single one; followed by it when singleNamesId
    bool singleNamesId = false;
    const char* listLine = "";  // ... the list entry; followed as listSuffix says
    Suffix listSuffix = Suffix::None;
    // Retries.
    const char* maxLine = "Max retry attempts reached. Returning.";  // the retry bound was reached
    const char* retryLine = "";  // followed by the index, retryAttempts and the attempts
    const char* retryAttempts = "";
    // Loads.
    const char* loadFailedLine = "";   // followed by the error's text
    const char* loadedLine = "";       // followed by the response text
    const char* counterLine = "";      // followed by the load counter; empty: loads are not counted
    bool counterBeforeLoaded = false;  // the counter line comes before loadedLine
    const char* requestLine = "";      // the request of a full-screen load; empty for banners
    // Shows (full-screen formats).
    const char* showCalledLine = "";  // written on every show call, before the on switch is read
    const char* showOnLine = "";      // written on a show call with the format on
    const char* showingLine = "";     // written as a ready ad is shown
    const char* notReadyLine = "";    // written when no ad is ready, after the reload or retry
    bool notReadyIsError = false;     // ... as an error
    bool startsWindowOnShow = false;  // the show starts the window without app-open ads
    // Lifecycle events.
    const char* eventName = "";   // "Interstitial ad": the start of the lifecycle event lines
    bool reportsRevenue = false;  // paid and impression events are written
    bool tracksShowing = false;   // the showing and success flags and the load counter are kept
};

struct AdPlacements {
    using Suffix = AdPlacementRow::Suffix;

    static constexpr std::array<AdPlacementRow, 5> kRows{{
        {.placement = AdPlacement::AppOpen,
         .format = AdFormat::AppOpen,
         .contentKey = "appOpen",
         .loadAtStart = true,
         .orientation = ScreenOrientation::PortraitUpsideDown,
         .testLine = "Demo Test appopen Id",
         .singleLine = "first appopen",
         .singleNamesId = true,
         .listLine = "Current appopen index of id: ",
         .listSuffix = Suffix::Index,
         .retryLine = "current appopen incremented here: ",
         .retryAttempts = ":attempts: ",
         .loadFailedLine = "app open ad failed to load an ad with error : ",
         .loadedLine = "App open ad loaded with response : ",
         .requestLine = "Loading the app open ad.",
         .showCalledLine = "in Appopen in start of show : ",
         .showOnLine = "in Showing app 0pen : ",
         .showingLine = "Showing app open ad.",
         .notReadyLine = "App open ad is not ready yet.",
         .notReadyIsError = true,
         .eventName = "App open ad",
         .reportsRevenue = true},
        {.placement = AdPlacement::BigBanner,
         .format = AdFormat::Banner,
         .contentKey = "bigBanner",
         .loadAtStart = true,
         .testLine = "Demo Test big banner Id",
         .singleLine = "single big banner id ",
         .singleNamesId = true,
         .listLine = "mutliple 3 ids index : ",
         .listSuffix = Suffix::Id,
         .maxLine = "Max retry big bner attempts reached. Returning.",
         .retryLine = "current Big banner incremented here: ",
         .retryAttempts = ": Big banner Attempts : ",
         .loadFailedLine = "Banner view failed to load an ad with error : ",
         .loadedLine = "Banner view loaded an ad with response : ",
         .eventName = "Banner view"},
        {.placement = AdPlacement::Interstitial,
         .format = AdFormat::Interstitial,
         .contentKey = "interstitial",
         .loadAtStart = true,
         .testLine = "Demo Test inter Id1",
         .singleLine = "single inter Id",
         .listLine = "multipple 3 ids, inter Id",
         .retryLine = "currentInter incremented here: ",
         .retryAttempts = ": Inter Attempts : ",
         .loadFailedLine = "interstitial ad failed to load an ad with error : ",
         .loadedLine = "Interstitial ad 3loaded successful with response : ",
         .counterLine = "In Interstitial ad Counter In succes load ",
         .counterBeforeLoaded = true,
         .requestLine = "Loading the interstitial ad.",
         .showingLine = "Showing interstitial ad.",
         .notReadyLine = "Interstitial ad is not ready yet.",
         .notReadyIsError = true,
         .startsWindowOnShow = true,
         .eventName = "Interstitial ad",
         .tracksShowing = true},
        {.placement = AdPlacement::Rewarded,
         .format = AdFormat::Rewarded,
         .contentKey = "rewarded",
         .loadAtStart = true,
         .testLine = "Demo Test reward Id",
         .singleLine = "reward single id get",
         .singleNamesId = true,
         .listLine = "reward 3 multiple id get: ",
         .listSuffix = Suffix::Index,
         .retryLine = "current reward incremented here: ",
         .retryAttempts = " :Reward Atempts: ",
         .loadFailedLine = "Rewarded ad failed to load an ad with error : ",
         .loadedLine = "Rewarded ad loaded with response : ",
         .counterLine = "Reward ad success Counter: ",
         .requestLine = "Loading the rewarded ad.",
         .notReadyLine = "In else Reward",
         .startsWindowOnShow = true,
         .eventName = "Rewarded ad",
         .reportsRevenue = true,
         .tracksShowing = true},
        {.placement = AdPlacement::Banner,
         .format = AdFormat::Banner,
         .contentKey = "banner",
         .testLine = "Demo banner Test Id",
         .singleLine = "single banner id ",
         .singleNamesId = true,
         .listLine = "Current  multiple banner index of id: ",
         .listSuffix = Suffix::Id,
         .retryLine = "current banner incremented here: ",
         .retryAttempts = ": banner Attempts : ",
         .loadFailedLine = "Banner view failed to load an ad with error : ",
         .loadedLine = "Banner view loaded an ad with response : ",
         .eventName = "Banner view"},
    }};
    static constexpr size_t kCount = kRows.size();

    [[nodiscard]] static constexpr const AdPlacementRow& Of(AdPlacement placement) {
        return kRows[static_cast<size_t>(placement)];
    }
};
static_assert(AdPlacements::kCount == static_cast<size_t>(AdPlacement::Banner) + 1,
              "one row per placement (Banner is the last)");
static_assert(
    [] {
        for (size_t i = 0; i < AdPlacements::kCount; ++i)
            if (static_cast<size_t>(AdPlacements::kRows[i].placement) != i ||
                !AdPlacements::kRows[i].contentKey)
                return false;
        return true;
    }(),
    "the rows are in the order of AdPlacement, each with its content key");
