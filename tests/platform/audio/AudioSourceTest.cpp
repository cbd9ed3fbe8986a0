/*
 * Drives one audio source through play, pause, stop, looping and destruction, and checks both its
 * own clock and the calls it makes to the device. A recording backend replaces the real output and
 * writes each request into a list, so the tests can also see which requests were not sent. The
 * fixture installs that backend, loads a scene with a single source and runs one frame before a
 * test begins. After that the test moves time forward by hand with steps of a known length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Only the number of samples matters here, since it sets the length that the source's position
// runs against; the samples themselves are all zero.
std::shared_ptr<const AudioClip> SilentClip(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0);
    return clip;
}

// Writes down what the sources ask of the device.
class RecordingBackend : public SilentAudioBackend {
public:
    std::vector<std::string> calls;
    void Play(AudioSource&) override { calls.push_back("play"); }
    void Pause(AudioSource&) override { calls.push_back("pause"); }
    void Resume(AudioSource&) override { calls.push_back("resume"); }
    void Stop(AudioSource&) override { calls.push_back("stop"); }
    void SetVolume(AudioSource& s) override { calls.push_back("volume " + std::to_string(s.volume())); }
    void Release(AudioSource&) override { calls.push_back("release"); }
};

// One source holding a one-second clip, on a headless engine with a silent device.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine takes ownership of the backend and the scene owns the source, so the fixture
        // keeps plain pointers that are good only while the world holds those objects.
        backend = &world.engine().AddService(std::make_unique<RecordingBackend>());
        world.Load([this](Scene& s) {
            source = &s.CreateObject("Speaker").AddComponent<AudioSource>();
            source->clip = SilentClip(1.0);
        });
        world.Frame();  // the source has started and updates from now on
    }

    TestWorld world;
    RecordingBackend* backend = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayPauseUnPauseAndStopMoveThroughTheClip) {
    EXPECT_FALSE(source->isPlaying());
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "neither starts a stopped source";
    EXPECT_FALSE(source->isPaused());

    source->Play();
    // Position follows the time that is stepped: a quarter of a second takes the source to 0.25,
    // still well inside the one-second clip.
    world.Step(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->position(), 0.25, 1e-6);

    source->Pause();
    world.Step(0.25);
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->position(), 0.25, 1e-6) << "a paused source keeps its place";

    source->UnPause();
    world.Step(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->position(), 0.5, 1e-6);
    EXPECT_EQ(source->playCount(), 1) << "resuming is not a new start";

    source->Play();
    EXPECT_EQ(source->position(), 0.0) << "playing again starts over";
    EXPECT_EQ(source->playCount(), 2);
    world.Step(0.25);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    EXPECT_EQ(source->position(), 0.0) << "stop rewinds";
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "a stopped source cannot be resumed";

    // Three calls leave no entry: the Pause and UnPause on the source before its first play, and
    // the UnPause after Stop. The second Play appears as another "play" with no "stop" before it,
    // although the source was still running.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"play", "pause", "resume", "play", "stop"}))
        << "pause and resume reach the device only when they change something";
}

TEST_F(AudioSourceTest, AOneShotStopsAtItsEndAndALoopWrapsAround) {
    source->Play();
    // The step overshoots the one-second clip by 0.1 s. A source that does not loop drops the
    // excess and goes back to 0, as it does after Stop.
    world.Step(1.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->position(), 0.0);

    source->loop = true;
    source->Play();
    // 2.5 s over a one-second loop wraps twice and leaves 0.5. The whole jump is made by one Step
    // call, so the source has to cope with more than one wrap.
    world.Step(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->position(), 0.5, 1e-3);
}

TEST_F(AudioSourceTest, TheClipRunsInRealTimeAndStandsStillWhileTheListenerIsPaused) {
    source->Play();
    Time::SetTimeScale(0.f);  // the game's own pause does not stop the music
    world.Step(0.25);
    EXPECT_NEAR(source->position(), 0.25, 1e-6);

    // The listener pause is set through static calls and not on this source. It freezes the
    // position while isPlaying stays true, so code that waits for a clip to end does not mistake
    // the pause for the end.
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    world.Step(2.0);
    EXPECT_TRUE(source->isPlaying()) << "the listener pause is not a pause of the source";
    EXPECT_NEAR(source->position(), 0.25, 1e-6);

    AudioListener::SetPause(false);
    world.Step(0.25);
    EXPECT_NEAR(source->position(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    const struct {
        float set, expected;
    } cases[] = {{-0.5f, 0.f}, {0.f, 0.f}, {0.4f, 0.4f}, {1.f, 1.f}, {1.7f, 1.f}};
    for (const auto& c : cases) {
        source->SetVolume(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.expected) << c.set;
    }
    // The last row asks for 1.7, so the last recorded call must carry 1. The expected text is
    // built with the same to_string as the recorder, which keeps the number of decimals equal.
    EXPECT_EQ(backend->calls.back(), "volume " + std::to_string(1.f)) << "the device gets the clamped value";
}

TEST_F(AudioSourceTest, ADestroyedSourceReleasesItsChannel) {
    source->Play();
    Destroy(source->gameObject());
    // Destruction takes effect at the end of a frame, so a frame has to run before the release can
    // appear as the last call.
    world.Frame();
    EXPECT_EQ(backend->calls.back(), "release");
}

}  // namespace
