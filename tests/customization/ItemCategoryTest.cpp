#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "customization/Character_BallCustomization.h"
#include "customization/Customization.h"
#include "customization/Customize.h"
#include "customization/ItemCategory.h"
#include "customization/KitPanelSwitch.h"
#include "customization/Player.h"
#include "platform/engine/SceneObject.h"
#include "scenes/GameContent.h"
#include "scenes/ShopContent.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/CustomizePanel.h"
#include "scenes/menu/ShopWidgets.h"
#include "support/TestWorld.h"

namespace {
using K = ItemCategory::Kind;

// What a save holds of each category: these names and numbers are stored and never change.
struct Stored {
    K kind;
    const char* worn;
    const char* owned;
    const char* shopOwned;  // nullptr: not sold in the skin shops
    const char* shopMark;
    int listNumber;  // the style shop's "IconSelected"
    int lockerTab;
};
const Stored kStored[] = {
    {K::Character, "PlayerNo", "PlayerNo", nullptr, nullptr, 0, 5},
    {K::Shirt, "ShirtNo", "ShirtNoAd", "Shirt", "ShirtSelected", 1, 1},
    {K::Short, "ShortNo", "ShortNoAd", "Short", "ShortSelected", 2, 2},
    {K::Shoe, "ShoeNo", "ShoeNoAd", "Shoe", "ShoeSelected", 3, 3},
    {K::Ball, "BallNo", "BallNo", "Ball", "BallSelected", 4, 4},
};
}  // namespace

TEST(ItemCategoryTest, EachCategoryKeepsItsStoredKeysAndNumbers) {
    ASSERT_EQ(ItemCategory::All().size(), ItemCategory::kCount);
    for (const Stored& s : kStored) {
        const ItemCategory& c = ItemCategory::Of(s.kind);
        SCOPED_TRACE(c.word);
        EXPECT_EQ(c.kind, s.kind);
        EXPECT_EQ(c.wornKey, s.worn);
        EXPECT_EQ(c.ownedStem, s.owned);
        EXPECT_EQ(c.shopOwned ? *c.shopOwned : std::string("-"), s.shopOwned ? s.shopOwned : "-");
        EXPECT_EQ(c.shopMark ? *c.shopMark : std::string("-"), s.shopMark ? s.shopMark : "-");
        EXPECT_EQ(c.listNumber(), s.listNumber);
        EXPECT_EQ(c.lockerTab, s.lockerTab);
    }
}

TEST(ItemCategoryTest, SoldListsAreThoseWithShopKeysAndNamesAreUnique) {
    std::set<std::string> words, lockerTabs;
    for (const ItemCategory& c : ItemCategory::All()) {
        EXPECT_TRUE(words.insert(c.word).second) << c.word;
        EXPECT_TRUE(lockerTabs.insert(std::to_string(c.lockerTab)).second) << c.word;
        // The locker's tab 0 is its kit tab: no category may claim it.
        EXPECT_GT(c.lockerTab, 0) << c.word;
        // A kit category sits on the kit bar under its top tab.
        EXPECT_EQ(c.kit, c.barTab != nullptr) << c.word;
    }
    for (const ItemCategory& c : ItemCategory::Sold()) {
        EXPECT_NE(c.shopOwned, nullptr) << c.word;
        EXPECT_NE(c.shopMark, nullptr) << c.word;
    }
    EXPECT_EQ(ItemCategory::Sold().size() + 1, ItemCategory::All().size());
}

namespace {
// The content of a shop with a list of `n` items (0, 1, ...) for every category of the table,
// each at its row's field: on the one character for the kit, in the shop section for the rest.
nlohmann::json Prices(size_t n) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < n; ++i) list.push_back(static_cast<int>(i));
    return list;
}

nlohmann::json ShopWithLists(size_t n) {
    const nlohmann::json list = Prices(n);
    nlohmann::json character = {
        {"name", "A"}, {"price", 0}, {"skin", "#dea37d"}, {"hair", "#21170f"}, {"hairStyle", "crop"}};
    nlohmann::json shop = nlohmann::json::object();
    for (const ItemCategory& c : ItemCategory::All()) {
        if (c.kitPrices) character[c.contentField] = list;
        if (c.shopPrices) shop[c.contentField] = list;
    }
    shop[ItemCategory::Of(K::Character).contentField] = nlohmann::json::array({character});
    return {{"shop", shop}};
}

