#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPlacements.h"
#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/FullScreenAd.h"

// Everything the ad manager knows about one placement: its switches and unit identifiers, the
// rotation index (the class-wide one of the manager, shared by every manager of the run), the
// retry attempts, the status flags and the banner view or loaded full-screen ad it holds. The
// manager keeps one slot per placement and runs the same load, retry and event steps on each;
// what differs between them is their row of AdPlacements (the texts they write to the debug log
// and a few switches).
//
// Order: ChooseUnit is the first part of every load step; StepRotation is the bookkeeping of
// the retry step, the manager schedules the reload it asks for. Both write their lines to the
// debug log at once. Nothing here waits or talks to the network.
class AdSlot {
public:
    AdSlot(AdPlacement placement, int32_t& index);
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    [[nodiscard]] AdPlacement placement() const { return _row->placement; }
    [[nodiscard]] bool banner() const { return !AdFormats::Of(_row->format).fullScreen; }
    [[nodiscard]] const AdPlacementRow& row() const { return *_row; }

    // Configuration, set with the scene.
    bool on = false;
    bool single = false;
    std::string testId;
    std::string singleId;
    std::vector<std::string> ids;

    // Loading and retry state.
    int32_t& index;  // class-wide; always inside ids once StepRotation has run
    int32_t maxAttempts = 3;
    int32_t attempts = 0;
    std::string currentId;
    bool adNull = false;   // the last load ended without an ad (full-screen formats)
    bool fail = false;     // full-screen: the last show failed; banner: the last load failed
    bool success = false;  // an ad is loaded or on screen (row.tracksShowing)
    bool showing = false;  // the ad is on screen (row.tracksShowing)
    int32_t counter = 0;   // successful loads since the last show (row.tracksShowing)

    std::shared_ptr<BannerView> view;     // banner formats
    std::shared_ptr<FullScreenAd> ad;     // full-screen formats
    std::weak_ptr<BannerView> retryView;  // the banner view a scheduled reload replaces

    // Picks the unit identifier of the next load (the test one when `test`, the manager's
    // Istest; else the single one; else the list entry at index), stores it in currentId,
    // writes the format's line and returns it.
    const std::string& ChooseUnit(bool test);

    // The retry step's bookkeeping. Off with the single switch; past the bound it resets the
    // attempts and writes the max line. Otherwise it moves the index on and, when the last
    // load or show failed (or a banner has no view), counts an attempt and clears the flags.
    // Returns whether a reload should follow.
    bool StepRotation();

    // A held full-screen ad that the network would show now.
    [[nodiscard]] bool Ready() const { return ad && ad->CanShowAd(); }

private:
    const AdPlacementRow* _row;
};
