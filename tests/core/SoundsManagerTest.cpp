/*
 * Checks which audio sources each setting, cue and pause touches, and which it leaves alone. A
 * scene builder makes a SoundsManager with eight sources, a silent backend stands in for the sound
 * device, and the world's clock is stepped by hand so that positions can be compared with numbers.
 * The tests then follow the stored settings from one scene to the next, the cues on sources
 * already playing, and the hold while the application is paused. The last one drives that hold
 * through real ad shows.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "core/SoundsManager.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace {

// The six sources the game-sound setting governs.
constexpr std::array<Ref<AudioSource> SoundsManager::*, 6> kGameSources = {
    &SoundsManager::LevelComp, &SoundsManager::LevelFailed, &SoundsManager::GamePlay,
    &SoundsManager::MainMenu,  &SoundsManager::cheering,    &SoundsManager::ballthr,
};
// Neither this nor the zip's volume is 0 or 1, the two values the settings write, so a source the
// settings never touched can be told from one they did.
constexpr float kEditorVolume = 0.6f;
constexpr float kZipVolume = 0.45f;

// The samples are all zero, since only the length matters: it decides when a source reaches its
// end.
std::shared_ptr<const AudioClip> SilentClip(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0);
    return clip;
}

// A sound manager as a scene builder places it: eight sources with editor volumes and, unless
// left out, the four indicator objects, each shown at first.
void PlaceSoundManager(Scene& s, bool withIndicators = true) {
    SceneObject& root = s.CreateObject("Sounds");
    auto& sm = root.AddComponent<SoundsManager>();
    const auto source = [&](const char* name, float volume, bool loop) {
        auto& a = root.CreateChild(name).AddComponent<AudioSource>();
        // Looping music gets 4 seconds and a cue 2, longer than the tests let them play, so no
        // source ends or wraps round by itself before its position is checked.
        a.clip = SilentClip(loop ? 4.0 : 2.0);
        a.loop = loop;
        a.SetVolume(volume);
        return Ref<AudioSource>(a);
    };
    sm.buttonSound = source("Click", kEditorVolume, false);
    sm.MainMenu = source("Menu", kEditorVolume, true);
    sm.GamePlay = source("Game", kEditorVolume, true);
    sm.LevelComp = source("Win", kEditorVolume, false);
    sm.LevelFailed = source("Loss", kEditorVolume, false);
    sm.cheering = source("Cheer", kEditorVolume, false);
    sm.ballthr = source("Throw", kEditorVolume, false);
    sm.BagZip = source("Zip", kZipVolume, false);
    // Leaves the four references null, which the manager has to cope with.
    if (!withIndicators) return;
    sm.soundOff = Ref<SceneObject>(s.CreateObject("SoundOff"));
    sm.soundOnn = Ref<SceneObject>(s.CreateObject("SoundOn"));
    sm.soundClickOff = Ref<SceneObject>(s.CreateObject("ClickOff"));
    sm.soundClickOn = Ref<SceneObject>(s.CreateObject("ClickOn"));
}

class SoundsManagerTest : public ::testing::Test {
protected:
    // The backend has to be in the engine before a scene is loaded, as the manager applies its
    // settings to the sources when it is created.
    void SetUp() override { world.engine().AddService(std::make_unique<SilentAudioBackend>()); }

    // Each call loads a scene with a new manager and returns that one. A reference from an earlier
    // call belongs to the scene before and must not be used after the next Load.
    SoundsManager& Load(int index = 0) {
        world.Load([](Scene& s) { PlaceSoundManager(s); }, index);
        return *SoundsManager::instance;
    }
    // Looks the object up by name and uses the result unchecked, so it suits only scenes built
    // with the four indicators. Hidden objects have to be found as well.
    [[nodiscard]] bool Shown(const char* name) { return world.scene().Find(name)->activeSelf(); }

    TestWorld world;
};

// A stored 0 means on and 1 means off. With `Sound` at 1 and `ClickSound` unset, the six game
// sources go to 0, the button to 1, and only the `SoundOff` and `ClickOn` indicators stay visible.
TEST_F(SoundsManagerTest, TheStoredSettingsApplyWhenTheManagerIsCreated) {
    const struct {
        std::optional<int> sound, click;  // nullopt: never stored
        float gameVolume, clickVolume;
        bool soundOffShown, soundOnShown, clickOffShown, clickOnShown;
    } cases[] = {
        {std::nullopt, std::nullopt, 1.f, 1.f, false, true, false, true},  // a first start: both on
        {0, 0, 1.f, 1.f, false, true, false, true},
        {1, std::nullopt, 0.f, 1.f, true, false, false, true},  // sound off, the clicks still sound
        {1, 1, 0.f, 0.f, true, false, true, false},
        {0, 1, 1.f, 0.f, false, true, true, false},
        // Neither setting applies: the editor's volumes and indicators stay as they were.
        {2, -1, kEditorVolume, kEditorVolume, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Sound=" + (c.sound ? std::to_string(*c.sound) : "unset") +
                     " ClickSound=" + (c.click ? std::to_string(*c.click) : "unset"));
        // Clears what the row before left behind, so that an unset setting really is missing from
        // the store.
        Prefs::DeleteAll();
        if (c.sound) Prefs::SetInt("Sound", *c.sound);
        if (c.click) Prefs::SetInt("ClickSound", *c.click);
        SoundsManager& sm = Load();

        for (auto field : kGameSources) EXPECT_FLOAT_EQ((sm.*field)->volume(), c.gameVolume);
        EXPECT_FLOAT_EQ(sm.buttonSound->volume(), c.clickVolume);
        EXPECT_FLOAT_EQ(sm.BagZip->volume(), kZipVolume) << "the bag zip follows neither setting";
        EXPECT_EQ(Shown("SoundOff"), c.soundOffShown);
        EXPECT_EQ(Shown("SoundOn"), c.soundOnShown);
        EXPECT_EQ(Shown("ClickOff"), c.clickOffShown);
        EXPECT_EQ(Shown("ClickOn"), c.clickOnShown);
        // The fallback of -9 tells a missing key from a stored 0. For a row that never stored
        // `Sound`, 0 is expected, so the manager must have written it when it was created.
        EXPECT_EQ(Prefs::GetInt("Sound", -9), c.sound.value_or(0)) << "the stored value is kept";
    }
}

TEST_F(SoundsManagerTest, SoundOffCarriesIntoTheNextSceneAndSoundOnRestoresFullVolume) {
    Load(0).soundoff();
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);

    SoundsManager& next = Load(1);  // a new scene, a new manager that reads the setting again
    EXPECT_EQ(SoundsManager::instance.Get(), &next);
    for (auto field : kGameSources) EXPECT_EQ((next.*field)->volume(), 0.f);
    EXPECT_EQ(next.buttonSound->volume(), 1.f) << "the click has its own setting";
    EXPECT_TRUE(Shown("SoundOff"));
    EXPECT_FALSE(Shown("SoundOn"));

    // Turning sound on sets full volume and does not recall the volume from before, so an editor
    // level of 0.6 is lost after the first switch.
    next.soundOn();
    EXPECT_EQ(Prefs::GetInt("Sound"), 0);
    for (auto field : kGameSources)
        EXPECT_EQ((next.*field)->volume(), 1.f) << "not the editor's " << kEditorVolume;
    EXPECT_FALSE(Shown("SoundOff"));
    EXPECT_TRUE(Shown("SoundOn"));

    // The click setting moves the button source alone; the six game sources must keep the 1 they
    // were just given.
    next.soundclickoff();
    EXPECT_EQ(Prefs::GetInt("ClickSound"), 1);
    EXPECT_EQ(next.buttonSound->volume(), 0.f);
    for (auto field : kGameSources) EXPECT_EQ((next.*field)->volume(), 1.f);
    next.soundclickon();
    EXPECT_EQ(Prefs::GetInt("ClickSound"), 0);
    EXPECT_EQ(next.buttonSound->volume(), 1.f);
    EXPECT_FLOAT_EQ(next.BagZip->volume(), kZipVolume);
}

// Runs the setting at creation and then three of the four switches with null indicators: each must
// skip the missing objects and still reach the sources.
TEST_F(SoundsManagerTest, SettingsWithoutIndicatorObjectsStillSetTheVolumes) {
    Prefs::SetInt("Sound", 1);
    world.Load([](Scene& s) { PlaceSoundManager(s, false); });
    SoundsManager& sm = *SoundsManager::instance;
    EXPECT_EQ(sm.MainMenu->volume(), 0.f) << "applied at creation";
    sm.soundOn();
    EXPECT_EQ(sm.MainMenu->volume(), 1.f);
    sm.soundoff();
    sm.soundclickoff();
    EXPECT_EQ(sm.MainMenu->volume(), 0.f);
    EXPECT_EQ(sm.buttonSound->volume(), 0.f);
}

// What each cue does to every source that is already playing.
TEST_F(SoundsManagerTest, CuesPlayPauseAndStopTheirSources) {
    // Paused and Stopped both fall silent, but a paused source keeps its position and can be
    // resumed, while a stopped one goes back to 0. Restarted differs from Playing by a second play
    // count and a position of 0.
    enum State { Playing, Restarted, Paused, Stopped };
    using Cue = void (SoundsManager::*)();
    const std::array<Ref<AudioSource> SoundsManager::*, 7> fields = {
        &SoundsManager::buttonSound, &SoundsManager::MainMenu,    &SoundsManager::GamePlay,
        &SoundsManager::LevelComp,   &SoundsManager::LevelFailed, &SoundsManager::cheering,
        &SoundsManager::ballthr,
    };
    const struct {
        const char* name;
        Cue cue;
        std::array<State, 7> expected;  // in the order of `fields`
    } cases[] = {
        {"ButtonClick",
         &SoundsManager::ButtonClick,
         {Restarted, Playing, Playing, Playing, Playing, Playing, Playing}},
        {"MainMenuSounds",
         &SoundsManager::MainMenuSounds,
         {Playing, Restarted, Paused, Playing, Playing, Playing, Playing}},
        {"GamePlaySounds",
         &SoundsManager::GamePlaySounds,
         {Playing, Paused, Restarted, Playing, Playing, Playing, Playing}},
        {"LevenWin",
         &SoundsManager::LevenWin,
         {Playing, Stopped, Stopped, Restarted, Stopped, Playing, Playing}},
        {"GameOver",
         &SoundsManager::GameOver,
         {Playing, Paused, Paused, Paused, Restarted, Playing, Playing}},
        {"cheer", &SoundsManager::cheer, {Playing, Playing, Playing, Playing, Playing, Restarted, Playing}},
        {"ballthrow",
         &SoundsManager::ballthrow,
         {Playing, Playing, Playing, Playing, Playing, Playing, Restarted}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager per cue, so that play counts start from nothing and no cue sees the
        // effects of another.
        SoundsManager& sm = Load();
        world.Frame();
        // Everything plays for half a second first. Only then do the outcomes differ: an untouched
        // source has one play, a restarted one two, and a paused one sits near 0.5.
        for (auto field : fields) (sm.*field)->Play();
        world.Step(0.5);
        (sm.*c.cue)();
        for (size_t i = 0; i < fields.size(); ++i) {
            const AudioSource& s = *(sm.*fields[i]);
            SCOPED_TRACE(s.gameObject().name);
            switch (c.expected[i]) {
                case Playing:
                    EXPECT_TRUE(s.isPlaying());
                    EXPECT_EQ(s.playCount(), 1);
                    break;
                case Restarted:
                    EXPECT_TRUE(s.isPlaying());
                    EXPECT_EQ(s.playCount(), 2);
                    EXPECT_EQ(s.position(), 0.0);
                    break;
                case Paused:
                    EXPECT_TRUE(s.isPaused());
                    EXPECT_GT(s.position(), 0.4) << "keeps its place";
                    break;
                case Stopped:
                    EXPECT_FALSE(s.isPlaying());
                    EXPECT_FALSE(s.isPaused());
                    EXPECT_EQ(s.position(), 0.0);
                    break;
            }
        }
        EXPECT_FALSE(sm.BagZip->isPlaying()) << "no cue plays the bag zip";
    }
}

// Losing pauses the level music and winning stops it, and this shows in what UnPause can do
// afterwards. One second is played and one passes in the pause, so the music must resume near 1.0;
// had it run on, it would be near 2.0.
TEST_F(SoundsManagerTest, GameplayMusicResumesAfterALossButStartsOverAfterAWin) {
    SoundsManager& sm = Load();
    world.Frame();
    sm.GamePlaySounds();
    world.Step(1.0);
    sm.GameOver();
    world.Step(1.0);
    sm.GamePlay->UnPause();  // the revive continues the level
    EXPECT_TRUE(sm.GamePlay->isPlaying());
    EXPECT_NEAR(sm.GamePlay->position(), 1.0, 0.02);

    sm.LevenWin();
    sm.GamePlay->UnPause();
    EXPECT_FALSE(sm.GamePlay->isPlaying()) << "a stopped source cannot be resumed";
}

// While the application is paused (what a full-screen ad does to the game) the music and every
// other sound hold where they are and go on afterwards, but only what the cover itself held: a
// source the game paused or stopped meanwhile stays so, and a cue started under the cover waits.
TEST_F(SoundsManagerTest, SoundsHoldWhileTheGameIsCoveredAndGoOnAfter) {
    SoundsManager& sm = Load();
    world.Frame();
    sm.MainMenuSounds();
    sm.cheer();
    // Started directly, so the win stinger is already half a second in when the cover comes and a
    // later restart shows as a position of 0.
    sm.LevelComp->Play();
    world.Step(0.5);

    world.engine().SetApplicationPaused(true);
    EXPECT_TRUE(sm.covered());
    for (const auto* s : {&sm.MainMenu, &sm.cheering, &sm.LevelComp}) EXPECT_TRUE((*s)->isPaused());
    // Longer than the 2 second cues last: a cheer that ran on under the cover would be over by
    // now, not waiting at 0.5.
    world.Step(3.0);
    EXPECT_NEAR(sm.MainMenu->position(), 0.5, 0.02) << "the music stands still under the ad";
    sm.GamePlaySounds();  // a cue under the cover: it waits, and pauses the menu music for good
    EXPECT_TRUE(sm.GamePlay->isPaused());
    EXPECT_EQ(sm.GamePlay->position(), 0.0);
    sm.LevenWin();  // stops the menu music; plays the win stinger again
    EXPECT_TRUE(sm.LevelComp->isPaused());

    // Three outcomes meet here. The cheer was held by the cover alone and goes on from 0.5, the
    // win stinger was started again and plays from 0, and both music tracks were stopped by
    // LevenWin and must stay silent.
    world.engine().SetApplicationPaused(false);
    EXPECT_FALSE(sm.covered());
    EXPECT_FALSE(sm.MainMenu->isPlaying()) << "stopped by the game meanwhile";
    EXPECT_FALSE(sm.GamePlay->isPlaying()) << "stopped by LevenWin meanwhile";
    EXPECT_TRUE(sm.LevelComp->isPlaying());
    EXPECT_EQ(sm.LevelComp->position(), 0.0) << "the stinger started under the ad is heard whole";
    EXPECT_TRUE(sm.cheering->isPlaying());
    EXPECT_NEAR(sm.cheering->position(), 0.5, 0.02);
    // The button source never played, so the cover must not have marked it as paused.
    EXPECT_FALSE(sm.buttonSound->isPaused());

    // Paused by the game under the cover, the music stays paused after it.
    sm.GamePlaySounds();
    // The level music is playing when the cover comes, so two pauses fall on it, first the cover's
    // and then GameOver's. Lifting the cover undoes only its own, while the loss cue that waited
    // begins to sound.
    world.engine().SetApplicationPaused(true);
    sm.GameOver();
    world.engine().SetApplicationPaused(false);
    EXPECT_TRUE(sm.GamePlay->isPaused());
    EXPECT_TRUE(sm.LevelFailed->isPlaying());
}

// A scene loaded behind an ad (the level selection loads the level while its interstitial is up)
// starts covered: its music waits for the ad to close.
TEST_F(SoundsManagerTest, AManagerMadeUnderAnAdStartsCovered) {
    // The pause comes before the manager exists, so there is no change for it to be told of. It
    // has to find out the engine's state for itself when it is created.
    world.engine().SetApplicationPaused(true);
    SoundsManager& sm = Load();
    world.Frame();
    sm.GamePlaySounds();
    EXPECT_TRUE(sm.GamePlay->isPaused());
    world.engine().SetApplicationPaused(false);
    EXPECT_TRUE(sm.GamePlay->isPlaying());
}

// Through the real ad manager and network, each full-screen format holds the menu music while it
// is up and gives it back when it closes; one that fails to open never touches it.
TEST(SoundsManagerAds, MusicHoldsUnderEveryFullScreenAdAndComesBackWhenItCloses) {
    // The placement chooses what the game asks to show, and the format chooses which network
    // answer is scripted. In the last row the show fails, so the music must play straight through.
    const struct {
        AdPlacement placement;
        AdFormat format;
        bool opens;
    } cases[] = {
        {AdPlacement::Interstitial, AdFormat::Interstitial, true},
        {AdPlacement::Rewarded, AdFormat::Rewarded, true},
        {AdPlacement::AppOpen, AdFormat::AppOpen, true},
        {AdPlacement::Interstitial, AdFormat::Interstitial, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(AdFormats::Of(c.format).name) + (c.opens ? "" : " that fails to open"));
        TestWorld world;
        world.engine().AddService(std::make_unique<SilentAudioBackend>());
        auto& net = world.engine().AddService(std::make_unique<ScriptedAdNetwork>(world.engine()));
        if (!c.opens) net.SetShowAnswer(c.format, ScriptedAdNetwork::ShowAnswer::Fail);
        AdsManager* ads = nullptr;
        // The builder hands the ad manager out through `ads`, and its slots are switched on before
        // any frame runs.
        world.Load([&](Scene& s) {
            ads = &s.CreateObject("AdsManager").AddComponent<AdsManager>();
            for (AdPlacement p : {AdPlacement::Interstitial, AdPlacement::Rewarded, AdPlacement::AppOpen})
                ads->slot(p).on = true;
            PlaceSoundManager(s);
        });
        // Gives the ad manager and the network some frames to get ready before a show is asked
        // for.
        world.Frames(3);
        SoundsManager& sm = *SoundsManager::instance;
        sm.MainMenuSounds();
        ads->ShowFullScreen(c.placement);
        world.Frames(2);
        // Confirms that the ad opened or failed as scripted, because the checks on the music mean
        // nothing otherwise.
        ASSERT_EQ(net.adOnScreen(), c.opens);
        EXPECT_EQ(sm.MainMenu->isPaused(), c.opens);
        world.Step(1.0);
        // Called in the failing row as well, where no ad is up, and must then leave the music
        // playing.
        net.Close();
        world.Frames(2);
        EXPECT_TRUE(sm.MainMenu->isPlaying());
        // Held music has moved only during the few frames around the show, so it is near 0.05.
        // Music that was never held also has the full second behind it and is near 1.1.
        EXPECT_NEAR(sm.MainMenu->position(), c.opens ? 0.05 : 1.1, 0.05) << "held only while the ad was up";
    }
}

}  // namespace