// How many items the art paints of a category: a list may hold no more.
int ArtCount(const ItemCategory& c) {
    return c.holder == ItemCategory::Holder::Team ? ShopContent::kMaxCharacters : KitArt::Item(c.kind).count;
}
}  // namespace

TEST(ItemCategoryTest, EveryRowHasItsArtAndSaysWhereItsPricesLive) {
    using H = ItemCategory::Holder;
    for (const ItemCategory& c : ItemCategory::All()) {
        SCOPED_TRACE(c.word);
        const KitArt::ItemLook& art = KitArt::Item(c.kind);
        EXPECT_EQ(art.kind, c.kind);
        EXPECT_EQ(c.kit, c.holder == H::Character);
        // The content holds its prices where its holder keeps them.
        EXPECT_EQ(c.kitPrices != nullptr, c.holder == H::Character);
        EXPECT_EQ(c.shopPrices != nullptr, c.holder == H::Shop);
        EXPECT_NE(std::string(c.contentField), "");
        EXPECT_EQ(c.maxItems, ArtCount(c));
        if (c.holder == H::Team) continue;
        // Its buttons show a swatch of its texture or a colour; it is worn as a texture on a
        // material (a kit category's on every character) or as one of the models a character carries.
        EXPECT_TRUE(art.texture || art.colour);
        EXPECT_TRUE(art.texture || (c.kit && art.models));
        if (art.texture) {
            EXPECT_NE(std::string(art.material), "");
        }
        if (c.holder == H::Shop) {
            EXPECT_NE(std::string(c.footerText), "");
        }
    }
}

TEST(ItemCategoryTest, TheContentReaderReadsEveryCategorysListUpToWhatTheArtPaints) {
    std::string error;
    const auto shop = ShopContent::Read(ShopWithLists(2), error);
    ASSERT_TRUE(shop) << error;
    for (const ItemCategory& c : ItemCategory::All()) {
        SCOPED_TRACE(c.word);
        if (c.kitPrices) {
            EXPECT_EQ(shop->characters.at(0).*c.kitPrices, (std::vector<int32_t>{0, 1}));
        }
        if (c.shopPrices) {
            EXPECT_EQ((*shop).*c.shopPrices, (std::vector<int32_t>{0, 1}));
        }
        if (c.holder == ItemCategory::Holder::Team) continue;
        // Each list at its row's field: as many items as the art paints are read, one more is refused,
        // and a missing list is named.
        nlohmann::json document = ShopWithLists(2);
        nlohmann::json& holder = c.kitPrices ? document["shop"]["characters"][0] : document["shop"];
        const std::string at = std::string(c.kitPrices ? "shop.characters[0]." : "shop.") + c.contentField;
        holder[c.contentField] = Prices(static_cast<size_t>(c.maxItems));
        EXPECT_TRUE(ShopContent::Read(document, error)) << error;
        holder[c.contentField].push_back(0);
        EXPECT_FALSE(ShopContent::Read(document, error));
        EXPECT_NE(error.find(at), std::string::npos) << error;
        holder.erase(c.contentField);
        EXPECT_FALSE(ShopContent::Read(document, error));
        EXPECT_NE(error.find(c.contentField), std::string::npos) << error;
    }
}

