#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "scenes/sound/SoundBank.h"
#include "support/ScopedAudioDriver.h"
#include "support/TestWorld.h"

namespace {

TEST(SdlAudioBackend, WithoutAUsableDriverCreationFailsWithAReason) {
    ScopedAudioDriver driver("no-such-driver");
    // The error string is new in each round, so the second failure must give its own reason; a
    // first failure may not leave anything behind that changes the outcome of the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_EQ(SdlAudioBackend::TryCreate(&error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(SdlAudioBackend::TryCreate(), nullptr) << "the reason is optional";
}

// The dummy driver opens a device that plays nowhere, its callback running as a real one does.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = SdlAudioBackend::TryCreate(&error);
        // GTEST_SKIP in SetUp returns at once and keeps the test body from running, so no test
        // sees the null backend. A machine where the dummy driver will not open reports a skip,
        // not a failure.
        if (!device) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << error;
        backend = &world.engine().AddService(std::move(device));
        world.Load([](Scene&) {});
    }

    // The looping default uses the menu music, so a source is not going to finish in the middle of
    // a test. With `loop` false it gets the cheer, which ends by itself. The source is not started
    // here.
    AudioSource& AddSource(const std::string& name, bool loop = true) {
        auto& s = world.scene().CreateObject(name).AddComponent<AudioSource>();
        s.clip = loop ? SoundBank::Shared().menuMusic : SoundBank::Shared().cheer;
        s.loop = loop;
        return s;
    }

    // Waits (a few seconds at most) for the callback to bring the backend to `done`.
    template <class Done>
    bool Eventually(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Member order matters: the driver is chosen before the world exists, and since members are
    // destroyed in reverse, it is still in place when the world goes and takes the backend with
    // it.
    ScopedAudioDriver driver{"dummy"};
    TestWorld world;
    SdlAudioBackend* backend = nullptr;
};

// The stream is asked for in its own format and nothing else is accepted: SDL converts it for the
// hardware. The limiter is on the sum.
TEST_F(SdlAudioBackendTest, TheDeviceTakesTheStreamInItsOwnFormat) {
    EXPECT_EQ(backend->deviceFormat(), AUDIO_F32SYS);
    EXPECT_EQ(backend->deviceChannels(), 1);
    EXPECT_EQ(backend->deviceFrequency(), AudioClip::kSampleRate);
    EXPECT_FLOAT_EQ(backend->limiter().ceiling(), Limiter::kCeiling);
}

TEST_F(SdlAudioBackendTest, EachSourceDrivesAVoiceOfItsOwn) {
    AudioSource& music = AddSource("Music");
    AudioSource& cheer = AddSource("Cheer", false);
    EXPECT_FALSE(backend->VoiceOf(music)) << "no voice before the first play";

    music.SetVolume(0.5f);
    music.Play();
    cheer.Play();
    EXPECT_EQ(backend->voiceCount(), 2u);
    EXPECT_EQ(backend->playingVoices(), 2u);
    ASSERT_TRUE(backend->VoiceOf(music));
    EXPECT_TRUE(backend->VoiceOf(music)->heard);
    EXPECT_FLOAT_EQ(backend->VoiceOf(music)->volume, 0.5f);
    EXPECT_FLOAT_EQ(backend->VoiceOf(cheer)->volume, 1.f);
    music.SetVolume(0.f);
    EXPECT_FLOAT_EQ(backend->VoiceOf(music)->volume, 0.f);

    music.Pause();
    EXPECT_TRUE(backend->VoiceOf(music)->paused);
    EXPECT_FALSE(backend->VoiceOf(music)->heard);
    EXPECT_TRUE(backend->VoiceOf(cheer)->heard) << "the other source plays on";
    music.UnPause();
    EXPECT_TRUE(backend->VoiceOf(music)->heard);
    music.Stop();
    EXPECT_FALSE(backend->VoiceOf(music)->playing);
    EXPECT_EQ(backend->VoiceOf(music)->position, 0u);
    music.Play();
    EXPECT_TRUE(backend->VoiceOf(music)->heard);
    EXPECT_EQ(backend->voiceCount(), 2u) << "a source keeps its voice";
}

