#pragma once

#include <string>
#include <vector>

// The pictures of the menu's prize bag, painted by code and registered by name with the
// SpriteLibrary (show one with Sprite::Generated(name, BagArt::kClosed)): a leather sports bag,
// zipped, with its handles up and a ball on its side; the same bag unzipped, cash and coins
// showing over its open mouth; and the golden burst of light behind the opened bag. All three are
// kWidth x kHeight, transparent round the picture. Pictures are painted on first use.
class BagArt {
public:
    static constexpr const char* kClosed = "bag/closed";
    static constexpr const char* kOpen = "bag/open";
    static constexpr const char* kGlow = "bag/glow";
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 224;

    // Registers the three pictures; names already registered are kept.
    static void RegisterAll();
    [[nodiscard]] static std::vector<std::string> Names();
};
