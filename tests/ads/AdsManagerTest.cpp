/*
 * Exercises the ad manager against a scripted ad network inside a simulated engine, where the test
 * decides whether loads fill, fail or hang and when an ad closes or earns its reward. The network
 * has to be registered as a service before the scene with the manager is loaded. Time moves only
 * through Frame, Frames and Step, so delays are checked by stepping just short of them and then
 * past them. Results are read from the manager's slots, from the network's records of loads and
 * shows, and from the log. Table tests build a new world for each case so that no state carries
 * over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace {

using Format = AdFormat;
using Answer = ScriptedAdNetwork::Answer;

// A screen that pays for watched rewarded ads.
class Payer : public Behaviour {
public:
    // Counts calls instead of setting a flag, so that a reward paid twice is noticed.
    int paid = 0;
    void UserReward() { ++paid; }
};

// Turns on all five placements. Tests that need one off switch it off after this call, before any
// frame has run.
void AllOn(AdsManager& m) {
    m.slot(AdPlacement::Banner).on = m.slot(AdPlacement::BigBanner).on = m.slot(AdPlacement::AppOpen).on =
        m.slot(AdPlacement::Interstitial).on = m.slot(AdPlacement::Rewarded).on = true;
}

// Ids("i") gives i0, i1, i2 and i3, so the last digit of a loaded unit tells which index the
// manager used.
std::vector<std::string> Ids(const std::string& stem) {
    return {stem + "0", stem + "1", stem + "2", stem + "3"};
}

struct AdsFixture : ::testing::Test {
    TestWorld world;
    // Not owned here: the engine takes the network over in SetUp, and this pointer stays valid as
    // long as the world does.
    ScriptedAdNetwork* net = nullptr;
    Ref<AdsManager> ads;
    // These become empty when their scene goes, which the scene load test uses to see that a
    // screen is really gone.
    Ref<Payer> screenA, screenB;

    void SetUp() override {
        net = &world.engine().AddService(std::make_unique<ScriptedAdNetwork>(world.engine()));
    }

    // Builds scene 0 with the manager and two paying screens, configured by `configure` (all
    // formats on first), and lets the SDK start and the first loads answer.
    AdsManager& Place(const std::function<void(AdsManager&)>& configure = {}) {
        world.Load([&](Scene& s) {
            auto& m = s.CreateObject("AdsManager").AddComponent<AdsManager>();
            AllOn(m);
            // Runs after AllOn, so a test can switch a format off again or give it identifiers
            // before the manager's first loads.
            if (configure) configure(m);
            ads = &m;
            screenA = &s.CreateObject("ScreenA").AddComponent<Payer>();
            screenB = &s.CreateObject("ScreenB").AddComponent<Payer>();
        });
        world.Frames(3);
        return *ads;
    }
};

// ---- the reward hand-off ----

TEST_F(AdsFixture, RewardIsPaidOnlyForARewardedAdThatWasShownAndWatched) {
    // The columns paid and shows are separate because a show can be tried without a payment: an ad
    // that fails to open counts as one show and pays 0, while a format that is off or has nothing
    // loaded counts as no show at all.
    struct Case {
        const char* name;
        bool rewardOn;
        Answer load;
        ScriptedAdNetwork::ShowAnswer show;
        int paid;
        size_t shows;
    } cases[] = {
        {"watched", true, Answer::Fill, ScriptedAdNetwork::ShowAnswer::Open, 1, 1},
        {"format off", false, Answer::Fill, ScriptedAdNetwork::ShowAnswer::Open, 0, 0},
        {"none ready", true, Answer::NoFill, ScriptedAdNetwork::ShowAnswer::Open, 0, 0},
        {"failed to open", true, Answer::Fill, ScriptedAdNetwork::ShowAnswer::Fail, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        auto& n = w.engine().AddService(std::make_unique<ScriptedAdNetwork>(w.engine()));
        // Both answers are set before the scene loads, because the manager requests its first
        // rewarded ad during the frames that follow.
        n.SetAnswer(Format::Rewarded, c.load);
        n.SetShowAnswer(AdFormat::Rewarded, c.show);
        AdsManager* m = nullptr;
        Payer* payer = nullptr;
        w.Load([&](Scene& s) {
            m = &s.CreateObject("AdsManager").AddComponent<AdsManager>();
            AllOn(*m);
            m->slot(AdPlacement::Rewarded).on = c.rewardOn;
            payer = &s.CreateObject("Chest").AddComponent<Payer>();
        });
        w.Frames(3);
        m->ShowRewardedAdFor(*payer, &Payer::UserReward);
        w.Frames(2);
        n.EarnReward();  // what a network would report if an ad were on screen
        w.Frames(2);
        EXPECT_EQ(payer->paid, c.paid);
        EXPECT_EQ(n.shows().size(), c.shows);
        EXPECT_EQ(w.log().Count("In get Reward fun"), static_cast<size_t>(c.paid));
    }
}

// The manager holds one reward event, and each ShowRewardedAdFor call replaces it, even a call
// that shows nothing. So the ad that screen A started pays screen B, and pays it once although B
// asked twice: its second request did not add a second listener.
TEST_F(AdsFixture, SecondRequestWhileTheAdIsUpIsIgnoredAndTheLastEventSetIsTheOneInvoked) {
    AdsManager& m = Place();
    m.ShowRewardedAdFor(*screenA, &Payer::UserReward);
    world.Frame();
    ASSERT_TRUE(m.slot(AdPlacement::Rewarded).showing);
    // Screen B asks while A's ad is up: its request shows nothing, but its event is now the current one.
    m.ShowRewardedAdFor(*screenB, &Payer::UserReward);
    m.ShowRewardedAdFor(*screenB, &Payer::UserReward);
    world.Frame();
    EXPECT_EQ(net->shows().size(), 1u);
    net->EarnReward();
    net->EarnReward();  // reported once per ad, whatever the network says
    world.Frames(2);
    EXPECT_EQ(screenA->paid, 0);
    EXPECT_EQ(screenB->paid, 1);
    // Closing ends the showing state, puts the rotation back at the first identifier and loads the
    // next ad. With the load made at start-up that makes two.
    net->Close();
    world.Frames(2);
    EXPECT_FALSE(m.slot(AdPlacement::Rewarded).showing);
    EXPECT_EQ(m.slot(AdPlacement::Rewarded).index, 0);
    EXPECT_EQ(net->loadCount(Format::Rewarded), 2u) << "the next rewarded ad is loaded after the close";
}

// The showing state belongs to each slot, so a rewarded ad that is up does not stop the
// interstitial. No frame runs between the call and the checks: showing is set at once. The
// counter, which a finished load leaves at 1, is back at 0.
TEST_F(AdsFixture, InterstitialIsNotBlockedByARewardedAdOnScreen) {
    AdsManager& m = Place();
    m.ShowRewardedAd();
    world.Frame();
    m.ShowInterAd();
    EXPECT_TRUE(m.slot(AdPlacement::Interstitial).showing);
    EXPECT_TRUE(world.log().Contains("Showing interstitial ad."));
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).counter, 0);
}

// ---- identifier choice, rotation and retry ----

struct RetryFormat {
    // One row per format. The functions hide which slot and which show method are meant, so the
    // same loop can drive all three and compare them with the same numbers.
    const char* name;
    Format format;
    std::function<void(AdsManager&, std::vector<std::string>)> setIds;
    std::function<void(AdsManager&)> show;
    std::function<int(const AdsManager&)> index;
    std::function<int(const AdsManager&)> attempts;
};

// Start-up requests u0 and fails. Shows one to three move the index to 1, 2 and 3 and reload u1,
// u2 and u3. The fourth wraps the index to 0, raises attempts to 4 and reloads u0. The fifth meets
// the bound: it logs the line, sets attempts back to 0 and requests nothing, so there are five
// loads in all.
TEST_F(AdsFixture, FiveShowsOfAnAdThatNeverLoadsRotateFourIdsAndStopAtTheBound) {
    const RetryFormat formats[] = {
        {"interstitial", Format::Interstitial,
         [](AdsManager& m, auto ids) { m.slot(AdPlacement::Interstitial).ids = ids; },
         [](AdsManager& m) { m.ShowInterAd(); },
         [](const AdsManager& m) { return m.slot(AdPlacement::Interstitial).index; },
         [](const AdsManager& m) { return m.slot(AdPlacement::Interstitial).attempts; }},
        {"rewarded", Format::Rewarded,
         [](AdsManager& m, auto ids) { m.slot(AdPlacement::Rewarded).ids = ids; },
         [](AdsManager& m) { m.ShowRewardedAd(); },
         [](const AdsManager& m) { return m.slot(AdPlacement::Rewarded).index; },
         [](const AdsManager& m) { return m.slot(AdPlacement::Rewarded).attempts; }},
        {"app open", Format::AppOpen, [](AdsManager& m, auto ids) { m.slot(AdPlacement::AppOpen).ids = ids; },
         [](AdsManager& m) { m.ShowAppOpenAd(); },
         [](const AdsManager& m) { return m.slot(AdPlacement::AppOpen).index; },
         [](const AdsManager& m) { return m.slot(AdPlacement::AppOpen).attempts; }},
    };
    for (const RetryFormat& f : formats) {
        SCOPED_TRACE(f.name);
        TestWorld w;
        auto& n = w.engine().AddService(std::make_unique<ScriptedAdNetwork>(w.engine()));
        n.SetAnswer(f.format, Answer::NoFill);
        AdsManager* m = nullptr;
        w.Load([&](Scene& s) {
            m = &s.CreateObject("AdsManager").AddComponent<AdsManager>();
            AllOn(*m);
            f.setIds(*m, Ids("u"));
        });
        w.Frames(3);
        m->CancelInvoke();  // the start-up app-open attempt at 5 s would be a sixth request
        ASSERT_EQ(n.loadCount(f.format), 1u);
        std::vector<int> indices, attempts;
        for (int i = 0; i < 5; ++i) {
            f.show(*m);
            indices.push_back(f.index(*m));
            attempts.push_back(f.attempts(*m));
            // A reload waits 1 s of game time, so 1.2 s lets it run and fail before the next show.
            // With a shorter step the next show would come while the reload was still waiting.
            w.Step(1.2);  // the scheduled reload runs and fails again
        }
        EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 0, 0}));
        EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3, 4, 0}));
        EXPECT_EQ(w.log().Count("Max retry attempts reached. Returning."), 1u);
        EXPECT_EQ(n.loadedUnits(f.format), (std::vector<std::string>{"u0", "u1", "u2", "u3", "u0"}))
            << "reloads on the first four requests only, each from the next identifier";
    }
}

// Hold leaves the first request unanswered. A show in that state moves the index from 0 to 1 but
// leaves attempts at 0. Stepping 2 s, twice the reload wait, still finds one load, so nothing was
// scheduled. When the held request is then filled, its ad carries i0, the identifier it was
// requested with, and the counter goes to 1.
TEST_F(AdsFixture, ShowWhileStillLoadingMovesTheIndexButSchedulesNoReload) {
    net->SetAnswer(Format::Interstitial, Answer::Hold);
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::Interstitial).ids = Ids("i"); });
    m.ShowInterAd();
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).index, 1);
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).attempts, 0);
    EXPECT_TRUE(world.log().Contains("Interstitial ad is not ready yet."));
    world.Step(2.0);
    EXPECT_EQ(net->loadCount(Format::Interstitial), 1u);
    ASSERT_TRUE(net->Release(Format::Interstitial, true));
    world.Frame();
    ASSERT_TRUE(m.slot(AdPlacement::Interstitial).ad);
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).ad->unitId(), "i0")
        << "the pending load completes with the old identifier";
    EXPECT_TRUE(m.slot(AdPlacement::Interstitial).success);
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).counter, 1);
}

// Test, single and list identifiers are all filled in for every case, so the unit that gets
// requested shows which source won. The test flag beats the single switch, and the single switch
// beats the list.
TEST_F(AdsFixture, IdentifierChoiceFollowsTestThenSingleThenList) {
    struct Case {
        const char* name;
        bool test, single;
        std::string unit;
        std::string line;
    } cases[] = {
        {"test wins over single", true, true, "test-i", "Demo Test inter Id1"},
        {"single", false, true, "single-i", "single inter Id"},
        {"list", false, false, "i0", "multipple 3 ids, inter Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        auto& n = w.engine().AddService(std::make_unique<ScriptedAdNetwork>(w.engine()));
        // No fill keeps the interstitial from ever being ready, so the later ShowInterAd takes the
        // not ready path, where single and list part ways.
        n.SetAnswer(Format::Interstitial, Answer::NoFill);
        AdsManager* m = nullptr;
        w.Load([&](Scene& s) {
            m = &s.CreateObject("AdsManager").AddComponent<AdsManager>();
            AllOn(*m);
            m->Istest = c.test;
            m->slot(AdPlacement::Interstitial).single = c.single;
            m->slot(AdPlacement::Interstitial).testId = "test-i";
            m->slot(AdPlacement::Interstitial).singleId = "single-i";
            m->slot(AdPlacement::Interstitial).ids = Ids("i");
        });
        w.Frames(3);
        EXPECT_EQ(n.loadedUnits(Format::Interstitial), std::vector<std::string>{c.unit});
        EXPECT_TRUE(w.log().Contains(c.line));
        m->ShowInterAd();
        if (c.single) {
            // The single switch alone turns the retry step off; the show loads again at once.
            EXPECT_EQ(m->slot(AdPlacement::Interstitial).index, 0);
            EXPECT_FALSE(w.log().ContainsSubstring("currentInter incremented here"));
            EXPECT_EQ(n.loadCount(Format::Interstitial), 2u);
        } else {
            EXPECT_EQ(m->slot(AdPlacement::Interstitial).index, 1);
        }
    }
}

// Start-up asks for i0 and fails, the show moves on to i1, and the reload fills. After that ad is
// shown and closed, the index is 0 and the next request is for i0, not i2: a close starts the list
// over instead of going on through it.
TEST_F(AdsFixture, ClosingAnInterstitialStartsTheRotationAgainAtTheFirstId) {
    net->SetAnswer(Format::Interstitial, Answer::NoFill);
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::Interstitial).ids = Ids("i"); });
    m.ShowInterAd();  // not ready: on to i1, reload in 1 s
    net->SetAnswer(Format::Interstitial, Answer::Fill);
    world.Step(1.2);
    ASSERT_TRUE(m.slot(AdPlacement::Interstitial).ad);
    m.ShowInterAd();
    world.Frame();
    EXPECT_TRUE(world.log().Contains("Interstitial ad full screen content opened."));
    net->Close();
    world.Frames(2);
    EXPECT_EQ(m.slot(AdPlacement::Interstitial).index, 0);
    EXPECT_FALSE(m.slot(AdPlacement::Interstitial).showing);
    EXPECT_EQ(net->loadedUnits(Format::Interstitial), (std::vector<std::string>{"i0", "i1", "i0"}));
}

// An ad that cannot open must leave the slot, or the retry would find an ad present that can never
// be shown. Here i0 is filled and fails to open, the slot is emptied, and i1 is loaded after the 1
// s wait. Once the network opens ads again, the next show puts that one on screen.
TEST_F(AdsFixture, AnAdThatFailedToOpenIsDroppedSoTheRetryLoadsAFreshOne) {
    net->SetShowAnswer(AdFormat::Interstitial, ScriptedAdNetwork::ShowAnswer::Fail);
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::Interstitial).ids = Ids("i"); });
    m.ShowInterAd();
    world.Frame();
    EXPECT_TRUE(
        world.log().ContainsSubstring("Interstitial ad failed to open full screen content with error : "));
    EXPECT_FALSE(m.slot(AdPlacement::Interstitial).showing);
    EXPECT_FALSE(m.slot(AdPlacement::Interstitial).ad);
    net->SetShowAnswer(AdFormat::Interstitial, ScriptedAdNetwork::ShowAnswer::Open);
    world.Step(1.2);
    ASSERT_EQ(net->loadedUnits(Format::Interstitial), (std::vector<std::string>{"i0", "i1"}));
    m.ShowInterAd();
    world.Frame();
    EXPECT_TRUE(net->adOnScreen());
}

// ---- banners ----

TEST_F(AdsFixture, AnExistingBannerKeepsItsSizeUntilDestroyed) {
    AdsManager& m = Place();
    m.ShowBannerAd(AdSize::AnchoredAdaptivePortraitFullWidth(), AdPosition::Top);
    world.Frame();
    ASSERT_EQ(net->visibleBanners().size(), 1u);
    m.ShowBannerAd(AdSize::Custom(270, 150), AdPosition::Center);
    world.Frame();
    ASSERT_EQ(net->bannerLoads().size(), 2u);
    EXPECT_EQ(net->bannerLoads()[1].size, AdSize::AnchoredAdaptivePortraitFullWidth())
        << "reloaded in its old size";
    EXPECT_EQ(net->bannerLoads()[1].position, AdPosition::Top);

    m.DestroyBannerAd();
    world.Frame();
    EXPECT_TRUE(net->visibleBanners().empty());
    m.ShowBannerAd(AdSize::Custom(270, 150), AdPosition::Center);
    world.Frame();
    ASSERT_EQ(net->visibleBanners().size(), 1u);
    EXPECT_EQ(net->visibleBanners()[0].rect, (AdRect{135, 405, 270, 150}));
}

// The switch is read before the banner is touched. A caller that wants the banner gone has to
// destroy it first and turn the switch off afterwards; in the other order it stays visible.
TEST_F(AdsFixture, DestroyBannerAdDoesNothingOnceTheSwitchIsOff) {
    AdsManager& m = Place();
    m.ShowBannerAd(AdSize::Banner(), AdPosition::Top);
    world.Frame();
    m.slot(AdPlacement::Banner).on = false;
    m.DestroyBannerAd();
    world.Frame();
    EXPECT_EQ(net->visibleBanners().size(), 1u);
    EXPECT_FALSE(world.log().Contains("Destroying banner ad."));
}

// Unlike the full-screen formats, a banner retries without being asked again. The first request
// uses b0, four reloads follow with b1, b2, b3 and b0, and then the bound stops them. Each new
// banner keeps the position first asked for, the bottom.
TEST_F(AdsFixture, AFailedBannerIsMadeAgainWithTheNextIdUntilTheBound) {
    net->SetAnswer(Format::Banner, Answer::NoFill);
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::Banner).ids = Ids("b"); });
    m.ShowBannerAd(AdSize::Banner(), AdPosition::Bottom);
    world.Step(10.0);
    EXPECT_EQ(net->loadedUnits(Format::Banner), (std::vector<std::string>{"b0", "b1", "b2", "b3", "b0"}));
    EXPECT_EQ(world.log().Count("Max retry attempts reached. Returning."), 1u);
    for (const auto& b : net->bannerLoads()) EXPECT_EQ(b.position, AdPosition::Bottom);
    world.Step(10.0);
    EXPECT_EQ(net->loadCount(Format::Banner), 5u) << "the retries stay stopped";

    // A screen that replaces the banner meanwhile is not undone by a pending reload.
    net->SetAnswer(Format::Banner, Answer::NoFill);
    // The banner at the top fails and leaves a reload waiting. It is then destroyed and replaced
    // by one in the centre. After 2 s the centre banner must be the only one visible, which shows
    // that the old reload did not put its own banner back.
    m.DestroyBannerAd();
    m.ShowBannerAd(AdSize::Banner(), AdPosition::Top);
    world.Frame();
    net->SetAnswer(Format::Banner, Answer::Fill);
    m.DestroyBannerAd();
    m.ShowBannerAd(AdSize::Custom(270, 150), AdPosition::Center);
    world.Step(2.0);
    ASSERT_EQ(net->visibleBanners().size(), 1u);
    EXPECT_EQ(net->visibleBanners()[0].position, AdPosition::Center);
}

// The view exists from start-up, at the bottom right, but requests its ad only on the first show.
// Its rectangle proves the place: 540 - 300 = 240 across and 960 - 250 = 710 down, although the
// show asked for the top.
TEST_F(AdsFixture, BigBannerIsMadeAtStartUpAndShownOnlyWhenAskedFor) {
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::BigBanner).ids = Ids("big"); });
    ASSERT_TRUE(m.slot(AdPlacement::BigBanner).view);
    EXPECT_EQ(m.slot(AdPlacement::BigBanner).view->position(), AdPosition::BottomRight);
    EXPECT_EQ(net->loadCount(Format::Banner), 0u) << "no ad is requested for it yet";
    m.ShowBIGbanner_Medium(AdPosition::Top);
    world.Frame();
    ASSERT_EQ(net->visibleBanners().size(), 1u);
    EXPECT_EQ(net->visibleBanners()[0].rect, (AdRect{240, 710, 300, 250}))
        << "the existing view keeps its place";

    // The player followed the banner's ad and came back: a fresh view replaces the old one.
    m.slot(AdPlacement::BigBanner).view->OnAdFullScreenContentClosed.Invoke();
    world.Frame();
    EXPECT_TRUE(net->visibleBanners().empty()) << "the replaced view does not linger on screen";
    // Hiding does more than conceal the banner: the slot's view is empty afterwards.
    m.HideBIGbanner_Medium();
    EXPECT_FALSE(m.slot(AdPlacement::BigBanner).view);
}

// ---- start-up, app-open ads and the window after a full-screen ad ----

TEST_F(AdsFixture, AppOpenAdIsShownFiveSecondsOfGameTimeAfterStartUp) {
    AdsManager& m = Place();
    EXPECT_EQ(net->loadedUnits(Format::AppOpen).size(), 1u);
    Time::SetTimeScale(0.f);
    world.Step(10.0);
    EXPECT_TRUE(net->shows().empty()) << "the wait stands still at time scale 0";
    // The scale is set through a static call and not on this world, so it goes back to 1 before
    // the wait is measured further.
    Time::SetTimeScale(1.f);
    world.Step(4.8);
    EXPECT_TRUE(net->shows().empty());
    world.Step(0.3);
    ASSERT_EQ(net->shows(), std::vector<AdFormat>{AdFormat::AppOpen});
    world.Frame();
    EXPECT_TRUE(world.engine().applicationPaused());
    net->SetAnswer(Format::AppOpen, Answer::Hold);  // keeps the next one from being ready at once
    net->Close();
    world.Frames(2);
    EXPECT_FALSE(m.slot(AdPlacement::AppOpen).ad);
    EXPECT_EQ(m.slot(AdPlacement::AppOpen).index, 0);
    EXPECT_EQ(net->loadedUnits(Format::AppOpen).size(), 2u) << "the next app-open ad is loaded";
    EXPECT_EQ(net->loads().back().orientation, ScreenOrientation::PortraitUpsideDown);
}

// Up 3 s and away 18 s makes 21 s since the show but only 18 since the close, so no attempt shows
// that the close restarts the window. Up 25 s and away 5 s covers an ad that outlasts the 20 s.
// Away 25 s passes the window in each case that uses it, and an attempt follows.
TEST_F(AdsFixture, ReturnToTheForegroundShowsAnAppOpenAdUnlessAFullScreenAdWasJustShown) {
    // The window runs 20 s from the show, is held while the ad is up, and runs 20 s again from
    // the close of every full-screen format: an ad up longer than the window (a long rewarded
    // video) is no exception.
    struct Case {
        AdFormat shown;
        double up;
        double awayAfterClose;
        bool attempted;
    } cases[] = {
        {AdFormat::Interstitial, 3.0, 18.0, false},  {AdFormat::Interstitial, 3.0, 25.0, true},
        {AdFormat::Rewarded, 3.0, 5.0, false},       {AdFormat::Rewarded, 3.0, 18.0, false},
        {AdFormat::Rewarded, 3.0, 25.0, true},       {AdFormat::Rewarded, 25.0, 5.0, false},
        {AdFormat::Interstitial, 40.0, 18.0, false}, {AdFormat::Rewarded, 25.0, 25.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdFormats::Of(c.shown).name) + " up " + std::to_string(c.up) + " s, then " +
                     std::to_string(c.awayAfterClose) + " s");
        TestWorld w;
        auto& n = w.engine().AddService(std::make_unique<ScriptedAdNetwork>(w.engine()));
        // With no app-open ad to show, attempts are counted by the log line, and none can cover
        // the ad under test.
        n.SetAnswer(Format::AppOpen, Answer::NoFill);
        AdsManager* m = nullptr;
        w.Load([&](Scene& s) {
            m = &s.CreateObject("AdsManager").AddComponent<AdsManager>();
            AllOn(*m);
        });
        // Six seconds pass the attempt made at 5 s, so the count read further down starts from 1
        // and any rise comes from the resume.
        w.Step(6.0);  // past the start-up attempt
        if (c.shown == AdFormat::Interstitial)
            m->ShowInterAd();
        else
            m->ShowRewardedAd();
        w.Step(c.up);
        ASSERT_TRUE(n.adOnScreen());
        n.Close();
        w.Frames(2);
        const size_t before = w.log().Count("in Appopen in start of show : ");
        EXPECT_EQ(before, 1u) << "the return from the ad itself shows nothing";
        w.Step(c.awayAfterClose);
        w.engine().SetApplicationPaused(true);
        w.Frame();
        w.engine().SetApplicationPaused(false);
        w.Frames(3);
        // The resume does not act at once but 0.1 s later. Three frames are too short for that;
        // the step after them is enough.
        EXPECT_EQ(w.log().Count("in Appopen in start of show : "), before) << "not before 0.1 s";
        w.Step(0.1);
        EXPECT_EQ(w.log().Count("in Appopen in start of show : "), before + (c.attempted ? 1 : 0));
    }
}

// The interstitial's close starts the 20 s window, and the failed rewarded show starts a 1 s
// reload wait. Thirty seconds at scale 0 would outlast both if they ran on real time. Back at
// scale 1, 1.2 s are enough for the reload but not for the window, so the resume leaves no line.
TEST_F(AdsFixture, WindowAndRetryWaitsStandStillAtTimeScaleZero) {
    net->SetAnswer(Format::AppOpen, Answer::NoFill);
    net->SetAnswer(Format::Rewarded, Answer::NoFill);
    // With app-open off there is no start-up call either, and a resume outside the window would
    // still write its first line, so a missing line can be put down to the window.
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::AppOpen).on = false; });
    net->SetAnswer(Format::Interstitial, Answer::Fill);
    m.ShowInterAd();
    world.Frame();
    net->Close();
    world.Frames(2);
    m.ShowRewardedAd();  // not ready: a reload is scheduled 1 s of game time later
    const size_t rewardedLoads = net->loadCount(Format::Rewarded);
    Time::SetTimeScale(0.f);
    world.Step(30.0);
    EXPECT_EQ(net->loadCount(Format::Rewarded), rewardedLoads);
    Time::SetTimeScale(1.f);
    world.engine().SetApplicationPaused(true);
    world.Frame();
    world.engine().SetApplicationPaused(false);
    world.Step(1.2);
    EXPECT_EQ(net->loadCount(Format::Rewarded), rewardedLoads + 1);
    EXPECT_FALSE(world.log().Contains("in Appopen in start of show : ")) << "the window has not run out";
}

// One second is longer than the 0.1 s resume delay and shorter than the 5 s start-up wait, so a
// line found here could only come from the resume.
TEST_F(AdsFixture, FirstResumeOfARunNeverShowsAnAppOpenAd) {
    AdsManager& m = Place();
    m.OnApplicationPause(false);  // as sent when the application comes up
    world.Step(1.0);
    EXPECT_FALSE(world.log().Contains("in Appopen in start of show : "));
}

// The switch is read between the first log line and the second, so the resume leaves a trace but
// goes no further, and no app-open ad is ever requested. Six seconds cover both the resume delay
// and the start-up time.
TEST_F(AdsFixture, AppOpenSwitchedOffStopsAfterTheFirstLine) {
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::AppOpen).on = false; });
    world.engine().SetApplicationPaused(true);
    world.Frame();
    world.engine().SetApplicationPaused(false);
    world.Step(6.0);
    EXPECT_EQ(world.log().Count("in Appopen in start of show : "), 1u)
        << "only the resume's call; no start-up call";
    EXPECT_FALSE(world.log().Contains("in Showing app 0pen : "));
    EXPECT_TRUE(net->loadedUnits(Format::AppOpen).empty());
    (void)m;
}

// The start has to be held back before Place, whose frames let the manager ask for it. The manager
// does ask, but since the SDK never comes up there are no loads and no shows. Ten seconds take in
// the start-up app-open attempt, which must also end in its not ready line.
TEST_F(AdsFixture, WithoutAStartedSdkEveryShowTakesItsNotReadyBranch) {
    net->autoStart = false;
    AdsManager& m = Place();
    m.ShowInterAd();
    m.ShowRewardedAd();
    m.ShowBannerAd(AdSize::Banner(), AdPosition::Top);
    world.Step(10.0);
    EXPECT_TRUE(net->startRequested());
    EXPECT_TRUE(net->loads().empty());
    EXPECT_TRUE(net->shows().empty());
    EXPECT_TRUE(world.log().Contains("App open ad is not ready yet."));
    EXPECT_TRUE(world.log().Contains("In else Reward"));
}

// ---- lifetime ----

TEST_F(AdsFixture, SceneLoadKeepsTheBannerThePendingRewardAndTheManagersState) {
    AdsManager& m = Place([](AdsManager& a) { a.slot(AdPlacement::Interstitial).ids = Ids("i"); });
    world.engine().scenes().Register(1, "Level", [](Scene& s) { s.CreateObject("Level"); });
    m.ShowBannerAd(AdSize::Banner(), AdPosition::Top);
    int paidToTheSavedState = 0;  // a listener that outlives the screen, as a payment to the store does
    m.rewardEvent = Event<>();
    m.rewardEvent.AddListener(*screenA, &Payer::UserReward);
    m.rewardEvent.AddListener([&] { ++paidToTheSavedState; });
    m.ShowRewardedAd();
    world.Frame();
    const int interIndexBefore = m.slot(AdPlacement::Interstitial).index;

    world.engine().scenes().LoadScene(1);
    world.Frame();
    ASSERT_FALSE(screenA) << "the screen went with its scene";
    ASSERT_TRUE(ads);
    EXPECT_EQ(AdsManager::Instance.Get(), ads.Get());
    EXPECT_EQ(net->visibleBanners().size(), 1u);
    EXPECT_TRUE(ads->slot(AdPlacement::Rewarded).showing);
    EXPECT_EQ(ads->slot(AdPlacement::Interstitial).index, interIndexBefore);

    net->EarnReward();
    world.Frames(2);
    EXPECT_EQ(paidToTheSavedState, 1) << "the reward reported after the load still arrives";
    EXPECT_TRUE(world.log().Contains("In get Reward fun"));
}

// Scene 0 creates a manager each time it loads, so the second load meets the one that survived the
// first. The newcomer has to give way: the instance stays the same, one manager is found, and the
// number of loads does not change. Stepping 6 s passes the 5 s start-up wait, where a second
// running manager could ask for another app-open ad.
TEST_F(AdsFixture, ASecondManagerStepsAsideAndStartsNothing) {
    world.engine().scenes().Register(
        0, "Menu", [](Scene& s) { AllOn(s.CreateObject("AdsManager").AddComponent<AdsManager>()); });
    world.engine().scenes().LoadSceneNow(0);
    world.Frames(3);
    Ref<AdsManager> first = AdsManager::Instance;
    const size_t loads = net->loads().size();
    world.engine().scenes().LoadScene(0);
    world.Frames(3);
    EXPECT_EQ(AdsManager::Instance.Get(), first.Get());
    EXPECT_EQ(world.engine().scenes().FindObjectsOfType<AdsManager>(true).size(), 1u);
    EXPECT_EQ(net->loads().size(), loads) << "the copy did not start the SDK again";
    world.Step(6.0);
    EXPECT_EQ(net->shows().size(), 1u) << "one app-open ad at 5 s, not two";
}

}  // namespace
