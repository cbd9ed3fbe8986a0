/*
 * Drives the kit and ball screen through its press handlers and checks what each press leaves in
 * the stored keys, the cash, the log, the materials and the active objects. KitScreen builds a
 * small scene and runs one frame so the screen starts. Select and Buy then turn a category into
 * the matching handler, while kCategories supplies the key stems and object names to look up
 * afterwards. A key the screen must see when it starts has to be stored before the scene loads;
 * keys set later only affect the presses that follow. The last test covers ShoeSelect, which shows
 * the stored shoe on a model, in a world of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "customization/Character_BallCustomization.h"
#include "customization/ShoeSelect.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {
using Category = Character_BallCustomization::Category;

// Also the length of the price table below. Every category in the fixture has ids 0 to 2, and the
// test of ignored ids uses 3 as the first one past the end, so a new entry in any list means
// changing that test too.
constexpr int kCharacters = 3;
constexpr int32_t kCharacterPrice[kCharacters] = {0, 300, 500};
// Character 1 charges a little more for its kit, so a price read from the wrong character shows.
int32_t KitPrice(int character, int id) {
    // The hundreds come from the item and the tens from the character: item 2 costs 200 on
    // character 0, 210 on character 1 and 220 on character 2. Item 0 of character 0 is free.
    return id * 100 + character * 10;
}

int Cash() {
    return GameConfiguration::GetIntegerPrefsValue("Cash");
}
void SetCash(int v) {
    GameConfiguration::SetIntegerPrefsValue("Cash", v);
}

// The kit and ball screen with three characters, three of each kit item and three balls, every
// price label on its badge, and the main menu's `Characters` display.
struct KitScreen : TestWorld {
    // The component under test. It sits on `panel`, so objects made as children of the panel can
    // be looked up by name in the tests.
    Ref<Character_BallCustomization> screen;
    // Kept beside the screen's own references so the tests can read their state directly.
    // `dialogue` stays empty when the fixture is built without one, so a test that passes false
    // must not reach through it.
    Ref<SceneObject> characters, dialogue, modeSelection, panel, next;

    // `beforeStart` runs ahead of the load, which makes it the place to store keys that the screen
    // should find when it starts. The default is an empty function, hence the check before the
    // call.
    explicit KitScreen(bool withDialogue = true, const std::function<void()>& beforeStart = {}) {
        if (beforeStart) beforeStart();
        Load([&](Scene& s) {
            auto& menu = s.CreateObject("Menu").AddComponent<CanvasMainMenu>();
            characters = &s.CreateObject("Characters");
            menu.Characters = characters;
            panel = &s.CreateObject("Customization");
            auto& k = panel->AddComponent<Character_BallCustomization>();
            screen = &k;
            auto object = [&](const std::string& name, bool active = true) -> Ref<SceneObject> {
                SceneObject& o = panel->CreateChild(name);
                o.SetActive(active);
                return &o;
            };
            // A tab gets a child named after it plus "Marker", so the path "KitTab/KitTabMarker"
            // tells whether that tab is shown as the chosen one.
            auto tab = [&](const std::string& name) {
                Ref<SceneObject> o = object(name);
                o->CreateChild(name + "Marker");
                return o;
            };
            // The label is the only child of a badge that starts hidden. Tests read the badge's
            // active state for visibility and its child 0 for the text, so nothing else may be
            // placed ahead of the label.
            auto price = [&](const std::string& name) -> Ref<Text> {
                SceneObject& badge = panel->CreateChild(name + "Badge");
                badge.SetActive(false);
                return &badge.CreateChild(name).AddComponent<Text>();
            };
            k.Kit = tab("KitTab");
            k.Ball = tab("BallTab");
            k.player = tab("PlayerTab");
            SceneObject& bar = panel->CreateChild("KitBar");
            // The first entry spells out std::pair because the element type of the list is deduced
            // from it; the plain braces after it convert to that type. The loop writes through the
            // member's address, so each button lands in its own field.
            for (auto [field, name] :
                 {std::pair{&k.Shirt, "Shirt"}, {&k.Short, "Short"}, {&k.Shoe, "Shoe"}}) {
                SceneObject& b = bar.CreateChild(name);
                b.CreateChild(std::string(name) + "Marker");
                *field = &b;
            }
            k.Shirt_Btn = object("ShirtList");
            k.Short_Btn = object("ShortList");
            k.Shoe_Btn = object("ShoeList");
            k.ball_Btn = object("BallList");
            k.Player_Btn = object("PlayerList");
            for (int c = 0; c < kCharacters; ++c) {
                Player p;
                p.Name = "P" + std::to_string(c);
                // Model 0 starts as the only active one, matching a fresh save in which character
                // 0 is equipped.
                p.Character = object("Model" + std::to_string(c), c == 0);
                p.Player_Price = kCharacterPrice[c];
                p.Player_Footer = object("Footer" + std::to_string(c));
                p.Player_Skin_Footer = object("SkinFooter" + std::to_string(c));
                // Each character gets materials of its own, so a texture put on one character
                // cannot show up on another and hide a mistake about who is being dressed.
                p.Shirt = Material::Create(glm::vec4(1.f));
                p.Short = Material::Create(glm::vec4(1.f));
                for (int i = 0; i < 3; ++i) {
                    // Character digit first, then item digit: "Shirt12" is shirt 2 of character 1.
                    // The expected names in the tests rely on this order to tell both which
                    // character was dressed and with what.
                    const std::string id = std::to_string(c) + std::to_string(i);
                    p.ShirtTex.push_back(std::make_shared<Texture>(1, 1));
                    p.ShirtTex.back()->name = "Shirt" + id;
                    p.Shirt_Price.push_back(KitPrice(c, i));
                    p.ShortTex.push_back(std::make_shared<Texture>(1, 1));
                    p.ShortTex.back()->name = "Short" + id;
                    p.Short_Price.push_back(KitPrice(c, i));
                    // Shoes are separate objects rather than textures, so wearing one means being
                    // the active object of the row. Item 0 starts active for each character.
                    p.Shoe.push_back(object("Shoe" + id, i == 0));
                    p.Shoe_Price.push_back(KitPrice(c, i));
                }
                k.Players.push_back(std::move(p));
            }
            k.Player_Buy = object("BuyPlayer", false);
            k.Player_Price = price("PlayerPrice");
            k.Player_Shirt_Buy = object("BuyShirt", false);
            k.Player_Skin_Price = price("ShirtPrice");
            k.Player_Short_Buy = object("BuyShort", false);
            k.Player_Short_Price = price("ShortPrice");
            k.Player_Shoe_Buy = object("BuyShoe", false);
            k.Player_Shoe_Price = price("ShoePrice");
            k.BasketBall.Ball_Footer = object("BallFooter", false);
            k.BasketBall.BallMat = Material::Create(glm::vec4(1.f));
            for (int i = 0; i < 3; ++i) {
                k.BasketBall.BallTex.push_back(std::make_shared<Texture>(1, 1));
                k.BasketBall.BallTex.back()->name = "Ball" + std::to_string(i);
                // Balls belong to no character, and are priced as character 0's kit is: 0, 100 and
                // 200. That lets PriceOf use one formula for the kit and the balls.
                k.BasketBall.Ball_Skin_Price.push_back(KitPrice(0, i));
            }
            k.Ball_SKin_Buy = object("BuyBall", false);
            k.Ball_Skin_Price = price("BallPrice");
            // Without this assignment the screen has no dialogue object, which is the state the
            // log-only purchase test needs.
            if (withDialogue) k.NotEnoughDailogue = object("NotEnough", false);
            dialogue = k.NotEnoughDailogue;
            modeSelection = &s.CreateObject("ModeSelection");
            modeSelection->SetActive(false);
            k.ModeSelection = modeSelection;
            k.Customization = panel;
            k.NextBtn = object("Next");
            next = k.NextBtn;
        });
        Frame();  // Start: item 0 of every category owned
    }

    Character_BallCustomization& k() { return *screen; }
    // Goes through the named handler where a category has one, so these entry points are exercised
    // along with the logic behind them. The id is passed on unchecked, which lets a test send one
    // outside the list.
    void Select(Category c, int id) {
        switch (c) {
            case Category::Character:
                k().SlectPlayer(id);
                break;
            case Category::Shirt:
                k().SlectPlayer_Shirt(id);
                break;
            case Category::Short:
                k().SlectPlayer_Short(id);
                break;
            case Category::Shoe:
                k().SlectPlayer_Shoe(id);
                break;
            case Category::Ball:
                k().SlectBall(id);
                break;
            default:  // a category without a named handler
                k().Select(c, id);
                break;
        }
    }
    // Takes no id: what gets bought is whatever the screen is previewing, so a Select of the same
    // category has to come first.
    void Buy(Category c) {
        switch (c) {
            case Category::Character:
                k().BuyPlayer();
                break;
            case Category::Shirt:
                k().BuyPlayer_Shirt();
                break;
            case Category::Short:
                k().BuyPlayer_Short();
                break;
            case Category::Shoe:
                k().BuyPlayer_Shoe();
                break;
            case Category::Ball:
                k().BuyBall();
                break;
            default:
                k().Buy(c);
                break;
        }
    }
};

// `owned` is a stem that takes the item id at its end, while `equipped` is a complete key whose
// value is the id. For the character and the ball both are the same word: "PlayerNo2" set to 1
// means character 2 is owned, "PlayerNo" set to 2 means it is equipped. `buy` and `badge` are
// names of the panel's children.
struct CategoryKeys {
    Category category;
    const char* owned;
    const char* equipped;
    const char* buy;
    const char* badge;
    const char* shortLog;
};

// The messages for a short purchase are not the same in every category, so each row carries its
// own text and a single shared message would fail the log count.
const CategoryKeys kCategories[] = {
    {Category::Character, "PlayerNo", "PlayerNo", "BuyPlayer", "PlayerPriceBadge",
     "Not Dailogue Pax Here/nNot Enough Coins"},
    {Category::Shirt, "ShirtNoAd", "ShirtNo", "BuyShirt", "ShirtPriceBadge",
     "No Dailogue Pax Here/nNot Enough Coins"},
    {Category::Short, "ShortNoAd", "ShortNo", "BuyShort", "ShortPriceBadge",
     "No Dailogue Pax Here         Not Enough Coins"},
    {Category::Shoe, "ShoeNoAd", "ShoeNo", "BuyShoe", "ShoePriceBadge",
     "Not Dailogue Pax Here/nNot Enough Coins"},
    {Category::Ball, "BallNo", "BallNo", "BuyBall", "BallPriceBadge",
     "Not Dailogue Pax Here/nNot Enough Coins"},
};

// Valid for the kit only while character 0 is equipped, since the kit is priced by the equipped
// character. Tests that equip another one call KitPrice with that character instead.
int32_t PriceOf(Category c, int id) {
    return c == Category::Character ? kCharacterPrice[id] : KitPrice(0, id);
}
}  // namespace

// The ownership flags are already there after the first frame, before anything is pressed. Next
// then stores the choices, opens the mode selection and closes both the panel and the character
// display.
TEST(KitScreenTest, FreshInstallOwnsItemZeroOfEveryCategoryAndNextStoresIt) {
    KitScreen w;
    for (const char* flag : {"BallNo0", "PlayerNo0", "ShirtNoAd0", "ShortNoAd0", "ShoeNoAd0"})
        EXPECT_EQ(Prefs::GetInt(flag), 1) << flag;
    w.k().OnNext();
    for (const char* key : {"PlayerNo", "ShirtNo", "ShortNo", "ShoeNo", "BallNo"})
        EXPECT_EQ(Prefs::GetInt(key), 0);
    EXPECT_TRUE(w.modeSelection->activeSelf());
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_FALSE(w.characters->activeSelf());
}

// Tries both sides of the price limit for each category. Item 2 costs 500 as a character and 200
// as a shirt, short, shoe or ball, so the short run starts with 499 or 199 and must end with the
// same amount.
TEST(KitScreenTest, CashEqualToThePriceBuysAndOneBelowShowsTheDialogue) {
    for (const CategoryKeys& c : kCategories) {
        for (const int shortBy : {0, 1}) {
            SCOPED_TRACE(std::string(c.equipped) + (shortBy ? " one below" : " equal"));
            KitScreen w;
            const int id = 2;
            const int32_t price = PriceOf(c.category, id);
            SetCash(price - shortBy);
            w.Select(c.category, id);
            // Previewing an item that is not owned offers it and hides Next.
            EXPECT_FALSE(w.next->activeSelf());
            EXPECT_TRUE(w.panel->Find(c.buy)->activeSelf());
            EXPECT_TRUE(w.panel->Find(c.badge)->activeSelf());
            EXPECT_EQ(w.panel->Find(c.badge)->GetChild(0)->GetComponent<Text>()->text, std::to_string(price));
            // Selecting may log as well; clearing here makes the count below cover the purchase
            // alone.
            w.log().Clear();
            w.Buy(c.category);
            const std::string flag = c.owned + std::to_string(id);
            if (shortBy == 0) {
                EXPECT_EQ(Cash(), 0);
                EXPECT_EQ(Prefs::GetInt(flag), 1);
                // Buying also equips: the id goes into the equipped key at once, without waiting
                // for Next or Back.
                EXPECT_EQ(Prefs::GetInt(c.equipped), id);
                EXPECT_TRUE(w.next->activeSelf());
                EXPECT_FALSE(w.panel->Find(c.buy)->activeSelf());
                EXPECT_FALSE(w.panel->Find(c.badge)->activeSelf());
                EXPECT_FALSE(w.dialogue->activeSelf());
            } else {
                EXPECT_EQ(Cash(), price - 1);
                // Asks whether the key exists rather than for its value, so even a stored 0 would
                // fail: a refused purchase must not write the flag at all.
                EXPECT_FALSE(Prefs::HasKey(flag));
                EXPECT_EQ(Prefs::GetInt(c.equipped), 0);
                EXPECT_FALSE(w.next->activeSelf());
                EXPECT_TRUE(w.dialogue->activeSelf());
                EXPECT_FALSE(w.characters->activeSelf());
                EXPECT_EQ(w.log().Count(c.shortLog), 1u);
                // A failed character purchase falls back to character 0 on the next commit.
                if (c.category == Category::Character) {
                    EXPECT_EQ(w.k().tempPlayerId(), 0);
                }
            }
        }
    }
}

TEST(KitScreenTest, WithoutADialogueAShortPurchaseOnlyLogs) {
    KitScreen w(/*withDialogue*/ false);
    // Switched on first so that the check after the purchase proves the display was left alone.
    // With a dialogue, a short purchase ends with it hidden.
    w.characters->SetActive(true);
    SetCash(5);
    // Ball 1 costs 100 against a cash of 5, so the purchase is refused.
    w.k().SlectBall(1);
    w.k().BuyBall();
    EXPECT_TRUE(w.characters->activeSelf());
    EXPECT_EQ(Cash(), 5);
    EXPECT_TRUE(w.log().Contains("Not Dailogue Pax Here/nNot Enough Coins"));
}