TEST(ItemCategoryTest, EveryScreenListsEveryCategoryFromTheContent) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    TestWorld temp;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = (temp.dataDir() / "data").string();
    options.ads = "fill=0";
    GameSession session(options);
    ASSERT_TRUE(session.Start(error)) << error;
    session.engine().SetQuietStderr(true);
    session.Frame(1.0 / 60.0);
    SceneObject* kitPanel = session.engine().scenes().Find("MenuCanvas/Customize");
    ASSERT_NE(kitPanel, nullptr);
    auto* kit = kitPanel->GetComponent<Character_BallCustomization>();
    ASSERT_NE(kit, nullptr);
    std::vector<SkinShop*> shops;
    for (const char* name : {"MenuCanvas/StyleShop", "MenuCanvas/LockerRoom"}) {
        SceneObject* o = session.engine().scenes().Find(name);
        ASSERT_NE(o, nullptr) << name;
        shops.push_back(o->GetComponent<SkinShop>());
        ASSERT_NE(shops.back(), nullptr) << name;
    }
    auto* locker = dynamic_cast<Customize*>(shops.back());
    ASSERT_NE(locker, nullptr);
    for (const ItemCategory& c : ItemCategory::All()) {
        SCOPED_TRACE(c.word);
        // The kit screen: a button per item the content prices (the kit's from the equipped
        // character, the first), each as dear as the content says, and the category's objects.
        const std::vector<int32_t> prices = ShopWidgets::PricesOf(shop, c.kind);
        ASSERT_FALSE(prices.empty());
        EXPECT_EQ(kit->CountOf(c.kind), static_cast<int>(prices.size()));
        for (int i = 0; i < static_cast<int>(prices.size()); ++i) {
            EXPECT_NE(
                kitPanel->Find(std::string(c.word) + "List/" + CustomizePanel::ItemButtonName(c.kind, i)),
                nullptr)
                << i;
            EXPECT_EQ(kit->PriceOf(c.kind, i), prices[static_cast<size_t>(i)]) << i;
        }
        const Character_BallCustomization::Slots slots = kit->SlotsOf(c.kind);
        EXPECT_TRUE(slots.list && slots.buy && slots.price && slots.tab);
        // The locker's tab of the category opens its list and no other.
        locker->TogglePanel(c.lockerTab);
        for (const ItemCategory& other : ItemCategory::All()) {
            const Ref<SceneObject> list = KitPanelSwitch::ListOf(*locker, other);
            ASSERT_TRUE(list) << other.word;
            EXPECT_EQ(list->activeSelf(), other.kind == c.kind) << other.word;
        }
        if (!c.shopOwned) continue;
        // Both skin shops: a button per item under the list's object, and a look per item on the
        // character shown (or on the shop's ball).
        for (SkinShop* s : shops) {
            EXPECT_EQ(s->ButtonsOf(c.kind).size(), prices.size());
            EXPECT_TRUE(s->ParentOf(c.kind));
            if (c.holder == ItemCategory::Holder::Shop) {
                EXPECT_EQ(ItemCategory::On(*s, c.onShop, c.kind).textures.size(), prices.size());
                continue;
            }
            const Character& first = s->characters.at(0);
            const auto on = ItemCategory::On(first, c.onCharacter, c.kind);
            const size_t looks = KitArt::Item(c.kind).texture ? on.textures.size() : on.models.size();
            EXPECT_EQ(looks, prices.size());
        }
    }
}

TEST(ItemCategoryTest, APartTheRowNamesNoFieldForLivesInTheHoldersSlotForTheCategory) {
    // A look naming the shirt's fields reaches them; an empty look (a category with no field of
    // its own) reaches the holder's slot for its category, and only that one.
    Player p;
    const ItemCategory::Look<Player> named{.material = &Player::Shirt, .prices = &Player::Shirt_Price};
    const ItemCategory::Look<Player> none{};
    ItemCategory::On(p, named, K::Shoe).prices.push_back(5);
    ItemCategory::On(p, none, K::Shoe).prices.push_back(7);
    ItemCategory::On(p, none, K::Shoe).material = Material::Create(glm::vec4(1.f));
    EXPECT_EQ(p.Shirt_Price, std::vector<int32_t>{5});
    EXPECT_EQ(p.Shirt, nullptr);
    for (const ItemCategory& c : ItemCategory::All()) {
        const ItemCategory::Held& slot = p.held[ItemCategory::Index(c.kind)];
        const bool shoe = c.kind == K::Shoe;
        EXPECT_EQ(slot.prices, shoe ? std::vector<int32_t>{7} : std::vector<int32_t>{}) << c.word;
        EXPECT_EQ(slot.material != nullptr, shoe) << c.word;
    }
    // Through a const holder the same parts, read only.
    const Player& read = p;
    EXPECT_EQ(&ItemCategory::On(read, none, K::Shoe).prices, &p.held[ItemCategory::Index(K::Shoe)].prices);
}
