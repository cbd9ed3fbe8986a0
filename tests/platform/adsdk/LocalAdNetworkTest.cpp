/*
 * Drives LocalAdNetwork through headless worlds and checks how its settings are parsed, when loads
 * answer, and what a full-screen ad or banner does from showing to closing. NetworkFixture holds
 * one world, one network and one trace; PauseProbe and the ad listeners write to that same trace,
 * so a test can compare the order of ad events with the game's pauses. The usual path is to adjust
 * a Quick() config, hand it to Make, Load an ad, Watch it, clear the trace, Show it and step the
 * world. Cases that need their own start delay, seed or failure share build a separate TestWorld
 * instead. Expected positions assume a 540 by 960 screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/LocalAdNetwork.h"
#include "platform/app/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Records what the game would see: pauses and the ad events, in order.
class PauseProbe : public Behaviour {
public:
    // Borrowed from the fixture and used without a null check, so it has to be set before the
    // first pause reaches the probe; Make does that while the scene is built.
    std::vector<std::string>* trace = nullptr;
    void OnApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
};

struct NetworkFixture : ::testing::Test {
    TestWorld world;
    std::vector<std::string> trace;
    LocalAdNetwork* net = nullptr;

    // The config has to be complete before this call, which is why tests change their copy of
    // Quick() first. The probe is in the scene before the network starts, and the start itself
    // adds "initialized" to the trace, one reason tests clear the trace before showing an ad.
    void Make(LocalAdNetworkConfig config, uint64_t seed = 1) {
        // The engine owns the network as a service; net is a plain pointer that is valid while the
        // world lives.
        net = &world.engine().AddService(std::make_unique<LocalAdNetwork>(world.engine(), config, seed));
        world.Load([&](Scene& s) { s.CreateObject("Probe").AddComponent<PauseProbe>().trace = &trace; });
        net->Initialize([this](const InitializationStatus&) { trace.push_back("initialized"); });
    }

    // Loads a full-screen ad and waits for the answer.
    std::shared_ptr<FullScreenAd> Load(AdFormat kind, std::optional<AdError>* errorOut = nullptr) {
        // Stays null both when the network answers with an error and when it doesn't answer at
        // all; the answered flag tells the two apart.
        std::shared_ptr<FullScreenAd> got;
        bool answered = false;
        auto cb = [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            got = std::move(ad);
            answered = true;
            if (errorOut) *errorOut = error;
        };
        // Each format has its own load call but all take the same callback shape. A format with no
        // branch here, such as a banner, would start no load and fail the check below after 600
        // frames.
        if (kind == AdFormat::Interstitial) net->LoadInterstitialAd("unit", AdRequest{}, cb);
        if (kind == AdFormat::Rewarded) net->LoadRewardedAd("unit", AdRequest{}, cb);
        if (kind == AdFormat::AppOpen)
            net->LoadAppOpenAd("unit", ScreenOrientation::Portrait, AdRequest{}, cb);
        // Frames have to run for the answer to arrive, since it is never given inside the load
        // call. The cap of 600 turns a lost answer into a failed check rather than an endless
        // loop.
        for (int i = 0; i < 600 && !answered; ++i) world.Frame();
        // EXPECT rather than ASSERT, because a gtest ASSERT needs a function that returns void and
        // this one returns the ad.
        EXPECT_TRUE(answered);
        return got;
    }

    // Call it before Show, or the opening is missed. The listeners write to the trace the probe
    // uses, which is what lets a test tell "resume, closed" from "closed, resume".
    void Watch(FullScreenAd& ad) {
        ad.OnAdClicked.AddListener([this] { trace.push_back("clicked"); });
        ad.OnAdFullScreenContentOpened.AddListener([this] { trace.push_back("opened"); });
        ad.OnAdFullScreenContentClosed.AddListener([this] { trace.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.AddListener([this](const AdError& e) { trace.push_back("failed"); });
    }
};

// Starts at once, answers after half a second and closes ads by itself; the other settings keep
// their defaults. Tests that count seconds rely on these values, so changing the latency shifts
// steps such as 0.45 and 0.6.
LocalAdNetworkConfig Quick() {
    LocalAdNetworkConfig c;
    c.initDelay = 0.0;
    c.latency = 0.5;
    c.autoClose = true;
    return c;
}

// An expected error is matched as a part of the message: a bare "fill" asks just that the key is
// named, while the longer entries also pin the wording of the range.
TEST(LocalAdNetworkConfig, OptionsAreAppliedOrRejectedNamingTheBadKey) {
    struct Case {
        std::string text;
        std::string error;  // empty: accepted
    } cases[] = {
        {"", ""},
        {"fill=0,latency=1.5,init=never,showfail=0.25,interstitial=2,rewarded=4,appopen=1,autoclose=true",
         ""},
        {"fill=1.5", "fill must be a number from 0 to 1, got '1.5'"},
        {"fill=lots", "fill"},
        {"latency=-1", "latency"},
        {"interstitial=0", "interstitial must be a number of seconds above 0"},
        {"init=soon", "init"},
        {"autoclose=maybe", "autoclose"},
        {"fil=0.5", "unknown key 'fil'"},
        {"fill", "expected key=value, got 'fill'"},
        {"fill=0.5,=3", "expected key=value"},
    };
    for (const Case& c : cases) {
        // A new config for each case, so an accepted row can't alter the starting values of the
        // next one.
        LocalAdNetworkConfig config;
        const LocalAdNetworkConfig before = config;
        std::string error;
        const bool ok = config.ApplyOptions(c.text, error);
        EXPECT_EQ(ok, c.error.empty()) << c.text << ": " << error;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
            // Options are taken all together or not at all. In "fill=0.5,=3" the first pair is
            // valid, yet the bad second pair must keep 0.5 from being stored.
            EXPECT_EQ(config.fill, before.fill) << "a rejected option changes nothing: " << c.text;
        }
    }
    LocalAdNetworkConfig config;
    std::string error;
    ASSERT_TRUE(config.ApplyOptions("fill=0.3,init=never,autoclose=1", error));
    EXPECT_DOUBLE_EQ(config.fill, 0.3);
    // "never" is held as an empty optional, not as some very long delay, so code reading initDelay
    // has to handle the missing value.
    EXPECT_FALSE(config.initDelay.has_value());
    EXPECT_TRUE(config.autoClose);
}

// The content file route shares its keys and ranges with the command line but puts the section's
// path in front: a showfail of 3 gives "ads.network.showfail: " followed by the range sentence.
TEST(LocalAdNetworkConfig, ContentSectionNamesTheBadKeyWithItsPlace) {
    LocalAdNetworkConfig config;
    std::string error;
    ASSERT_TRUE(config.ApplyJson(
        nlohmann::json::parse(R"({"fill": 0.5, "init": "never", "autoclose": false})"), "ads.network", error))
        << error;
    EXPECT_DOUBLE_EQ(config.fill, 0.5);
    EXPECT_FALSE(config.initDelay.has_value());

    EXPECT_FALSE(config.ApplyJson(nlohmann::json::parse(R"({"latency": [1]})"), "ads.network", error));
    EXPECT_NE(error.find("ads.network.latency"), std::string::npos) << error;
    EXPECT_FALSE(config.ApplyJson(nlohmann::json::parse(R"({"showfail": 3})"), "ads.network", error));
    EXPECT_NE(error.find("ads.network.showfail: showfail must be a number from 0 to 1"), std::string::npos)
        << error;
    // A section that is valid JSON but not an object is refused too. The fill of 0.5 from the
    // first section must survive this and the two refusals before it.
    EXPECT_FALSE(config.ApplyJson(nlohmann::json::parse("[]"), "ads.network", error));
    EXPECT_DOUBLE_EQ(config.fill, 0.5) << "failed sections leave the config as it was";
}

TEST(LocalAdNetworkConfig, EachFormatsTimeIsReadByItsKeyAndByItsOlderSpelling) {
    // Stored content files and launch scripts written before the keys were unified say
    // "appopen"; both spellings set the same time, from the command line and from the content.
    struct Case {
        const char* key;
        AdFormat format;
    } cases[] = {
        {"interstitial", AdFormat::Interstitial},
        {"rewarded", AdFormat::Rewarded},
        {"appOpen", AdFormat::AppOpen},
        {"appopen", AdFormat::AppOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LocalAdNetworkConfig options;
        std::string error;
        ASSERT_TRUE(options.ApplyOptions(std::string(c.key) + "=7.5", error)) << error;
        EXPECT_DOUBLE_EQ(options.shown(c.format), 7.5);
        LocalAdNetworkConfig content;
        ASSERT_TRUE(content.ApplyJson(nlohmann::json{{c.key, 7.5}}, "ads.network", error)) << error;
        // Compares the whole table of times, so a spelling that set the wrong format's time, or a
        // second one besides its own, would show up here.
        EXPECT_EQ(content.shownSeconds, options.shownSeconds);
        EXPECT_FALSE(options.ApplyOptions(std::string(c.key) + "=0", error));
        // The message repeats the key as it was typed: "appopen=0" is reported as appopen, not
        // under the newer spelling. Zero itself is out of range, since the time must be above 0.
        EXPECT_EQ(error, std::string(c.key) + " must be a number of seconds above 0 (at most 3600), got '0'");
    }
    // Banners have no time on screen, and no key stands for them (not even an empty one).
    LocalAdNetworkConfig config;
    std::string error;
    for (const char* key : {"banner", "AppOpen", ""}) {
        // "AppOpen" differs from an accepted key by one capital, so the lookup must not ignore
        // case.
        EXPECT_FALSE(config.ApplyJson(nlohmann::json{{key, 1}}, "ads.network", error)) << key;
        EXPECT_NE(error.find("unknown key"), std::string::npos) << error;
    }
    // Every full-screen format's key, as spelt now, between the network's own keys.
    const std::string keys = LocalAdNetworkConfig::Keys();
    // rfind with position 0 can match just at the start, which makes this a prefix test. It fixes
    // the order in which the keys are listed.
    EXPECT_EQ(keys.rfind("fill, latency, init, showfail, interstitial, rewarded, appOpen", 0), 0u) << keys;
    EXPECT_TRUE(keys.ends_with(", autoclose")) << keys;
    // The older spelling is still accepted but isn't advertised in the list.
    EXPECT_EQ(keys.find("appopen"), std::string::npos) << keys;
    // The three refused keys must have left the times at their defaults.
    EXPECT_EQ(config.shownSeconds, LocalAdNetworkConfig().shownSeconds);
}

TEST_F(NetworkFixture, LoadsAnswerOnTheMainLoopAfterTheLatency) {
    Make(Quick());
    bool answered = false;
    double answeredAt = -1;
    net->LoadInterstitialAd("unit", AdRequest{},
                            [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                                answered = true;
                                answeredAt = world.engine().time().realtimeSinceStartup;
                                EXPECT_TRUE(ad);
                                EXPECT_FALSE(e);
                                EXPECT_EQ(ad->kind(), AdFormat::Interstitial);
                                EXPECT_TRUE(ad->CanShowAd());
                                EXPECT_NE(ad->responseInfo().find("unit"), std::string::npos);
                            });
    EXPECT_FALSE(answered) << "never inside the call";
    world.Step(0.45);
    EXPECT_FALSE(answered);
    world.Step(0.1);
    ASSERT_TRUE(answered);
    // An answer can land on a frame boundary just past its due time, so one and a half frames of a
    // sixtieth of a second, 0.025 s, are allowed.
    EXPECT_NEAR(answeredAt, 0.5, 1.5 / 60);
}

// A fill of 0 makes each load fail, which shows the error path without depending on a draw. The
// second half uses a fill of 0.5, where the seed decides the outcome.
TEST_F(NetworkFixture, NoFillAnswersAnErrorAndEqualSeedsDrawTheSameFills) {
    LocalAdNetworkConfig c = Quick();
    c.fill = 0.0;
    Make(c);
    std::optional<AdError> error;
    EXPECT_FALSE(Load(AdFormat::Rewarded, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "No fill.");

    // Plays one seed in a world of its own and returns its 32 answers as text, '1' for an ad and
    // '0' for none. Zero latency lets three frames deliver them all.
    auto draws = [](uint64_t seed) {
        TestWorld w;
        LocalAdNetworkConfig half = Quick();
        half.fill = 0.5;
        half.latency = 0.0;
        auto& n = w.engine().AddService(std::make_unique<LocalAdNetwork>(w.engine(), half, seed));
        n.Initialize({});
        std::string fills;
        for (int i = 0; i < 32; ++i)
            n.LoadInterstitialAd(
                "u", AdRequest{},
                [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { fills += ad ? '1' : '0'; });
        w.Frames(3);
        return fills;
    };
    // Guards the comparisons below: without it, two runs that answered nothing would count as
    // equal.
    EXPECT_EQ(draws(42).size(), 32u);
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

// Start delay and latency add up. With a delay of 1.0 s and a latency of 0.5 s the ad is due at
// 1.5 s, so it is still missing at 1.2 s and present after the further 10 s. With no delay value
// the network never starts, and neither load gets an answer.
TEST_F(NetworkFixture, RequestsBeforeStartWaitForItAndNeverStartingAnswersNothing) {
    struct Case {
        std::optional<double> initDelay;
        bool answered;
    } cases[] = {{1.0, true}, {std::nullopt, false}};
    for (const Case& c : cases) {
        TestWorld w;
        LocalAdNetworkConfig config = Quick();
        config.initDelay = c.initDelay;
        auto& n = w.engine().AddService(std::make_unique<LocalAdNetwork>(w.engine(), config, 1));
        bool started = false, loaded = false, bannerLoaded = false;
        n.Initialize([&](const InitializationStatus&) { started = true; });
        n.LoadAppOpenAd(
            "u", ScreenOrientation::Portrait, AdRequest{},
            [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { loaded = ad != nullptr; });
        auto banner = n.CreateBannerView("b", AdSize::Banner(), AdPosition::Top);
        banner->OnBannerAdLoaded.AddListener([&] { bannerLoaded = true; });
        banner->LoadAd(AdRequest{});
        w.Step(1.2);
        EXPECT_FALSE(loaded) << "the load waits for the start, then takes its latency";
        w.Step(10.0);
        EXPECT_EQ(started, c.answered);
        EXPECT_EQ(loaded, c.answered);
        EXPECT_EQ(bannerLoaded, c.answered);
        // The banner appears as soon as its ad is loaded; no separate show call is made.
        EXPECT_EQ(n.visibleBanners().size(), c.answered ? 1u : 0u);
    }
}

TEST_F(NetworkFixture, FullScreenAdPausesTheGameAndClosesItselfAfterItsTime) {
    LocalAdNetworkConfig c = Quick();
    // shown() gives access to the stored time, so this assignment changes the config itself and
    // has to come before Make.
    c.shown(AdFormat::Interstitial) = 2.0;
    Make(c);
    auto ad = Load(AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    Watch(*ad);
    // Drops the "initialized" entry, so the comparisons below start with the show.
    trace.clear();
    ad->Show();
    EXPECT_TRUE(trace.empty()) << "events come on the next frame";
    world.Frame();
    // The ad reports that it opened before the game is told to pause.
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "pause"}));
    EXPECT_FALSE(ad->CanShowAd()) << "an ad is shown once";
    auto screen = net->fullScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->kind, AdFormat::Interstitial);
    EXPECT_NEAR(screen->timeLeft, 2.0, 0.05);
    // An interstitial can be closed from its first frame, unlike a rewarded ad, whose close
    // control waits for the full time.
    EXPECT_TRUE(screen->closeAvailable);

    world.Step(1.0);
    EXPECT_NEAR(net->fullScreen()->timeLeft, 1.0, 0.05);
    world.Step(1.1);
    // About 2.1 s have passed against a time of 2.0, so the ad has closed itself. The game is
    // resumed first, which means a "closed" listener runs when the pause is already over.
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "pause", "resume", "closed"}));
    EXPECT_FALSE(net->fullScreen());
    EXPECT_FALSE(world.engine().applicationPaused());
}

// The time is 3 s: at 2.9 s the ad refuses to close, and at 3.1 s the reward is earned and closing
// is allowed. Even with automatic closing on, it then stays up for the end card, so the reward is
// reported well before "resume" and "closed".
TEST_F(NetworkFixture, RewardedAdReportsItsRewardOnceWatchedThenCloses) {
    LocalAdNetworkConfig c = Quick();
    c.shown(AdFormat::Rewarded) = 3.0;
    Make(c);
    auto ad = Load(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    Watch(*ad);
    trace.clear();
    ad->Show([&](const Reward&) { trace.push_back("reward"); });
    world.Step(2.9);
    EXPECT_FALSE(net->fullScreen()->closeAvailable) << "watched to the end before it can be closed";
    // The refused press must have no effect on the ad, which goes on to earn its reward below.
    EXPECT_FALSE(net->PressClose());
    world.Step(0.2);
    EXPECT_TRUE(net->fullScreen()->rewardEarned);
    EXPECT_TRUE(net->fullScreen()->closeAvailable);
    world.Step(LocalAdNetwork::kRewardedEndCard + 0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "pause", "reward", "resume", "closed"}));
}

TEST_F(NetworkFixture, FailedShowsOpenNothingAndDoNotPause) {
    struct Case {
        const char* name;
        double showFailure;
        bool showTwice;        // the same ad again after it has been shown
        bool anotherOnScreen;  // a second ad while the first is up
    } cases[] = {
        {"the configured share fails", 1.0, false, false},
        {"an ad is shown once", 0.0, true, false},
        {"one full-screen ad at a time", 0.0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        LocalAdNetworkConfig config = Quick();
        config.showFailure = c.showFailure;
        config.latency = 0.0;
        auto& n = w.engine().AddService(std::make_unique<LocalAdNetwork>(w.engine(), config, 1));
        n.Initialize({});
        std::vector<std::shared_ptr<FullScreenAd>> ads;
        // Two ads are loaded in each case. The second is the one under test; the first serves just
        // to occupy the screen in the last case.
        for (int i = 0; i < 2; ++i)
            n.LoadInterstitialAd(
                "u", AdRequest{},
                [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { ads.push_back(ad); });
        w.Frames(2);
        ASSERT_EQ(ads.size(), 2u);
        std::string last;
        // One string takes either outcome, so afterwards it holds a failure message, "opened", or
        // nothing if no event came.
        ads[1]->OnAdFullScreenContentFailed.AddListener([&](const AdError& e) { last = e.message; });
        ads[1]->OnAdFullScreenContentOpened.AddListener([&] { last = "opened"; });
        if (c.showTwice) {
            ads[1]->Show();
            // Long enough for the first showing to end by itself. Clearing the string then removes
            // its "opened", which would otherwise be mistaken for the result of the second show.
            w.Step(6.0);
            last.clear();
        }
        if (c.anotherOnScreen) ads[0]->Show();
        w.Frame();
        // Compared with the earlier state and not with false: in the last case the first ad
        // already holds the game paused, and the failed show must not end that pause either.
        const bool pausedBefore = w.engine().applicationPaused();
        ads[1]->Show();
        w.Frame();
        EXPECT_NE(last, "opened");
        EXPECT_FALSE(last.empty()) << "the failure is reported";
        EXPECT_EQ(w.engine().applicationPaused(), pausedBefore);
    }
}

// The ad's time is 1 s and the world runs for 5, so what keeps it up is the missing automatic
// close. Presses then go to the creative, the call-to-action button and the close control in turn,
// and the trace shows which of them counts.
TEST_F(NetworkFixture, WithoutAutoCloseTheAdWaitsForThePlayersClose) {
    LocalAdNetworkConfig c = Quick();
    c.autoClose = false;
    c.shown(AdFormat::AppOpen) = 1.0;
    Make(c);
    auto ad = Load(AdFormat::AppOpen);
    ASSERT_TRUE(ad);
    Watch(*ad);
    trace.clear();
    ad->Show();
    world.Step(5.0);
    ASSERT_TRUE(net->fullScreen()) << "still up long after its time";
    // The centre of the 540 by 960 screen. The ad swallows the press, returning true, although
    // nothing is reported for it.
    EXPECT_TRUE(net->HandlePointer({270.f, 480.f})) << "the ad takes a press on its creative";
    world.Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "pause"})) << "a press off its button is no click";
    const AdRect cta = net->fullScreen()->callToActionRect;
    EXPECT_TRUE(net->HandlePointer({cta.x + cta.width / 2, cta.y + cta.height / 2}));
    world.Frame();
    // A click on the button is reported but doesn't close the ad.
    EXPECT_TRUE(net->fullScreen());
    const AdRect close = net->fullScreen()->closeRect;
    EXPECT_TRUE(net->HandlePointer({close.x + close.width / 2, close.y + close.height / 2}));
    world.Frame();
    EXPECT_FALSE(net->fullScreen());
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "pause", "clicked", "resume", "closed"}));
    // With no ad up the press is declined, which leaves it to whatever lies behind.
    EXPECT_FALSE(net->HandlePointer({270.f, 480.f})) << "nothing on screen takes the press";
}

// Whether the game behind the ad saw a key this frame.
class KeyProbe : public Behaviour {
public:
    // Never reset, so one key seen in any frame keeps it true. A single check at the end therefore
    // covers all the frames before it.
    bool sawKey = false;
    void Update() override {
        for (KeyCode k : {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::Tab})
            sawKey = sawKey || Input::GetKeyDown(k);
    }
};

// Each key is pressed three times: before the close control shows, once it shows, and one more
// time after that. Automatic closing is off, so a vanished ad can be put down to the key. Tab is
// the counterexample that leaves the ad up.
TEST_F(NetworkFixture, BackAndPressKeysCloseTheAdOnceItsCloseControlIsShownAndNoKeyReachesTheGame) {
    struct Case {
        KeyCode key;
        bool closes;
    } cases[] = {
        {KeyCode::Escape, true}, {KeyCode::Return, true}, {KeyCode::Space, true}, {KeyCode::Tab, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        TestWorld w;
        LocalAdNetworkConfig config = Quick();
        config.autoClose = false;
        config.shown(AdFormat::Rewarded) = 2.0;  // watched to its end before its close control shows
        auto& n = w.engine().AddService(std::make_unique<LocalAdNetwork>(w.engine(), config, 1));
        KeyProbe* probe = nullptr;
        w.Load([&](Scene& s) { probe = &s.CreateObject("Probe").AddComponent<KeyProbe>(); });
        n.Initialize({});
        std::shared_ptr<FullScreenAd> ad;
        n.LoadRewardedAd("unit", AdRequest{}, [&](std::shared_ptr<FullScreenAd> a, auto) { ad = a; });
        for (int i = 0; i < 120 && !ad; ++i) w.Frame();
        ASSERT_TRUE(ad);
        ad->Show([](const Reward&) {});
        w.Frames(2);
        ASSERT_TRUE(n.fullScreen());
        ASSERT_FALSE(n.fullScreen()->closeAvailable);
        w.engine().input().QueueKeyDown(c.key);
        w.Frames(2);
        // Two frames into a 2 s rewarded ad even Escape must do nothing.
        EXPECT_TRUE(n.fullScreen()) << "no close before its close control shows";
        w.Step(2.5);
        ASSERT_TRUE(n.fullScreen()->closeAvailable);
        w.engine().input().QueueKeyDown(c.key);
        w.Frames(2);
        EXPECT_EQ(!n.fullScreen(), c.closes);
        // Covers the first two presses, including the one that closed the ad: that key mustn't
        // also act on the game behind it.
        EXPECT_FALSE(probe->sawKey) << "the ad kept its keys";
        w.engine().input().QueueKeyDown(c.key);
        w.Frames(1);
        // For Tab the ad is still on screen, so the third press is kept from the game as well and
        // the flag stays false.
        EXPECT_EQ(probe->sawKey, c.closes) << "once it is gone, keys reach the game again";
    }
}

// The rectangles follow from the 540 by 960 screen. A 320 by 50 banner is centred at x = (540 -
// 320) / 2 = 110, and at the bottom y = 960 - 50 = 910. A 300 by 250 one at bottom right starts at
// 540 - 300 = 240 and 960 - 250 = 710.
TEST_F(NetworkFixture, BannersShowAtTheirAnchorUntilDestroyed) {
    struct Case {
        AdSize size;
        AdPosition position;
        AdRect rect;
    } cases[] = {
        {AdSize::Banner(), AdPosition::Top, {110, 0, 320, 50}},
        {AdSize::Banner(), AdPosition::Bottom, {110, 910, 320, 50}},
        {AdSize::MediumRectangle(), AdPosition::BottomRight, {240, 710, 300, 250}},
        {AdSize::MediumRectangle(), AdPosition::TopLeft, {0, 0, 300, 250}},
        {AdSize::Custom(270, 150), AdPosition::Center, {135, 405, 270, 150}},
        {AdSize::Custom(100, 60), AdPosition::TopRight, {440, 0, 100, 60}},
        {AdSize::Custom(100, 60), AdPosition::BottomLeft, {0, 900, 100, 60}},
        {AdSize::AnchoredAdaptivePortraitFullWidth(), AdPosition::Top, {0, 0, 540, 84}},
    };
    Make(Quick());
    world.Frame();
    for (const Case& c : cases) {
        auto view = net->CreateBannerView("b", c.size, c.position);
        int loadedEvents = 0;
        view->OnBannerAdLoaded.AddListener([&] { ++loadedEvents; });
        // Also shows that the view destroyed in the case before has left nothing on screen.
        EXPECT_TRUE(net->visibleBanners().empty()) << "nothing shows before an ad is loaded";
        view->LoadAd(AdRequest{});
        world.Step(0.6);
        ASSERT_EQ(net->visibleBanners().size(), 1u);
        EXPECT_EQ(net->visibleBanners()[0].rect, c.rect);
        EXPECT_EQ(loadedEvents, 1);
        // Leaves a second load pending when the view is destroyed. Its answer falls due during the
        // 0.6 s step and has to be dropped, so the count stays at 1.
        view->LoadAd(AdRequest{});
        view->Destroy();
        world.Step(0.6);
        EXPECT_TRUE(net->visibleBanners().empty());
        EXPECT_EQ(loadedEvents, 1) << "a destroyed view raises nothing more";
    }
}

// Ad and banner are shared handles declared outside the inner block, so they live on after the
// world and its network are gone. The ad must then say it can't be shown; the calls after that
// carry no expectation and need just to return.
TEST(LocalAdNetwork, HandlesOutliveTheirNetworkHarmlessly) {
    std::shared_ptr<FullScreenAd> ad;
    std::shared_ptr<BannerView> banner;
    {
        TestWorld w;
        LocalAdNetworkConfig config = Quick();
        config.latency = 0.0;
        auto& n = w.engine().AddService(std::make_unique<LocalAdNetwork>(w.engine(), config, 1));
        n.Initialize({});
        n.LoadRewardedAd("u", AdRequest{},
                         [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
        banner = n.CreateBannerView("b", AdSize::Banner(), AdPosition::Top);
        w.Frames(2);
        ASSERT_TRUE(ad);
    }
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show([](const Reward&) {});
    banner->LoadAd(AdRequest{});
    banner->Destroy();
}

}  // namespace

namespace {

// One network goes through all three answers, so a changed answer must reach the ads loaded after
// it. An unanswered consent counts as personalised here; just a clear no switches that off. The
// flag is checked on the loaded ad, on the ad shown and on the banner, along with the text of the
// response info.
TEST_F(NetworkFixture, AfterTheConsentNoEveryCreativeIsNonPersonalisedAndSaysSo) {
    struct Case {
        ConsentAnswer answer;
        bool personalised;
    } cases[] = {{ConsentAnswer::Unanswered, true}, {ConsentAnswer::Yes, true}, {ConsentAnswer::No, false}};
    Make(Quick());
    for (const Case& c : cases) {
        SCOPED_TRACE(ConsentAnswerName(c.answer));
        net->SetConsent(c.answer);
        EXPECT_EQ(net->consent(), c.answer);
        auto ad = Load(AdFormat::Interstitial);
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->personalised(), c.personalised);
        // Compares two truth values, so the words must be present after a no and absent otherwise.
        EXPECT_EQ(ad->responseInfo().find("non-personalised") != std::string::npos, !c.personalised)
            << ad->responseInfo();
        ad->Show();
        world.Frames(2);
        ASSERT_TRUE(net->fullScreen());
        EXPECT_EQ(net->fullScreen()->personalised, c.personalised) << "what the ad on screen shows";
        world.Step(5.0);  // it closes itself
        ASSERT_FALSE(net->fullScreen());

        auto banner = net->CreateBannerView("b", AdSize::Banner(), AdPosition::Top);
        banner->LoadAd(AdRequest{});
        world.Step(1.0);
        ASSERT_EQ(net->visibleBanners().size(), 1u);
        EXPECT_EQ(net->visibleBanners()[0].personalised, c.personalised);
        EXPECT_EQ(banner->responseInfo().find("non-personalised") != std::string::npos, !c.personalised);
        // Without this the next case would find two banners where it expects one.
        banner->Destroy();
    }
}

}  // namespace