// Previewing an owned character equips it at once, while previewing one not owned leaves the
// stored character alone. So the first case prices item 2 at 210, from character 1, and the second
// at 200, from character 0, even though character 2 is on display.
TEST(KitScreenTest, KitPricesAndPreviewsComeFromTheEquippedCharacter) {
    // Character 1 equipped by previewing it owned; character 2 only previewed (not owned), so
    // character 0 stays the equipped one and its lists and models are the kit's.
    struct Case {
        const char* name;
        bool ownsPreviewed;
        int previewed, kitFrom;
    };
    struct Kit {
        Category category;
        const char* badgePath;
        const char* buyLog;  // "" when the category logs no price
    };
    const Kit kits[] = {{Category::Shirt, "ShirtPriceBadge/ShirtPrice", "Shirt Price Is:"},
                        {Category::Short, "ShortPriceBadge/ShortPrice", ""},
                        {Category::Shoe, "ShoePriceBadge/ShoePrice", ""}};
    for (const Case c :
         {Case{"previewed and owned", true, 1, 1}, Case{"previewed, not owned", false, 2, 0}}) {
        for (const Kit& kit : kits) {
            SCOPED_TRACE(std::string(c.name) + " / kit " + kit.badgePath);
            KitScreen w;
            if (c.ownsPreviewed) Prefs::SetInt("PlayerNo" + std::to_string(c.previewed), 1);
            w.k().SlectPlayer(c.previewed);
            // Everything below depends on who is equipped, so a wrong key stops the test here
            // instead of producing misleading price failures.
            ASSERT_EQ(Prefs::GetInt("PlayerNo"), c.kitFrom);
            w.log().Clear();
            w.Select(kit.category, 2);
            const int32_t price = KitPrice(c.kitFrom, 2);
            EXPECT_EQ(w.panel->Find(kit.badgePath)->GetComponent<Text>()->text, std::to_string(price));
            // True when the text is not empty, so categories that log no price skip the check.
            if (*kit.buyLog) {
                EXPECT_TRUE(w.log().Contains(kit.buyLog + std::to_string(price)));
            }
            // The preview is on the kit character's models; every other character is untouched.
            for (int other = 0; other < kCharacters; ++other) {
                const Player& p = w.k().Players[static_cast<size_t>(other)];
                const std::string id = std::to_string(other) + "2";
                const bool dressed = other == c.kitFrom;
                switch (kit.category) {
                    case Category::Shirt:
                        // A material may have no texture yet, so the pointer is tested before its
                        // name; a missing texture counts as not dressed.
                        EXPECT_EQ(p.Shirt->mainTexture && p.Shirt->mainTexture->name == "Shirt" + id,
                                  dressed);
                        break;
                    case Category::Short:
                        EXPECT_EQ(p.Short->mainTexture && p.Short->mainTexture->name == "Short" + id,
                                  dressed);
                        break;
                    default:
                        // Only the shoe reaches this branch. Being dressed swaps the active object
                        // from shoe 0 to shoe 2, so both ends of the swap are checked, and on the
                        // other characters shoe 0 must still be the active one.
                        EXPECT_EQ(p.Shoe[2]->activeSelf(), dressed) << other;
                        EXPECT_EQ(p.Shoe[0]->activeSelf(), !dressed) << other;
                        break;
                }
            }
            // Enough for any item, so the cash left over shows which character's price was
            // charged: 790 for character 1, 800 for character 0.
            SetCash(1000);
            w.Buy(kit.category);
            EXPECT_EQ(Cash(), 1000 - price);
        }
    }
}

