#pragma once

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

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

[[nodiscard]] const char* FullScreenKindName(FullScreenKind kind);

// The published test unit identifiers of the built-in network.
struct AdTestUnits {
    static inline const std::string kBanner = "local-test/banner";
    static inline const std::string kInterstitial = "local-test/interstitial";
    static inline const std::string kRewarded = "local-test/rewarded";
    static inline const std::string kAppOpen = "local-test/app-open";
};
