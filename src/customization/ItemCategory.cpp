#include "customization/ItemCategory.h"

#include <array>

#include "core/GameConfiguration.h"
#include "core/GameConstant.h"

namespace {
using C = GameConfiguration;
using G = GameConstant;
using K = ItemCategory::Kind;
using F = ItemCategory::Face;

// The character first (the skin shops do not sell it), then the sold lists in their stored order.
const std::array<ItemCategory, ItemCategory::kCount> kAll = {{
    {K::Character, "Character", "PlayerTabButton", nullptr, "PLAYERS", "", G::PlayerNo, G::PlayerNo, nullptr,
     nullptr, false, F::Name, 5},
    {K::Shirt, "Shirt", "KitTabButton", "ShirtTabButton", "SHIRT", "SHIRT", G::ShirtNo, G::ShirtNoAd,
     &C::shirt, &C::shirtSelected, true, F::ShirtSwatch, 1},
    {K::Short, "Shorts", "KitTabButton", "ShortsTabButton", "SHORTS", "SHORT", G::ShortNo, G::ShortNoAd,
     &C::shorts, &C::shortSelected, true, F::ShortsSwatch, 2},
    {K::Shoe, "Shoes", "KitTabButton", "ShoesTabButton", "SHOES", "SHOE", G::ShoeNo, G::ShoeNoAd, &C::shoe,
     &C::shoeSelected, true, F::ShoeColour, 3},
    {K::Ball, "Ball", "BallTabButton", nullptr, "BALL", "BALL", G::BallNo, G::BallNo, &C::ball,
     &C::ballSelected, false, F::BallSwatch, 4},
}};
}  // namespace

static_assert(static_cast<size_t>(ItemCategory::Kind::Ball) + 1 == ItemCategory::kCount);

std::span<const ItemCategory> ItemCategory::All() {
    return kAll;
}

std::span<const ItemCategory> ItemCategory::Sold() {
    return std::span<const ItemCategory>(kAll).subspan(1);
}

const ItemCategory& ItemCategory::Of(Kind kind) {
    for (const ItemCategory& c : kAll)
        if (c.kind == kind) return c;
    return kAll.back();
}

int ItemCategory::listNumber() const {
    const auto sold = Sold();
    for (size_t i = 0; i < sold.size(); ++i)
        if (sold[i].kind == kind) return static_cast<int>(i) + 1;
    return 0;
}