// The ownership key holds the item id but no character, so a shirt bought for 200 while character
// 0 is equipped is also owned on character 1, whose own price for it would be 210. The cash must
// stay at 800.
TEST(KitScreenTest, OwnershipOfKitIsSharedByEveryCharacter) {
    KitScreen w;
    SetCash(1000);
    w.k().SlectPlayer_Shirt(2);
    w.k().BuyPlayer_Shirt();
    ASSERT_EQ(Cash(), 1000 - KitPrice(0, 2));
    Prefs::SetInt("PlayerNo1", 1);
    w.k().SlectPlayer(1);
    // Shirt 0 is owned, so this moves the equipped shirt away from 2. The check on the stored key
    // then proves that the next press equipped shirt 2 again, rather than finding the value left
    // by the purchase.
    w.k().SlectPlayer_Shirt(0);
    w.k().SlectPlayer_Shirt(2);
    // Equipped at once, on character 1's material, with no second payment.
    EXPECT_EQ(Prefs::GetInt("ShirtNo"), 2);
    EXPECT_EQ(w.k().Players[1].Shirt->mainTexture->name, "Shirt12");
    EXPECT_EQ(Cash(), 1000 - KitPrice(0, 2));
    EXPECT_TRUE(w.next->activeSelf());
}

// Next and Back commit in the same way and differ only in where they lead. An unowned character at
// commit sends the stored character back to 0, even if an owned one was equipped earlier in the
// visit. A shirt behaves differently: the stored id stays, and only the material falls back to
// item 0.
TEST(KitScreenTest, CommitStoresOwnedChoicesAndFallsBackToItemZero) {
    struct Case {
        const char* name;
        void (*act)(KitScreen&);
        int playerNo, shirtNo;
        const char* shirtTexture;  // on the previewed character's shirt material
        const char* ballTexture;
    };
    // The third case shows the split for the kit: shirt 1 is owned and gets stored, shirt 2 is
    // then only previewed, so the key keeps 1 while the material ends up with "Shirt00". In the
    // second case "Shirt20" means that character 2 is still the previewed one, although character
    // 0 is what gets stored.
    const Case cases[] = {
        {"owned character and shirt previewed",
         [](KitScreen& w) {
             Prefs::SetInt("PlayerNo2", 1);
             Prefs::SetInt("ShirtNoAd1", 1);
             w.k().SlectPlayer(2);
             w.k().SlectPlayer_Shirt(1);
         },
         2, 1, "Shirt21", "Ball0"},
        {"character not owned previewed last",
         [](KitScreen& w) {
             Prefs::SetInt("PlayerNo1", 1);
             w.k().SlectPlayer(1);
             w.k().SlectPlayer(2);
         },
         0, 0, "Shirt20", "Ball0"},
        {"shirt not owned previewed",
         [](KitScreen& w) {
             Prefs::SetInt("ShirtNoAd1", 1);
             w.k().SlectPlayer_Shirt(1);
             w.k().SlectPlayer_Shirt(2);
         },
         0, 1, "Shirt00", "Ball0"},
        {"stored ball and shirt untouched this visit",
         [](KitScreen&) {
             Prefs::SetInt("ShirtNo", 2);
             Prefs::SetInt("BallNo", 1);
         },
         0, 2, "Shirt00", "Ball0"},
        {"owned ball previewed",
         [](KitScreen& w) {
             Prefs::SetInt("BallNo2", 1);
             w.k().SlectBall(2);
         },
         0, 0, "Shirt00", "Ball2"},
    };
    for (const Case& c : cases) {
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (next ? " / Next" : " / Back"));
            KitScreen w;
            // Set before the act so that the last check can tell Next, which hides the display,
            // from Back, which does not.
            w.characters->SetActive(true);
            c.act(w);
            next ? w.k().OnNext() : w.k().OnBack();
            EXPECT_EQ(Prefs::GetInt("PlayerNo"), c.playerNo);
            EXPECT_EQ(Prefs::GetInt("ShirtNo"), c.shirtNo);
            // Looks at the previewed character rather than the stored one; after a fallback the
            // two can differ.
            EXPECT_EQ(w.k().Players[w.k().tempPlayerId()].Shirt->mainTexture->name, c.shirtTexture);
            EXPECT_EQ(w.k().BasketBall.BallMat->mainTexture->name, c.ballTexture);
            // Next moves on to the mode selection; Back leaves the panels as they are.
            EXPECT_EQ(w.modeSelection->activeSelf(), next);
            EXPECT_EQ(w.panel->activeSelf(), !next);
            EXPECT_EQ(w.characters->activeSelf(), !next);
        }
    }
}

