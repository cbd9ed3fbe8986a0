#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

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
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_EQ(SdlAudioBackend::TryCreate(&error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(SdlAudioBackend::TryCreate(), nullptr) << "the reason is optional";
}

// The dummy driver opens a device that plays nowhere: enough to check what the mixer is told.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = SdlAudioBackend::TryCreate(&error);
        if (!device) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << error;
        backend = &world.engine().AddService(std::move(device));
        world.Load([](Scene&) {});
    }

    AudioSource& AddSource(const std::string& name, bool loop = true) {
        auto& s = world.scene().CreateObject(name).AddComponent<AudioSource>();
        s.clip = loop ? SoundBank::Shared().menuMusic : SoundBank::Shared().cheer;
        s.loop = loop;
        return s;
    }

    ScopedAudioDriver driver{"dummy"};
    TestWorld world;
    SdlAudioBackend* backend = nullptr;
};

// The device is opened in the clips' own format, so the mixer plays the clip's samples where
// they are instead of a converted copy of each; the limiter is on the sum.
TEST_F(SdlAudioBackendTest, AClipIsPlayedFromItsOwnSamples) {
    ASSERT_TRUE(backend->PlaysClipsAsTheyAre())
        << backend->deviceChannels() << " channels at " << backend->deviceFrequency() << " Hz";
    AudioSource& cheer = AddSource("Cheer", false);
    cheer.Play();
    const Mix_Chunk* chunk = Mix_GetChunk(backend->ChannelOf(cheer));
    ASSERT_NE(chunk, nullptr);
    const std::vector<int16_t>& samples = cheer.clip->Samples();
    EXPECT_EQ(static_cast<const void*>(chunk->abuf), static_cast<const void*>(samples.data()));
    EXPECT_EQ(chunk->alen, samples.size() * sizeof(int16_t));
    EXPECT_FLOAT_EQ(backend->limiter().ceiling(), Limiter::kCeiling);
}

TEST_F(SdlAudioBackendTest, EachSourceDrivesAChannelOfItsOwn) {
    AudioSource& music = AddSource("Music");
    AudioSource& cheer = AddSource("Cheer", false);
    EXPECT_EQ(backend->ChannelOf(music), -1) << "no channel before the first play";

    music.SetVolume(0.5f);
    music.Play();
    cheer.Play();
    const int m = backend->ChannelOf(music), c = backend->ChannelOf(cheer);
    ASSERT_GE(m, 0);
    ASSERT_GE(c, 0);
    EXPECT_NE(m, c);
    EXPECT_EQ(Mix_Playing(m), 1);
    EXPECT_EQ(Mix_Volume(m, -1), SdlAudioBackend::MixVolume(0.5f));
    music.SetVolume(0.f);
    EXPECT_EQ(Mix_Volume(m, -1), 0);

    music.Pause();
    EXPECT_EQ(Mix_Paused(m), 1);
    music.UnPause();
    EXPECT_EQ(Mix_Paused(m), 0);
    music.Stop();
    EXPECT_EQ(Mix_Playing(m), 0);
    music.Play();
    EXPECT_EQ(backend->ChannelOf(music), m) << "a source keeps its channel";
    EXPECT_EQ(Mix_Playing(m), 1);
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
    for (AudioSource* s : {&music, &paused, &late}) EXPECT_EQ(Mix_Paused(backend->ChannelOf(*s)), 1);
    music.UnPause();
    EXPECT_EQ(Mix_Paused(backend->ChannelOf(music)), 1) << "nothing is heard while the listener is paused";

    AudioListener::SetPause(false);
    EXPECT_EQ(Mix_Paused(backend->ChannelOf(music)), 0);
    EXPECT_EQ(Mix_Paused(backend->ChannelOf(late)), 0);
    EXPECT_EQ(Mix_Paused(backend->ChannelOf(paused)), 1) << "the game paused this one itself";
}

TEST_F(SdlAudioBackendTest, ChannelsGrowWithTheSourcesAndAreReusedAfterRelease) {
    std::set<int> channels;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(&AddSource("S" + std::to_string(i)));
        sources.back()->Play();
        channels.insert(backend->ChannelOf(*sources.back()));
    }
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_FALSE(channels.contains(-1));
    EXPECT_GE(backend->channelCount(), 40);
    EXPECT_EQ(Mix_Playing(-1), 40);

    const int freed = backend->ChannelOf(*sources[3]);
    Destroy(sources[3]->gameObject());
    world.Frame();
    EXPECT_EQ(Mix_Playing(freed), 0) << "a source that goes away is silenced";
    AudioSource& next = AddSource("Next");
    next.Play();
    EXPECT_EQ(backend->ChannelOf(next), freed);
}

TEST(SdlAudioBackend, OnlyOneDeviceIsOpenAtATimeAndItReopensOnceClosed) {
    ScopedAudioDriver driver("dummy");
    std::string error;
    auto first = SdlAudioBackend::TryCreate(&error);
    if (!first) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << error;
    EXPECT_GT(first->deviceFrequency(), 0);
    EXPECT_GT(first->deviceChannels(), 0);
    EXPECT_EQ(SdlAudioBackend::TryCreate(&error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos) << error;
    first.reset();
    EXPECT_NE(SdlAudioBackend::TryCreate(&error), nullptr) << error;
}

TEST(SdlAudioBackend, MixVolumeMapsTheUnitRangeOntoTheMixersScale) {
    const struct {
        float volume;
        int mix;
    } cases[] = {{-1.f, 0}, {0.f, 0}, {0.5f, 32}, {1.f, MIX_MAX_VOLUME / 2}, {2.f, MIX_MAX_VOLUME / 2}};
    for (const auto& c : cases) EXPECT_EQ(SdlAudioBackend::MixVolume(c.volume), c.mix) << c.volume;
}

}  // namespace