TEST_F(SdlAudioBackendTest, TheListenerPauseHoldsEverythingAndResumesOnlyWhatWasPlaying) {
    AudioSource& music = AddSource("Music");
    AudioSource& paused = AddSource("Paused");
    AudioSource& late = AddSource("Late");
    music.Play();
    paused.Play();
    paused.Pause();

    AudioListener::SetPause(true);
    late.Play();  // started while the game is paused: waits with the rest
    for (AudioSource* s : {&music, &paused, &late}) EXPECT_FALSE(backend->VoiceOf(*s)->heard);
    music.UnPause();
    EXPECT_FALSE(backend->VoiceOf(music)->heard) << "nothing is heard while the listener is paused";
    // Nothing advances meanwhile.
    const size_t held = backend->VoiceOf(late)->position;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(backend->VoiceOf(late)->position, held);

    AudioListener::SetPause(false);
    EXPECT_TRUE(backend->VoiceOf(music)->heard);
    EXPECT_TRUE(backend->VoiceOf(late)->heard);
    EXPECT_TRUE(backend->VoiceOf(paused)->paused) << "the game paused this one itself";
    EXPECT_FALSE(backend->VoiceOf(paused)->heard);
    EXPECT_TRUE(Eventually([&] { return backend->VoiceOf(late)->position > held; })) << "it plays on";
}

// Sources come and go while the callback mixes: one that goes away is silenced at once and its
// voice is gone with it (the callback holds a copy of the clip, never the source).
TEST_F(SdlAudioBackendTest, ASourceGoingAwayWhilePlayingTakesItsVoiceWithIt) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(&AddSource("S" + std::to_string(i)));
        sources.back()->Play();
    }
    EXPECT_EQ(backend->voiceCount(), 40u);
    EXPECT_EQ(backend->playingVoices(), 40u);

    const AudioSource* gone = sources[3];
    Destroy(sources[3]->gameObject());
    world.Frame();
    EXPECT_FALSE(backend->VoiceOf(*gone)) << "a source that goes away is silenced";
    EXPECT_EQ(backend->voiceCount(), 39u);
    EXPECT_EQ(backend->playingVoices(), 39u);
    AudioSource& next = AddSource("Next");
    next.Play();
    EXPECT_EQ(backend->voiceCount(), 40u) << "the freed voice is taken again";
    EXPECT_TRUE(Eventually([&] { return backend->VoiceOf(next)->position > 0; }));
}

// A clip that ends stops its voice (the source keeps it for its next play); a looped one wraps
// and plays on.
TEST_F(SdlAudioBackendTest, AnEndedClipFreesItsVoiceAndALoopedOneWraps) {
    auto shortClip = std::make_shared<AudioClip>();
    shortClip->name = "Blip";
    shortClip->samples.assign(300, 1000);
    AudioSource& once = AddSource("Once", false);
    AudioSource& looped = AddSource("Looped", true);
    once.clip = looped.clip = shortClip;
    once.Play();
    looped.Play();
    EXPECT_TRUE(Eventually([&] { return !backend->VoiceOf(once)->playing; })) << "the clip ended";
    EXPECT_EQ(backend->playingVoices(), 1u);
    EXPECT_TRUE(backend->VoiceOf(looped)->playing) << "past its end, it went round";
    once.Play();
    EXPECT_EQ(backend->playingVoices(), 2u);
}

TEST(SdlAudioBackend, OnlyOneDeviceIsOpenAtATimeAndItReopensOnceClosed) {
    ScopedAudioDriver driver("dummy");
    std::string error;
    auto first = SdlAudioBackend::TryCreate(&error);
    if (!first) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << error;
    EXPECT_EQ(SdlAudioBackend::TryCreate(&error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos) << error;
    first.reset();
    EXPECT_NE(SdlAudioBackend::TryCreate(&error), nullptr) << error;
}

}  // namespace