// The keys are in place before the screen starts, so it opens on them as its previews. With
// ownership, Next keeps character 2 and shirt 1. Without it, the character returns to 0, while the
// shirt key keeps 1 and the material shows item 0.
TEST(KitScreenTest, NextWithoutTouchingAnythingKeepsTheEquippedChoices) {
    struct Case {
        const char* name;
        bool owned;
        int playerNo, shirtNo;
        const char* shirtTexture;
    };
    for (const Case c : {Case{"equipped and owned", true, 2, 1, "Shirt21"},
                         Case{"equipped but not owned", false, 0, 1, "Shirt00"}}) {
        SCOPED_TRACE(c.name);
        // The keys as a previous visit left them, before the screen starts.
        KitScreen w(true, [&] {
            // The ownership flags are written in both cases, as 1 or 0. A flag that exists with
            // the value 0 must count as not owned.
            for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
                     {"PlayerNo", 2}, {"ShirtNo", 1}, {"PlayerNo2", c.owned}, {"ShirtNoAd1", c.owned}})
                Prefs::SetInt(key, value);
        });
        w.k().OnNext();
        EXPECT_EQ(Prefs::GetInt("PlayerNo"), c.playerNo);
        EXPECT_EQ(Prefs::GetInt("ShirtNo"), c.shirtNo);
        EXPECT_EQ(w.k().Players[w.k().tempPlayerId()].Shirt->mainTexture->name, c.shirtTexture);
    }
}

