#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

// Value types of the advertising SDK. Sizes and rectangles are in the 540x960 reference layout
// (origin top-left, y down), where one banner unit is one reference pixel.

// Where a banner view is anchored on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner size. The adaptive size is the anchored adaptive banner for portrait orientation
// at the full screen width; the network works out its height.
struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;

    [[nodiscard]] static AdSize Banner() { return {320, 50, false}; }
    [[nodiscard]] static AdSize MediumRectangle() { return {300, 250, false}; }
    [[nodiscard]] static AdSize AnchoredAdaptivePortraitFullWidth();
    [[nodiscard]] static AdSize Custom(int width, int height) { return {width, height, false}; }

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// A screen rectangle in the reference layout (origin top-left, y down).
struct AdRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Where a view of this size sits when anchored at position.
    [[nodiscard]] static AdRect Anchored(AdSize size, AdPosition position);
    friend bool operator==(const AdRect&, const AdRect&) = default;
};

// An ad request. The game always sends an empty one (no targeting, no extras).
struct AdRequest {};

// Why a load or a show failed, as the network reports it.
struct AdError {
    int code = 0;
    std::string message;
};

// What an impression earned: value in micros of the currency.
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
};

// The reward a rewarded ad reports once it has been watched.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// What the network reports once it has started.
struct InitializationStatus {
    std::string description;
};

// The engine's screen orientation values, as the app-open load takes them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

// The formats the network serves: banners and three full-screen formats.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// What the SDK knows of one format; one row per format in AdFormats::kRows, in the order of
// AdFormat. A new format is a value above and a row below; a field left out of a row takes its
// default here.
struct AdFormatRow {
    AdFormat format;
    const char* key;            // its name in the test network's settings (`--ads`, the content file)
    const char* oldKey = "";    // an older spelling of key that is still read; empty: none
    const char* name;           // in a creative's response text
    const char* title;          // the line under "Test Ad" on the test network's full-screen creative
    const char* testUnit;       // the published test unit identifier of the built-in network
    double shownSeconds = 0.0;  // how long the test network keeps it on screen by default
    bool fullScreen = false;    // covers the screen, is loaded once and shown once
    bool rewarded = false;      // watched to its end, then it reports the reward and offers its close
};

struct AdFormats {
    static constexpr std::array<AdFormatRow, 4> kRows{{
        {.format = AdFormat::Banner,
         .key = "",
         .name = "banner",
         .title = "Banner",
         .testUnit = "local-test/banner"},
        {.format = AdFormat::Interstitial,
         .key = "interstitial",
         .name = "interstitial",
         .title = "Interstitial",
         .testUnit = "local-test/interstitial",
         .shownSeconds = 5.0,
         .fullScreen = true},
        {.format = AdFormat::Rewarded,
         .key = "rewarded",
         .name = "rewarded",
         .title = "Rewarded video",
         .testUnit = "local-test/rewarded",
         .shownSeconds = 10.0,
         .fullScreen = true,
         .rewarded = true},
        {.format = AdFormat::AppOpen,
         .key = "appOpen",
         .oldKey = "appopen",
         .name = "app open",
         .title = "App open",
         .testUnit = "local-test/app-open",
         .shownSeconds = 3.0,
         .fullScreen = true},
    }};
    static constexpr size_t kCount = kRows.size();

    [[nodiscard]] static constexpr const AdFormatRow& Of(AdFormat format) {
        return kRows[static_cast<size_t>(format)];
    }
};
static_assert(AdFormats::kCount == static_cast<size_t>(AdFormat::AppOpen) + 1, "one row per ad format");
static_assert(
    [] {
        for (size_t i = 0; i < AdFormats::kCount; ++i)
            if (const AdFormatRow& row = AdFormats::kRows[i];
                static_cast<size_t>(row.format) != i || !row.key || !row.name || !row.title || !row.testUnit)
                return false;
        return true;
    }(),
    "the rows are in the order of AdFormat, each with every text");
