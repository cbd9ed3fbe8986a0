/*
 * Drives the shop screens with timed presses and checks what they leave behind in the live scene,
 * the stored keys and the level. A test either steps a headless session in this process, stopping
 * the clock between two script lines to look at the scene, or runs the binary and reads its output
 * and a dump of its store. Scripts share a prefix that opens the kit screen at 3.5 s, so a test's
 * own lines start at 4.0 s. A session has to be closed before the binary reads the store it saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "app/GameSession.h"
#include "customization/ItemCategory.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include "scenes/GameContent.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/CustomizePanel.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {
// Each line is a time in seconds from the start and a command. The text ends in a line break, so a
// test can append its own lines directly; they should be later than the last press here, at 3.5 s.
constexpr const char* kToTheShop = R"(0.5 click ConsentYesButton
1.0 click Avatar2
1.5 click AvatarNextButton
2.0 click NameInput
2.2 type Jordan
2.5 click SaveNameButton
2.8 click DailyCloseButton
3.0 click PrivacyOkButton
3.5 click CustomizeButton
)";
// On the kit screen: Finn (character 2) and shirt 4 bought, then Next to a level.
constexpr const char* kBuyFinnAndShirt4 = R"(4.0 click CharacterItem2
4.4 click BuyCharacterButton
4.8 click KitTabButton
5.2 click ShirtTabButton
5.6 click ShirtItem4
6.0 click BuyShirtButton
6.4 click ShopNextButton
7.0 click CareerButton
7.6 click LevelCard1
)";

// A headless session on the real scenes with the given script and no full-screen ads.
struct Session {
    // Declared before the session because members are destroyed in reverse order: the session goes
    // first, while the owner of its data directory is still there.
    TestWorld temp;  // its data directory
    std::unique_ptr<GameSession> session;

    // A failed start is reported with EXPECT, since a fatal gtest assertion cannot be used in a
    // constructor. The test body therefore goes on after such a failure.
    explicit Session(const std::string& script) {
        const auto file = temp.dataDir() / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the session is started on it.
        std::ofstream(file) << script;
        LaunchOptions options;
        options.headless = true;
        options.dataDir = (temp.dataDir() / "data").string();
        options.scriptFile = file.string();
        options.ads = "fill=0";
        session = std::make_unique<GameSession>(options);
        std::string error;
        EXPECT_TRUE(session->Start(error)) << error;
        session->engine().SetQuietStderr(true);
    }
    Engine& engine() { return session->engine(); }
    // Takes a moment on the session's clock, not a duration: RunUntil(6.2) followed by
    // RunUntil(24.0) runs 17.8 s more, and a moment already reached runs no frame. The steps are a
    // fixed 1/60 s, so the time reached can lie up to about a frame past the one asked for.
    void RunUntil(double seconds) {
        while (engine().time().realtimeSinceStartup < seconds) session->Frame(1.0 / 60.0);
    }
    // False for a path that finds nothing as well as for an object that is switched off, so a
    // check that something is hidden says more when the same path is also seen shown.
    [[nodiscard]] bool Shown(const std::string& path) {
        SceneObject* o = engine().scenes().Find(path);
        return o && o->activeInHierarchy();
    }
    // Must name the same directory as options.dataDir above, so that the binary can open the store
    // after the session has quit.
    std::string dataDir() const { return (temp.dataDir() / "data").string(); }
};

// Counts the matching entries in the text of "prefs dump". "ShirtNoAd4\tint\t1" counts as one;
// "PlayerNo\tint\t2", the character worn, does not, because the pattern wants a digit from 1 to 9
// right before the tab. The regex is static, so it is compiled once.
int OwnedItems(const std::string& dump) {
    // Owned flags beyond the free item 0 of each category.
    static const std::regex kFlag(R"((PlayerNo|ShirtNoAd|ShortNoAd|ShoeNoAd|BallNo)[1-9]\tint\t1)");
    return static_cast<int>(
        std::distance(std::sregex_iterator(dump.begin(), dump.end(), kFlag), std::sregex_iterator()));
}
}  // namespace

// Follows one purchase through the kit screen, the shirt's texture in the level and the saved
// store, which a separate process reads back.
TEST(ShopFlowTest, ACharacterAndShirtBoughtOnTheKitScreenAreWornInTheLevel) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const auto& finn = content->shop().characters.at(2);
    // Shirt prices belong to a character. Finn is bought before the shirt, so the shirt is charged
    // from his list and not from that of the character worn at the start.
    const int32_t paid = finn.price + finn.shirts.at(4);

    Session s(std::string(kToTheShop) + kBuyFinnAndShirt4);
    // Set after the session has started and before the first frame stepped here, well ahead of the
    // first purchase at 4.4 s.
    Prefs::SetInt("qox_Cash", 5000);
    // Between the shirt's purchase at 6.0 s and the Next press at 6.4 s, while the kit screen is
    // still up.
    s.RunUntil(6.2);
    EXPECT_EQ(Prefs::GetInt("ShirtNo"), 4);
    // Its item button no longer wears the padlock, and wears the bar of the shirt worn.
    EXPECT_FALSE(s.Shown("MenuCanvas/Customize/ShirtList/ShirtItem4/Lock"));
    EXPECT_TRUE(s.Shown("MenuCanvas/Customize/ShirtList/ShirtItem4/Worn"));
    // Shirt 5 was not bought. Its padlock also shows that the Lock path used above is one that can
    // be found.
    EXPECT_TRUE(s.Shown("MenuCanvas/Customize/ShirtList/ShirtItem5/Lock"));
    EXPECT_FALSE(s.Shown("MenuCanvas/Customize/ShirtList/ShirtItem0/Worn"));
    s.RunUntil(24.0);  // the level, past its opening cut-scene
    ASSERT_EQ(s.engine().scenes().activeScene()->buildIndex(), 1);
    SceneObject* shooter = s.engine().scenes().Find("LevelManager/Level0/Shooter/Players/Player2");
    ASSERT_NE(shooter, nullptr);
    EXPECT_TRUE(shooter->activeInHierarchy());
    EXPECT_FALSE(s.Shown("LevelManager/Level0/Shooter/Players/Player0"));
    const SceneObject* shirt = shooter->Find("Hips/Torso/Shirt");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->GetComponent<MeshRenderer>()->material->mainTexture, KitArt::Shirt(4));
    // Only the session is dropped; s.temp keeps the data directory for the binary. Dumping before
    // this point would read a store that the quit has not saved yet.
    s.session.reset();  // quits, saving the store

    const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", s.dataDir()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The line break at the end of each entry closes the value: an expected 2 is not found in a
    // saved 25.
    for (const std::string& line : std::vector<std::string>{
             "PlayerNo\tint\t2\n", "PlayerNo2\tint\t1\n", "ShirtNo\tint\t4\n", "ShirtNoAd4\tint\t1\n",
             "qox_Cash\tint\t" + std::to_string(5000 - paid) + "\n"})
        EXPECT_NE(dump.out.find(line), std::string::npos) << line << dump.out;
}

// Each category gets a session and a data directory of its own, so the cash spent and the items
// worn in one round do not reach the next.
TEST(ShopFlowTest, EveryCategoryIsBoughtOnTheKitScreenThroughTheNamesOfItsRow) {
    // The presses the built-in player makes for a category reach its list, preview item 1 and
    // buy it under the category's own stored keys.
    for (const ItemCategory& c : ItemCategory::All()) {
        SCOPED_TRACE(c.word);
        std::string script = kToTheShop;
        double at = 4.0;
        std::vector<std::string> presses = CustomizePanel::TabsTo(c.kind);
        presses.push_back(CustomizePanel::ItemButtonName(c.kind, 1));
        presses.push_back(CustomizePanel::BuyButtonName(c.kind));
        for (const std::string& name : presses) {
            // Presses are 0.4 s apart, and the time is left one step past the last of them. With
            // two tabs the presses fall at 4.0, 4.4, 4.8 and 5.2 s, and the run below goes to 5.6
            // s, which leaves the purchase time to take effect.
            script += std::to_string(at) + " click " + name + "\n";
            at += 0.4;
        }
        Session s(script);
        Prefs::SetInt("qox_Cash", 5000);
        s.RunUntil(at);
        EXPECT_TRUE(s.Shown("MenuCanvas/Customize/" + std::string(c.word) + "List"));
        EXPECT_EQ(Prefs::GetInt(c.ownedStem + "1"), 1);
        EXPECT_EQ(Prefs::GetInt(c.wornKey), 1);
        // Checks that something was charged, whatever the price of item 1; the exact sums are
        // checked for Finn and shirt 4 in the other tests.
        EXPECT_LT(Prefs::GetInt("qox_Cash"), 5000);
    }
}

// Three runs of the binary that share nothing but the data directory: the first stores the cash,
// the second plays the purchase, the third prints what was saved. The cash has to be stored before
// the game runs.
TEST(ShopFlowTest, TheBinaryChargesExactlyTheTwoPricesOfAScriptedPurchase) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const auto& finn = content->shop().characters.at(2);
    TestWorld temp;
    const std::string dir = (temp.dataDir() / "data").string();
    const auto script = temp.dataDir() / "buy.txt";
    std::ofstream(script) << kToTheShop << kBuyFinnAndShirt4;
    ASSERT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "5000", "--data-dir", dir}).exitCode, 0);
    const RunResult run = RunHoopshot({"--headless", "--script", script.string(), "--seconds", "24", "--log",
                                       "--ads", "fill=0", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The level plays the character bought.
    EXPECT_NE(run.out.find("Player2 (Animator)"), std::string::npos) << run.out;
    const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", dir});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const int32_t left = 5000 - finn.price - finn.shirts.at(4);
    for (const std::string& line : std::vector<std::string>{"PlayerNo\tint\t2\n", "ShirtNo\tint\t4\n",
                                                            "qox_Cash\tint\t" + std::to_string(left) + "\n"})
        EXPECT_NE(dump.out.find(line), std::string::npos) << line << dump.out;
}

TEST(ShopFlowTest, EveryShopScreenIsReachedFromTheKitScreenAndLeadsBack) {
    struct Screen {
        const char* entrance;
        const char* panel;
        const char* models;
        const char* back;
    };
    const Screen screens[] = {{"StyleShopButton", "MenuCanvas/StyleShop", "StyleShopModels", "StyleBack"},
                              {"LockerButton", "MenuCanvas/LockerRoom", "LockerModels", "LockerBack"},
                              {"RosterButton", "MenuCanvas/CharacterSelection", "RosterModels", "RosterBack"},
                              {"StarsButton", "MenuCanvas/ItemSelector", "StarPlayerModels", "StarBack"}};
    std::string script = kToTheShop;
    // Two seconds a screen: the entrance at t, the way back at t + 1. The checks look half a
    // second after each press. For the first screen the presses are at 4.0 and 5.0 s and the looks
    // at 4.5 and 5.5 s; the fourth starts at 10.0 s and is last looked at at 11.5 s.
    double t = 4.0;
    for (const Screen& sc : screens) {
        script += std::to_string(t) + " click " + sc.entrance + "\n";
        script += std::to_string(t + 1.0) + " click " + sc.back + "\n";
        t += 2.0;
    }
    Session s(script);
    // After the kit screen was opened at 3.5 s and before the first entrance at 4.0 s. If this
    // fails, the checks of the loop would have no meaning, hence the ASSERT.
    s.RunUntil(3.9);
    ASSERT_TRUE(s.Shown("MenuCanvas/Customize"));
    EXPECT_TRUE(s.Shown("Characters"));
    // Back to the start time of the script. This loop must use the same start and the same step as
    // the one that wrote the presses, or it looks at the wrong screen.
    t = 4.0;
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.entrance);
        s.RunUntil(t + 0.5);
        EXPECT_TRUE(s.Shown(sc.panel));
        EXPECT_TRUE(s.Shown(sc.models));
        EXPECT_FALSE(s.Shown("MenuCanvas/Customize"));
        EXPECT_FALSE(s.Shown("Characters"));
        s.RunUntil(t + 1.5);
        EXPECT_FALSE(s.Shown(sc.panel));
        EXPECT_FALSE(s.Shown(sc.models));
        EXPECT_TRUE(s.Shown("MenuCanvas/Customize"));
        EXPECT_TRUE(s.Shown("Characters"));
        // The main menu has a model of its own, which must stay off while the kit screen's models
        // are up.
        EXPECT_FALSE(s.Shown("MenuPlayer"));
        t += 2.0;
    }
}

TEST(ShopFlowTest, BackOnTheMenuTheNewCharacterStandsOnThePodium) {
    Session s(std::string(kToTheShop) +
              "4.0 click CharacterItem2\n4.4 click BuyCharacterButton\n4.8 click ShopBackButton\n");
    Prefs::SetInt("qox_Cash", 5000);
    // Just before the press at 3.5 s that leaves the main menu, so the podium still holds the
    // starting character, number 0.
    s.RunUntil(3.4);
    EXPECT_TRUE(s.Shown("MenuPlayer/PlayerModel/Character0"));
    s.RunUntil(5.2);
    EXPECT_TRUE(s.Shown("MenuCanvas/MainMenu"));
    EXPECT_TRUE(s.Shown("MenuPlayer/PlayerModel/Character2"));
    EXPECT_FALSE(s.Shown("MenuPlayer/PlayerModel/Character0"));
}

// Unlike the purchase tests, this one puts no cash in the store and gives no script: the built-in
// player has to get as far as buying by itself. The bounds are minimums, not exact counts.
TEST(ShopFlowTest, AutoplayGoesShoppingAndPlaysOn) {
    TestWorld temp;
    const std::string dir = temp.dataDir().string();
    const RunResult run =
        RunHoopshot({"--headless", "--autoplay", "--seconds", "900", "--log", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", dir});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_GE(OwnedItems(dump.out), 2) << dump.out;
    // Shopping every third win, the player still wins round after round.
    size_t wins = 0;
    // Each search starts one character after the previous match, so every occurrence in the log is
    // counted once and the loop ends at npos.
    for (size_t at = run.out.find("Level Complete Called"); at != std::string::npos;
         at = run.out.find("Level Complete Called", at + 1))
        ++wins;
    EXPECT_GE(wins, 9u);
}

// Works on the shipped content with just its shop section removed, so the rest of the file stays
// valid. The session is built by hand because Session has no way to name a content file.
TEST(ShopFlowTest, AContentFileWithoutAShopStillOpensTheShopScreens) {
    TestWorld temp;
    std::string error;
    auto shipped = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(shipped) << error;
    // A copy: erasing the section leaves the loaded content untouched.
    nlohmann::json doc = shipped->document();
    doc.erase("shop");
    const auto contentFile = temp.dataDir() / "game.json";
    std::ofstream(contentFile) << doc.dump();
    const auto script = temp.dataDir() / "script.txt";
    std::ofstream(script) << kToTheShop
                          << "4.0 click RosterButton\n4.5 click RosterRight\n5.0 click RosterBack\n";
    LaunchOptions options;
    options.headless = true;
    options.dataDir = (temp.dataDir() / "data").string();
    options.scriptFile = script.string();
    options.contentFile = contentFile.string();
    options.ads = "fill=0";
    // Declared after temp, and so destroyed before it, while the data directory's owner still
    // exists.
    GameSession session(options);
    ASSERT_TRUE(session.Start(error)) << error;
    session.engine().SetQuietStderr(true);
    while (session.engine().time().realtimeSinceStartup < 6.0) session.Frame(1.0 / 60.0);
    SceneObject* kit = session.engine().scenes().Find("MenuCanvas/Customize");
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(kit->activeInHierarchy());
}

namespace {
// For a missing object or one without a label it returns a text naming the path, so a comparison
// fails with a readable message and no null pointer is followed. A hidden label is read like a
// shown one; whether it is on screen needs a separate Shown.
std::string TextOf(Session& s, const std::string& path) {
    SceneObject* o = s.engine().scenes().Find(path);
    const Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no label at " + path + ">";
}

// The buy buttons of the kit screen that are on screen.
std::vector<std::string> ShownBuyButtons(Session& s) {
    // Filled in the fixed order of the words below, so a test can compare the whole list: a button
    // too many fails just as a missing one does.
    std::vector<std::string> shown;
    for (const char* word : {"Character", "Shirt", "Shorts", "Shoes", "Ball"})
        if (s.Shown("MenuCanvas/Customize/Buy" + std::string(word) + "Button")) shown.push_back(word);
    return shown;
}
}  // namespace

// The stops come 0.2 s after the press they look at and before the next one: 4.2 s for the press
// at 4.0 s, 4.6 s for the one at 4.4 s. The script has no buy press, so what is shown with a price
// is a preview.
TEST(ShopFlowTest, TheKitScreenNamesAndPricesWhatIsOnThePodium) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const auto& shop = content->shop();
    // With no cash: Finn previewed (not owned), then the kit's shirts, shirt 4, the balls, the players.
    Session s(std::string(kToTheShop) +
              "4.0 click CharacterItem2\n4.4 click KitTabButton\n4.8 click ShirtTabButton\n"
              "5.2 click ShirtItem4\n5.6 click BallTabButton\n6.0 click PlayerTabButton\n");
    const std::string kit = "MenuCanvas/Customize/";
    s.RunUntil(4.2);
    EXPECT_TRUE(s.Shown("Characters/CharactersModel2"));
    EXPECT_EQ(TextOf(s, kit + "CharacterCaption2/PlayerFooter2"), "FINN");
    EXPECT_TRUE(s.Shown(kit + "CharacterCaption2/PlayerFooter2"));
    EXPECT_FALSE(s.Shown(kit + "CharacterCaption0"));
    EXPECT_EQ(ShownBuyButtons(s), std::vector<std::string>{"Character"});
    EXPECT_EQ(TextOf(s, kit + "BuyCharacterButton/CharacterPriceBadge/CharacterPrice"),
              std::to_string(shop.characters[2].price));

    // The kit is the equipped character's: Jay is back on the podium, under his own footer.
    s.RunUntil(4.6);
    EXPECT_TRUE(s.Shown("Characters/CharactersModel0"));
    EXPECT_FALSE(s.Shown("Characters/CharactersModel2"));
    // One caption holds two footers: PlayerSkinFooter0 on the kit tabs, PlayerFooter0 on the
    // player tab, as checked at the end. The ball list shows its own footer in place of both
    // kinds.
    EXPECT_TRUE(s.Shown(kit + "CharacterCaption0/PlayerSkinFooter0"));
    EXPECT_FALSE(s.Shown(kit + "CharacterCaption0/PlayerFooter0"));
    EXPECT_FALSE(s.Shown(kit + "CharacterCaption2"));
    // The kit has been opened but no item picked, so there is nothing to put a price on; Finn's
    // button must have gone with his preview.
    EXPECT_TRUE(ShownBuyButtons(s).empty());

    // Shirt 4 previewed: on the model shown, with the one price of it.
    s.RunUntil(5.4);
    const SceneObject* shirt = s.engine().scenes().Find("Characters/CharactersModel0/Hips/Torso/Shirt");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->GetComponent<MeshRenderer>()->material->mainTexture, KitArt::Shirt(4));
    EXPECT_EQ(ShownBuyButtons(s), std::vector<std::string>{"Shirt"});
    // Priced from character 0's list, since previewing Finn did not make him the equipped
    // character.
    EXPECT_EQ(TextOf(s, kit + "BuyShirtButton/ShirtPriceBadge/ShirtPrice"),
              std::to_string(shop.characters[0].shirts[4]));

    s.RunUntil(5.8);
    EXPECT_TRUE(s.Shown(kit + "BallList/BallFooter"));
    EXPECT_FALSE(s.Shown(kit + "CharacterCaption0/PlayerSkinFooter0"));
    EXPECT_TRUE(ShownBuyButtons(s).empty());
    s.RunUntil(6.2);
    EXPECT_FALSE(s.Shown(kit + "BallList/BallFooter"));
    EXPECT_TRUE(s.Shown(kit + "CharacterCaption0/PlayerFooter0"));
}

// The price is pressed by screen position, as a down and an up 0.05 s apart. If the style shop's
// layout moves that button, the two coordinates have to follow.
TEST(ShopFlowTest, TheStyleShopsNotEnoughCashOkLeavesOneCharacterOnThePodium) {
    // No cash: shirt 4's price pressed, OK; back on the kit screen a refused purchase still hides
    // the kit screen's own models.
    Session s(std::string(kToTheShop) +
              "4.0 click StyleShopButton\n4.4 click StyleShirtTab\n4.8 down 396 732\n4.85 up 396 732\n"
              "5.3 click StyleCashOkButton\n5.8 click StyleBack\n6.2 click CharacterItem2\n"
              "6.6 click BuyCharacterButton\n");
    // Between the press at 4.85 s and the OK at 5.3 s. Seeing the dialog open first is what gives
    // meaning to the later check that it is closed.
    s.RunUntil(5.1);
    ASSERT_TRUE(s.Shown("MenuCanvas/StyleShop/StyleNotEnoughCash"));
    s.RunUntil(5.6);
    EXPECT_FALSE(s.Shown("MenuCanvas/StyleShop/StyleNotEnoughCash"));
    EXPECT_FALSE(s.Shown("Characters"));
    // Each model shown adds 1. A sum of 0 would be an empty podium, and 2 or more would be
    // characters standing in one another.
    int shown = 0;
    for (int c = 0; c < 4; ++c) shown += s.Shown("StyleShopModels/StyleShopModelsModel" + std::to_string(c));
    EXPECT_EQ(shown, 1);
    s.RunUntil(6.0);
    EXPECT_TRUE(s.Shown("Characters"));
    EXPECT_FALSE(s.Shown("StyleShopModels"));
    s.RunUntil(6.8);
    // This dialog is the kit screen's own, a different object from the style shop's. The models
    // are hidden here with the dialog still open, whereas the style shop's were counted after OK.
    EXPECT_TRUE(s.Shown("MenuCanvas/Customize/NotEnoughCashDialog"));
    EXPECT_FALSE(s.Shown("Characters"));
}

TEST(ShopFlowTest, AShoeOnPreviewStandsClearOfTheKitBar) {
    struct Screen {
        const char* name;
        const char* presses;  // from the kit screen to shoe 2 on preview
        const char* bar;
        const char* models;
    };
    const Screen screens[] = {
        {"kit screen", "4.0 click KitTabButton\n4.4 click ShoesTabButton\n4.8 click ShoesItem2\n",
         "MenuCanvas/Customize/KitBar", "Characters"},
        {"locker room",
         "4.0 click LockerButton\n4.4 click LockerShoesTab\n4.8 down 224 678\n4.85 up 224 678\n",
         "MenuCanvas/LockerRoom/LockerKitBar", "LockerModels"}};
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        Session s(std::string(kToTheShop) + sc.presses);
        s.RunUntil(5.2);
        const SceneObject* bar = s.engine().scenes().Find(sc.bar);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->activeInHierarchy());
        // Compared below with the y of WorldToScreenPoint, which grows downwards: a smaller y is
        // higher on the screen. The const_cast is there because Of takes a non-const object; the
        // bar is only read.
        const float barTop = RectTransform::Of(const_cast<SceneObject&>(*bar)).anchoredPosition.y;
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        // The lowest point on screen of every shoe worn (shoe 2 on the model shown).
        float lowest = 0.f;
        int shoes = 0;
        // A std::function, so that the lambda can call itself by name. A hidden object ends its
        // branch, which leaves out the shoes of the characters that are not on the podium.
        std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            if (o.name.rfind("Shoe", 0) == 0)
                if (const auto* r = o.GetComponent<MeshRenderer>(); r && r->mesh) {
                    ++shoes;
                    const glm::mat4 world = o.transform().localToWorldMatrix();
                    const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
                    // The three bits of k pick the low or high bound on each axis, giving the
                    // eight corners of the mesh's box: k = 5 is high x, low y, high z. The corners
                    // are turned into world space one by one because a rotated model's lowest
                    // corner can be any of them. The mesh lies inside its box, so the shoe itself
                    // may end a little higher than the point measured.
                    for (int k = 0; k < 8; ++k) {
                        const glm::vec3 corner{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
                        lowest = std::max(
                            lowest, camera->WorldToScreenPoint(glm::vec3(world * glm::vec4(corner, 1.f))).y);
                    }
                }
            for (const auto& child : o.children()) walk(*child);
        };
        walk(*s.engine().scenes().Find(sc.models));
        // With no shoe found, lowest would still be 0 and the comparison below would pass without
        // having measured anything.
        ASSERT_GT(shoes, 0);
        EXPECT_LT(lowest, barTop);
    }
}

// The two faces, Equipped and Equip, belong to the same item button, so the step to another
// character has to redraw the list already on screen.
TEST(ShopFlowTest, ASkinShopStepDrawsTheItemFacesOfTheCharacterItShows) {
    // In the locker: Jay's shirt 0 equipped, then a step to Malik, who never wore it.
    Session s(std::string(kToTheShop) +
              "4.0 click LockerButton\n4.4 down 52 732\n4.45 up 52 732\n"
              "4.8 click LockerRight\n");
    const std::string item = "MenuCanvas/LockerRoom/LockerShirtList/LockerShirtItem0/";
    s.RunUntil(4.6);
    // Taken before the step at 4.8 s. It proves that the press by position reached shirt 0;
    // without it the check for a missing Equipped face could pass for a press that hit nothing.
    ASSERT_TRUE(s.Shown(item + "Equipped"));
    s.RunUntil(5.0);
    EXPECT_FALSE(s.Shown(item + "Equipped"));
    EXPECT_TRUE(s.Shown(item + "Equip"));
}

namespace {
// Searches depth first, the object itself before its children, and returns the first match or
// null. Hidden objects are searched too. If a name occurs twice below the starting object, the
// first in tree order wins.
const SceneObject* Named(const SceneObject& o, const std::string& name) {
    if (o.name == name) return &o;
    for (const auto& child : o.children())
        if (const SceneObject* found = Named(*child, name)) return found;
    return nullptr;
}

// The highest point on screen (the least y) of every mesh of a model, shown or not.
float TopOnScreen(const SceneObject& model, const Camera& camera) {
    // Starts far below any screen so that the first corner replaces it; a model without meshes
    // returns this start value. The corners are taken as in the shoe test, but the least y is
    // kept. Hidden parts are included because the caller measures screens that are not open.
    float top = 1e9f;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (const auto* r = o.GetComponent<MeshRenderer>(); r && r->mesh) {
            const glm::mat4 world = o.transform().localToWorldMatrix();
            const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
            for (int k = 0; k < 8; ++k) {
                const glm::vec3 corner{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
                top = std::min(top, camera.WorldToScreenPoint(glm::vec3(world * glm::vec4(corner, 1.f))).y);
            }
        }
        for (const auto& child : o.children()) walk(*child);
    };
    walk(model);
    return top;
}
}  // namespace

// Every character, on every screen that stands it on the podium, keeps its hair under the
// screen's logo or tab row (Malik's afro is the tallest).
TEST(ShopFlowTest, EveryCharacterStandsClearOfTheLogoAndTheTabRowOnEveryScreen) {
    struct Screen {
        const char* name;
        const char* models;  // the screen's set of models (each child with meshes is a character)
        const char* above;   // the lowest UI object above the models
    };
    const Screen screens[] = {
        {"menu", "PlayerModel", "GameTitle"},
        {"kit screen", "Characters", "KitTabButton"},
        {"style shop", "StyleShopModels", "StyleShirtTab"},
        {"locker room", "LockerModels", "LockerKitTab"},
        {"roster", "RosterModels", "RosterTitle"},
        {"star players", "StarPlayerModels", "StarTitle"},
    };
    // Braces are needed: with round brackets this line would declare a function taking a
    // std::string. At 3.3 s the main menu is still up, and all six sets are measured from there
    // without opening their screens, which rests on those screens being seen through this same
    // camera.
    Session s{std::string(kToTheShop)};
    s.RunUntil(3.3);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const SceneObject* canvas = s.engine().scenes().Find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        const SceneObject* ui = Named(*canvas, sc.above);
        ASSERT_NE(ui, nullptr);
        // The lower edge of the UI object, as y grows downwards. A character is clear of it when
        // its highest point has a greater y.
        const float clear = RectTransform::Of(const_cast<SceneObject&>(*ui)).ScreenRect().yMax();
        // The sets hang under different roots, so each root is searched in turn until one yields
        // the name. If none does, the pointer is null and the ASSERT below stops the test.
        const SceneObject* set = nullptr;
        for (const auto& root : s.engine().scenes().activeScene()->roots())
            if ((set = Named(*root, sc.models))) break;
        ASSERT_NE(set, nullptr);
        int characters = 0;
        for (const auto& model : set->children()) {
            if (!Named(*model, "Head")) continue;  // the ball, the carousel's spot
            ++characters;
            EXPECT_GT(TopOnScreen(*model, *camera), clear) << model->name;
        }
        // Keeps the loop from passing on nothing: if the models lost their "Head" object, each
        // would be skipped and no height compared.
        EXPECT_EQ(characters, 4);
    }
}