// The shoe counterpart of the texture checks: after the commit exactly one of character 0's three
// shoe objects may be active, the one whose id was stored.
TEST(KitScreenTest, CommitShowsTheStoredShoeOnThePreviewedCharacter) {
    KitScreen w;
    Prefs::SetInt("ShoeNoAd2", 1);
    w.k().SlectPlayer_Shoe(2);
    w.k().OnBack();
    EXPECT_EQ(Prefs::GetInt("ShoeNo"), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.panel->Find("Shoe0" + std::to_string(i))->activeSelf(), i == 2);
}

TEST(KitScreenTest, IdsOutsideTheListsAreIgnoredWithAWarning) {
    KitScreen w;
    // More than the dearest item, which costs 500, so cash that stays at 1000 cannot be explained
    // by a purchase the player could not afford.
    SetCash(1000);
    for (const CategoryKeys& c : kCategories) {
        // One below the first id, one past the last and one far beyond. The same screen serves
        // every round, so an id that slipped through would also disturb the purchases after it.
        for (const int id : {-1, 3, 99}) {
            SCOPED_TRACE(std::string(c.equipped) + " " + std::to_string(id));
            w.log().Clear();
            w.Select(c.category, id);
            EXPECT_TRUE(w.log().ContainsSubstring("ignored"));
            w.Buy(c.category);
            EXPECT_EQ(Cash(), 1000);
            EXPECT_FALSE(Prefs::HasKey(c.owned + std::to_string(id)));
        }
    }
    // A stored character outside the list leaves the kit previews alone instead of reading past it.
    Prefs::SetInt("PlayerNo", 7);
    w.log().Clear();
    w.k().SlectPlayer_Shirt(1);
    // Any entry will do here, since the wording is not part of the rule. What matters is that the
    // press returns normally, and that the next commit replaces the stored 7 with 0.
    EXPECT_FALSE(w.log().entries().empty());
    w.k().OnNext();
    EXPECT_EQ(Prefs::GetInt("PlayerNo"), 0);
}

