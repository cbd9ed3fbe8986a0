/*
 * Checks how presses are divided between ads and the game's UI. Each tap goes through the engine's
 * input queue, and the tests compare what the game's input reports with the click counts of the
 * button and the banner. A banner claims just the area it covers, while a full-screen ad takes
 * presses everywhere until it is closed.
 */
#include <gtest/gtest.h>

#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiPointerRouter.h"
#include "support/TestWorld.h"

namespace {

using namespace ui_fixture;

// A screen-wide button under the ads, the network added before the UI router as the session
// does, and a finger that presses and lifts one frame at a time.
struct AdPointer : ::testing::Test {
    TestWorld world;
    ScriptedAdNetwork* net = nullptr;
    int clicks = 0;

    AdPointer() {
        net = &world.engine().AddService(std::make_unique<ScriptedAdNetwork>(world.engine()));
        world.engine().AddService(std::make_unique<UiPointerRouter>(world.engine()));
        world.Load([&](Scene& s) {
            Canvas& canvas = MakeCanvas(s, "Canvas");
            // Covers the whole 540 by 960 area, so a tap that gets past the ads counts as a click
            // wherever it lands.
            MakeButton(canvas.gameObject(), "Everywhere", {0, 0, 540, 960}, clicks);
        });
        // The network is initialized and given a frame before a test asks it for an ad.
        net->Initialize([](const InitializationStatus&) {});
        world.Frame();
    }
    // Presses and lifts at p; says whether the game saw the press.
    bool Tap(glm::vec2 p) {
        world.engine().input().QueuePointerDown(p);
        world.Frame();
        // Read before the lift is queued, because the next frame replaces the press state. The
        // lift is checked separately at the end, so a release that leaks through also counts as
        // seen.
        const bool seen = world.engine().input().pointerDown() || world.engine().input().pointerHeld();
        world.engine().input().QueuePointerUp(p);
        world.Frame();
        return seen || world.engine().input().pointerUp();
    }
    std::shared_ptr<FullScreenAd> ShowInterstitial() {
        std::shared_ptr<FullScreenAd> loaded;
        // The callback writes to a local by reference, so the frames that deliver the ad must run
        // before this method returns. If no ad arrives the result is null, which callers have to
        // assert on.
        net->LoadInterstitialAd("unit", {}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
            loaded = std::move(ad);
        });
        world.Frames(2);
        if (loaded) loaded->Show();
        world.Frames(2);
        return loaded;
    }
};

TEST_F(AdPointer, ABannerTakesPressesOnItselfAndLetsTheRestThrough) {
    auto banner = net->CreateBannerView("unit", AdSize::Banner(), AdPosition::Top);
    int bannerClicks = 0;
    banner->OnAdClicked.AddListener([&] { ++bannerClicks; });
    banner->LoadAd({});
    world.Frames(2);
    ASSERT_TRUE(banner->displayed());
    const AdRect r = banner->rect();

    // Aims at the centre of the rectangle the banner reports, so the test does not depend on a
    // fixed banner size.
    EXPECT_FALSE(Tap({r.x + r.width / 2, r.y + r.height / 2})) << "the game never sees a press on the banner";
    world.Frame();
    EXPECT_EQ(bannerClicks, 1);
    EXPECT_EQ(clicks, 0) << "the button under the banner is not clicked";

    EXPECT_TRUE(Tap({270.f, 600.f}));
    EXPECT_EQ(clicks, 1) << "a press beside the banner reaches the UI";
    EXPECT_EQ(bannerClicks, 1);
}

TEST_F(AdPointer, AFullScreenAdSwallowsEveryPressAndClosesOnItsCloseControl) {
    ASSERT_TRUE(ShowInterstitial());
    ASSERT_TRUE(net->fullScreen());
    // Neither the middle of the screen nor a point near its edge is on the close control, so the
    // ad takes both taps and stays up.
    for (glm::vec2 p : {glm::vec2(270.f, 480.f), glm::vec2(10.f, 950.f)}) {
        EXPECT_FALSE(Tap(p)) << p.x << "," << p.y;
        EXPECT_TRUE(net->fullScreen());
    }
    // Copied while the ad is showing, since fullScreen() is empty once it has closed.
    const AdRect close = net->fullScreen()->closeRect;
    EXPECT_FALSE(Tap({close.x + close.width / 2, close.y + close.height / 2}))
        << "the press that closes the ad is not a press in the game either";
    world.Frame();
    EXPECT_FALSE(net->fullScreen());
    EXPECT_EQ(clicks, 0);

    // This is the same point the ad swallowed earlier, so the click now counted is due to the ad
    // being gone.
    EXPECT_TRUE(Tap({270.f, 480.f})) << "with the ad gone, presses reach the game again";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
