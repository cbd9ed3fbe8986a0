#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "customization/ItemCategory.h"
#include "gameplay/GameUI.h"
#include "platform/prefs/PreferenceStore.h"
#include "rewards/Daily.h"
#include "scenes/GameContent.h"
#include "scenes/menu/ShopWidgets.h"
#include "support/TestWorld.h"

extern char** environ;

namespace {

// Starts the real game on autoplay; it plays far longer than the test waits, so only the kill ends it.
pid_t StartAutoplayedSession(const std::string& dataDir, int seed) {
    std::vector<std::string> args{HOOPSHOT_BINARY, "--headless",         "--autoplay", "--seconds", "100000",
                                  "--seed",        std::to_string(seed), "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, HOOPSHOT_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return verdict;
}

// What the autoplayer's shopping trips paid: the price of every item owned beyond the free ones
// (the shipped shop prices the kit alike for every character).
int32_t SpentInTheShop(const PreferenceStore& store, const ShopContent& shop) {
    int32_t spent = 0;
    for (const ItemCategory& c : ItemCategory::All()) {
        const std::vector<int32_t> prices = ShopWidgets::PricesOf(shop, c.kind);
        for (size_t i = 1; i < prices.size(); ++i)
            if (store.GetInt(c.ownedStem + std::to_string(i)) == 1) spent += prices[i];
    }
    return spent;
}

// What must hold in any saved state the game leaves, however it was stopped.
void ExpectInvariants(const PreferenceStore& store, const GameContent& content, int levelCount) {
    const int32_t cash = store.GetInt("qox_Cash");
    EXPECT_GE(cash, 0);
    const int32_t level = store.GetInt("Levels");
    EXPECT_TRUE(level >= 0 && level < levelCount) << "Levels " << level;
    const int32_t pressed = store.GetInt("_Level");
    EXPECT_TRUE(pressed >= 0 && pressed <= levelCount) << "_Level " << pressed;

    // The seven-day reward: the first LastDay days are claimed, no later one is, and each claim paid.
    const int32_t claimed = store.GetInt("LastDay");
    ASSERT_TRUE(claimed >= 0 && claimed <= Daily::kDays) << "LastDay " << claimed;
    int32_t claimsPaid = 0;
    for (int day = 1; day <= Daily::kDays; ++day) {
        const int32_t state = store.GetInt("Day_" + std::to_string(day));
        EXPECT_EQ(state == 2, day <= claimed)
            << "Day_" << day << " is " << state << " with LastDay " << claimed;
        if (day <= claimed) claimsPaid += content.rewards().dailyCash[static_cast<size_t>(day - 1)];
    }
    // The session runs on the real clock, far shorter than the chest's wait and the wheel's
    // cool-down: the chest paid once if it was opened, the wheel one sector if a win was collected.
    if (store.HasKey("LastChestOpen")) claimsPaid += content.rewards().chestCash;
    std::vector<int32_t> wheelWins{0};
    if (store.GetInt("SpinRewardCollected") == 1) {
        wheelWins.clear();
        for (const auto& sector : content.rewards().sectors) wheelWins.push_back(sector.coins);
    }
    // Everything else the autoplayer earns is a won level, and what it spends buys an item: a
    // purchase is paid and owned in the same commit.
    const int32_t spent = SpentInTheShop(store, content.shop());
    bool levelsOnly = false;
    for (int32_t wheel : wheelWins) {
        const int32_t fromLevels = cash - claimsPaid - wheel + spent;
        levelsOnly = levelsOnly || (fromLevels >= 0 && fromLevels % GameUI::kLevelReward == 0);
    }
    EXPECT_TRUE(levelsOnly) << "cash " << cash << ", claims and chest paid " << claimsPaid
                            << ", spent in the shop " << spent;
}

}  // namespace

// A player's session killed at random moments, again and again on one data directory: every time, the
// save opens whole and holds a state the game could have reached.
TEST(KillSession, SavedStateSurvivesEveryKillWhole) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const int levelCount = static_cast<int>(content->levels().levels.size());

    TestWorld world;  // for its temporary directory
    const std::string dir = world.dataDir().string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // The game runs a few hundred seconds of play per second of real time: a kill lands anywhere from
    // start-up, through menus and rounds, to a commit in progress.
    std::uniform_int_distribution<int> killAfterMs(20, 350);

    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t pid = StartAutoplayedSession(dir, round);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the session ended by itself";

        const auto file = world.dataDir() / "prefs.sqlite3";
        if (!std::filesystem::exists(file)) continue;  // killed before its first save
        EXPECT_EQ(IntegrityCheck(file), "ok");
        std::vector<std::string> warnings;
        auto store = PreferenceStore::Open(
            world.dataDir(), [&](const std::string& m) { warnings.push_back(m); },
            PreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(store->Loaded());
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        ExpectInvariants(*store, *content, levelCount);
    }

    // The sessions got somewhere, so the checks above looked at real progress.
    auto store = PreferenceStore::Open(world.dataDir(), {}, PreferenceStore::Access::ReadOnly);
    EXPECT_EQ(store->GetInt("firstt"), 1);
    EXPECT_GT(store->GetInt("qox_Cash"), 0);
}