// A single walk through the tabs in which each step starts from what the one before left behind,
// so the order of the presses is part of the test.
TEST(KitScreenTest, TabsSwitchListsMarkersFootersAndBuyButtons) {
    KitScreen w;
    auto on = [&](const char* path) { return w.panel->Find(path)->activeSelf(); };
    w.k().SlectPlayer(1);  // not owned: its buy button and price badge show
    ASSERT_TRUE(on("BuyPlayer"));
    ASSERT_TRUE(on("PlayerPriceBadge"));
    w.k().Kit_Enable();
    EXPECT_TRUE(on("KitBar"));
    EXPECT_TRUE(on("KitTab/KitTabMarker"));
    EXPECT_FALSE(on("PlayerTab/PlayerTabMarker"));
    // The footers follow the previewed character 1, although character 0 is still the equipped
    // one. The kit tab shows its skin footer, the player tab its plain footer.
    EXPECT_TRUE(on("SkinFooter1"));
    EXPECT_FALSE(on("Footer1"));
    // The kit tab opens with no list until a category is pressed; it leaves the buy buttons be.
    for (const char* list : {"ShirtList", "ShortList", "ShoeList", "BallList", "PlayerList"})
        EXPECT_FALSE(on(list));
    EXPECT_TRUE(on("BuyPlayer"));
    EXPECT_TRUE(on("PlayerPriceBadge"));
    w.k().ShortsEnable();
    EXPECT_TRUE(on("ShortList"));
    EXPECT_TRUE(on("KitBar/Short/ShortMarker"));
    EXPECT_FALSE(on("KitBar/Shirt/ShirtMarker"));
    // Unlike the kit tab itself, a category button on the bar does clear the pending character
    // offer, both button and badge.
    EXPECT_FALSE(on("BuyPlayer"));
    EXPECT_FALSE(on("PlayerPriceBadge"));
    w.k().Ball_Enable();
    EXPECT_FALSE(on("KitBar"));
    EXPECT_TRUE(on("BallList"));
    EXPECT_TRUE(on("BallFooter"));
    EXPECT_TRUE(on("BallTab/BallTabMarker"));
    w.k().Player_Enable();
    EXPECT_TRUE(on("PlayerList"));
    EXPECT_FALSE(on("BallList"));
    EXPECT_TRUE(on("Footer1"));
    // Only the ball tab touches the ball footer.
    EXPECT_TRUE(on("BallFooter"));
}

