#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/GameConfiguration.h"
#include "customization/Character_BallCustomization.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsTestFiles.h"
#include "support/KilledChild.h"
#include "support/TestWorld.h"

namespace {
constexpr int kShirts = 60000;
constexpr int kPerFrame = 3;
constexpr int32_t kStartCash = 1'000'000;
int32_t PriceOf(int id) {
    return id % 7 + 1;
}

// Runs in the forked child: a kit screen over the real store in `dir` buys kPerFrame shirts a
// frame, each frame committed, until killed. Tells the parent through `ready` once a frame is on
// disk. Never returns into the test framework.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& dir, int ready) {
    TestWorld world;
    world.engine().SetPrefs(PreferenceStore::Open(dir));
    Ref<Character_BallCustomization> screen;
    world.Load([&](Scene& s) {
        auto& k = s.CreateObject("Customization").AddComponent<Character_BallCustomization>();
        Player p;
        p.Shirt = Material::Create(glm::vec4(1.f));
        for (int i = 0; i < kShirts; ++i) {
            p.ShirtTex.push_back(nullptr);
            p.Shirt_Price.push_back(PriceOf(i));
        }
        k.Players.push_back(std::move(p));
        screen = &k;
    });
    if (!Prefs::HasKey("qox_Cash")) GameConfiguration::SetIntegerPrefsValue("Cash", kStartCash);
    world.Frame();
    if (write(ready, "x", 1) != 1) _exit(2);
    int next = 1;
    while (next < kShirts && Prefs::GetInt("ShirtNoAd" + std::to_string(next)) == 1) ++next;
    while (next + kPerFrame < kShirts) {
        for (int i = 0; i < kPerFrame; ++i, ++next) {
            screen->SlectPlayer_Shirt(next);
            screen->BuyPlayer_Shirt();
        }
        world.Frame();
    }
    _exit(3);  // ran out of shirts before the parent killed us
}

}  // namespace

TEST(PurchaseCrashTest, AKilledPurchaseNeverSeparatesPaymentFromItem) {
    PrefsTempDir dir;
    int lastOwned = 0;
    // The store is reused between rounds, so later rounds buy on from a file recovered after a kill.
    for (const int killAfterMs : {0, 4, 19, 43, 87}) {
        SCOPED_TRACE("kill after " + std::to_string(killAfterMs) + " ms");
        ASSERT_EQ(RunUntilKilled([&](int ready) { BuyUntilKilled(dir.path(), ready); }, killAfterMs), "");

        auto store = PreferenceStore::Open(dir.path());
        int64_t paid = 0;
        int owned = 0, highest = 0;
        for (int i = 1; i < kShirts; ++i) {
            if (store->GetInt("ShirtNoAd" + std::to_string(i)) != 1) continue;
            paid += PriceOf(i);
            ++owned;
            highest = i;
        }
        // Bought in order: the owned shirts are 1..n without a gap, and the last is the one worn.
        EXPECT_EQ(owned, highest);
        EXPECT_EQ(store->GetInt("ShirtNo"), highest);
        EXPECT_EQ(store->GetInt("qox_Cash"), kStartCash - paid) << owned << " shirts owned";
        EXPECT_GE(owned, lastOwned);
        lastOwned = owned;
    }
    EXPECT_GT(lastOwned, 0);
}
