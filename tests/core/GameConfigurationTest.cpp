/*
 * Covers saved game state from three sides: the default keys and balance arithmetic of
 * GameConfiguration, the singleton behaviour it takes on, and the level progress held by
 * Preferences. Tests act through the game's own calls and then look at the raw keys through Prefs,
 * so the stored names are fixed here as well as the values. Each test makes its own TestWorld, and
 * the Prefs calls come after it because they need a store in place.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameConfiguration.h"
#include "core/Preferences.h"
#include "core/SavedKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace {

void PlaceSavedState(Scene& s) {
    s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
}

const char* const kDefaultGameKeys[] = {"qox_character0", "qox_Shirt0", "qox_Short0",
                                        "qox_Ball0",      "qox_Shoe0",  "qox_IconSelected0"};

// The defaults hang on the `firstt` marker alone. Once it is set, a changed key keeps its value
// and a deleted one stays missing, even when another GameConfiguration object starts up.
TEST(GameConfiguration, FirstStartWritesTheDefaultsOnceAndNeverRepairsThem) {
    TestWorld world;
    world.Load(PlaceSavedState);
    EXPECT_EQ(Prefs::GetInt("firstt"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sensi"), 1.7f);
    for (const char* key : kDefaultGameKeys) EXPECT_EQ(Prefs::GetInt(key), 1) << key;

    Prefs::SetInt("qox_Ball0", 7);
    Prefs::DeleteKey("qox_Shoe0");
    world.engine().scenes().LoadScene(0);  // the main menu again: a second saved-state object
    world.Frame();
    EXPECT_EQ(Prefs::GetInt("qox_Ball0"), 7);
    EXPECT_FALSE(Prefs::HasKey("qox_Shoe0"));
}

// Reset also removes the `firstt` marker, which is why loading a scene afterwards counts as a
// first start again.
TEST(GameConfiguration, ResetEmptiesTheStoreSoTheNextStartWritesDefaultsAgain) {
    TestWorld world;
    world.Load(PlaceSavedState);
    Prefs::SetInt("Levels", 3);
    Preferences::Instance().Reset();
    EXPECT_FALSE(Prefs::HasKey("firstt"));
    EXPECT_FALSE(Prefs::HasKey("Levels"));
    world.Load(PlaceSavedState, 1);
    EXPECT_EQ(Prefs::GetInt("firstt"), 1);
}

// The sum is held between 0 and INT_MAX: 50 - 100 gives 0, and INT_MAX + 1 stays INT_MAX. INT_MIN
// - 1 must give 0 too, where wrapped arithmetic would turn it into a huge positive balance. A
// balance that is already negative is not kept: -5 + 3 gives 0, not -2.
TEST(GameConfiguration, ClampedAddNeverLeavesANegativeOrWrappedBalance) {
    struct Case {
        int balance, add, expected;
    } cases[] = {
        {50, -100, 0},         {50, -50, 0},     {50, 25, 75}, {0, 0, 0},
        {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, 0}, {-5, 3, 0},
    };
    TestWorld world;
    for (const Case& c : cases) {
        GameConfiguration::SetIntegerGameKeyValue("Cash", c.balance);
        GameConfiguration::SetVariableIntegerGameKeyValue("Cash", c.add);
        EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Cash"), c.expected)
            << c.balance << " + " << c.add;
    }
}

TEST(GameConfiguration, GameKeysLiveUnderThePrefixAndJoinIndicesWithoutSeparator) {
    TestWorld world;
    Prefs::SetInt("Cash", 999);  // a plain key of the same name is another key
    GameConfiguration::SetIntegerPrefsValue("Cash", 40);
    EXPECT_EQ(Prefs::GetInt("qox_Cash"), 40);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Cash"), 40);
    EXPECT_EQ(GameConfiguration::GetIntegerPrefsValue("Cash"), 40);
    EXPECT_EQ(Prefs::GetInt("Cash"), 999);

    // Both spellings end in `112`, so item 1, 12 and item 11, 2 share one key. Saved games depend
    // on this joining, and a separator would give them new names.
    GameConfiguration::SetIntegerGameKeyValue(std::string(SavedKeys::kShirtOwned) + "1" + "12", 1);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue(std::string(SavedKeys::kShirtOwned) + "11" + "2"), 1);

    // A string that was never stored reads as the word `null`, not as an empty string.
    EXPECT_EQ(GameConfiguration::GetStringPrefsValue("Nick"), "null");
    GameConfiguration::SetStringPrefsValue("Nick", "Ace");
    EXPECT_EQ(Prefs::GetString("qox_Nick"), "Ace");
}

// The first object outlives scene loads and stays the instance. Going back to the menu adds a
// second copy that belongs to that scene, so two exist until the next load removes it.
TEST(Singleton, SecondCopyLeavesTheFirstAsInstanceAndDiesWithItsScene) {
    TestWorld world;
    world.engine().scenes().Register(0, "Menu", PlaceSavedState);
    world.engine().scenes().Register(1, "Level", [](Scene&) {});
    world.engine().scenes().LoadSceneNow(0);
    Ref<GameConfiguration> first = GameConfiguration::instance;
    ASSERT_TRUE(first);

    world.engine().scenes().LoadScene(0);
    world.Frame();
    auto copies = world.engine().scenes().FindObjectsOfType<GameConfiguration>();
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_EQ(GameConfiguration::instance, first);

    world.engine().scenes().LoadScene(1);
    world.Frame();
    copies = world.engine().scenes().FindObjectsOfType<GameConfiguration>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], first.Get());
}

TEST(Singleton, InstanceCreatesAnObjectNamedAfterTheTypeWhenNoneExists) {
    TestWorld world;
    world.Load([](Scene&) {});
    EXPECT_FALSE(GameConfiguration::HasInstance());
    GameConfiguration* created = GameConfiguration::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name, "GameConfiguration");
    EXPECT_TRUE(GameConfiguration::HasInstance());
    EXPECT_EQ(GameConfiguration::Instance(), created);
}

// After shutdown, Instance must not build a new object as it does in a live world. It returns null
// and warns on each call, hence two warnings for two calls.
TEST(Singleton, AfterTheQuitStepInstanceIsNullWithAWarningEachCall) {
    TestWorld world;
    world.Load(PlaceSavedState);
    world.engine().Shutdown();
    EXPECT_TRUE(world.log().Contains(
        "GameConfiguration [Zid.Singleton] instance destroyed with the OnApplicationQuit event"));
    EXPECT_TRUE(GameConfiguration::IsDestroyed());
    const std::string warning =
        "GameConfiguration [Zid.Singleton] is already destroyed. Returning null. Please check HasInstance "
        "first "
        "before accessing instance in destructor.";
    EXPECT_EQ(GameConfiguration::Instance(), nullptr);
    EXPECT_EQ(GameConfiguration::Instance(), nullptr);
    EXPECT_EQ(world.log().Count(warning), 2u);
}

TEST(Preferences, SettersSaveAllSixKeysAndTheNextRunReadsThemBack) {
    TestWorld world;
    {
        // The inner scope ends the first engine before the second opens the same data folder, so
        // what is read later comes from the disk and not from memory.
        Engine first;
        first.SetPrefs(PreferenceStore::Open(world.dataDir()));
        // Must precede the first use of Preferences: its values are loaded then, and the next
        // setter writes all the keys back, this 9 among them.
        Prefs::SetInt("_LevelUnlockBridge", 9);
        Preferences::Instance().SetUnlockLevel(5);
        EXPECT_EQ(Prefs::GetInt("_LevelUnlock"), 5);
        EXPECT_EQ(Prefs::GetInt("_LevelUnlockBridge"), 9) << "loaded before the save, so kept";
        EXPECT_TRUE(Prefs::HasKey("_score"));
    }
    Engine next;
    next.SetPrefs(PreferenceStore::Open(world.dataDir()));
    EXPECT_EQ(Preferences::Instance().UnlockLevel(), 5);
    EXPECT_EQ(Preferences::Instance().UnlockLevelBridge(), 9);
    EXPECT_EQ(Preferences::Instance().Level(), 0);
}

}  // namespace