// Each of the five handlers is tried after a preview in each of the five categories. Kit_Enable is
// left out because it keeps the buy buttons as they are, which the tab test above checks.
TEST(KitScreenTest, EveryTabThatHidesTheBuyButtonsHidesTheirPriceBadges) {
    using Handler = void (Character_BallCustomization::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {"Player_Enable", &Character_BallCustomization::Player_Enable},
        {"Ball_Enable", &Character_BallCustomization::Ball_Enable},
        {"ShirtsEnable", &Character_BallCustomization::ShirtsEnable},
        {"ShortsEnable", &Character_BallCustomization::ShortsEnable},
        {"ShoesEnable", &Character_BallCustomization::ShoesEnable}};
    for (const auto& [name, handler] : handlers) {
        for (const CategoryKeys& c : kCategories) {
            SCOPED_TRACE(std::string(name) + " after previewing " + c.badge);
            // A new screen for each pair: the handler hides everything, so a reused one could pass
            // on the work of an earlier round.
            KitScreen w;
            w.Select(c.category, 2);  // not owned: its buy button and badge show
            ASSERT_TRUE(w.panel->Find(c.badge)->activeSelf());
            (w.k().*handler)();
            // Looks at all the offers, not just the one previewed, so a handler that hid its own
            // category and brought up another would fail.
            for (const CategoryKeys& any : kCategories) {
                EXPECT_FALSE(w.panel->Find(any.buy)->activeSelf()) << any.buy;
                EXPECT_FALSE(w.panel->Find(any.badge)->activeSelf()) << any.badge;
            }
        }
    }
}

// With three shoes the valid ids are 0 to 2. The first id past the end, 3, and the negative -4
// both show shoe 0 and leave a log entry, while a valid id must leave the log empty.
TEST(ShoeSelectTest, ShowsTheStoredShoeEachTimeItIsEnabled) {
    struct Case {
        int stored;
        int shown;
        bool warns;
    };
    for (const Case c : {Case{0, 0, false}, Case{2, 2, false}, Case{3, 0, true}, Case{-4, 0, true}}) {
        SCOPED_TRACE(c.stored);
        TestWorld world;
        // Stored before the load because the component reads the key when it is enabled.
        Prefs::SetInt("ShoeNo", c.stored);
        Ref<SceneObject> model;
        Ref<ShoeSelect> select;
        world.Load([&](Scene& s) {
            model = &s.CreateObject("Model");
            select = &model->AddComponent<ShoeSelect>();
            for (int i = 0; i < 3; ++i)
                select->shoe.push_back(&model->CreateChild("Shoe" + std::to_string(i)));
        });
        for (int i = 0; i < 3; ++i) EXPECT_EQ(select->shoe[i]->activeSelf(), i == c.shown);
        EXPECT_EQ(!world.log().entries().empty(), c.warns);
        Prefs::SetInt("ShoeNo", 1);
        // Switching the model off and on enables the component again, which is when it picks up
        // the new id. This also shows that a bad stored value does not stick: after 3 or -4, shoe
        // 1 appears like in the other cases.
        model->SetActive(false);
        model->SetActive(true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(select->shoe[i]->activeSelf(), i == 1);
    }
}
