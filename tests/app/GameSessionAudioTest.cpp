#include <gtest/gtest.h>

#include <SDL_audio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSession.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "support/ScopedAudioDriver.h"

namespace {

std::filesystem::path TempPath(const std::string& stem) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / (stem + std::to_string(rd()));
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// How a run chooses its sound device: headless never opens one, a windowed run takes the device
// when there is one and otherwise plays on silently with a single warning.
TEST(GameSessionAudio, TheRunPicksItsSoundDeviceFromItsMode) {
    const struct {
        bool headless;
        const char* driver;
        bool expectDevice;
    } cases[] = {
        {true, "dummy", false},
        {false, "no-such-driver", false},
        {false, "dummy", true},
    };
    ScopedAudioDriver driver("dummy");
    std::random_device rd;
    const auto dataDir = std::filesystem::temp_directory_path() / ("hoopshot-audio-" + std::to_string(rd()));

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.headless ? "headless" : "windowed") + " with driver " + c.driver);
        driver.Set(c.driver);
        LaunchOptions options;
        options.headless = c.headless;
        options.dataDir = dataDir.string();
        options.frames = 3;

        GameSession session(options);
        std::string error;
        ::testing::internal::CaptureStderr();
        const bool started = session.Start(error);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(started) << error;

        const bool hasDevice = session.engine().Service<SdlAudioBackend>() != nullptr;
        if (c.expectDevice && !hasDevice) {
            // A machine whose SDL lacks the dummy driver: then it is the silent fallback's case.
            EXPECT_EQ(CountOf(err, "No audio device: the game runs silently"), 1u) << err;
            continue;
        }
        EXPECT_EQ(hasDevice, c.expectDevice);
        EXPECT_EQ(session.engine().Service<SilentAudioBackend>() != nullptr, !c.expectDevice);
        const bool expectWarning = !c.headless && !c.expectDevice;
        EXPECT_EQ(CountOf(err, "No audio device: the game runs silently"), expectWarning ? 1u : 0u) << err;

        while (!session.ShouldStop()) session.Frame(options.fixedDt);
        session.Finish();
    }

    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// A minute of autoplayed rounds, heard through SDL's disk driver (it writes the device's stream
// to a file): the throws, knocks, swishes, cheers, the stingers and the music over each other
// never reach full scale. The game and the driver both run four times faster than real time, so
// what the file holds is what a player hears in that minute.
TEST(GameSessionAudio, AnAutoplayedMinuteOfRoundsNeverClips) {
    constexpr double kSpeed = 4.0;
    constexpr double kSeconds = 60.0;
    const std::filesystem::path dataDir = TempPath("hoopshot-capture-");
    const std::filesystem::path capture = TempPath("hoopshot-capture-") += ".raw";
    ScopedAudioDriver driver("disk");
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    // The driver waits one buffer's time between buffers (1024 frames at 44.1 kHz, 23 ms).
    setenv("SDL_DISKAUDIODELAY", std::to_string(static_cast<int>(std::lround(23.2 / kSpeed))).c_str(), 1);

    LaunchOptions options;
    options.dataDir = dataDir.string();
    options.scene = 1;
    options.autoplaySkill = 0.5;
    options.seed = 11;
    options.seconds = kSeconds;
    int format = 0, channels = 0;
    {
        GameSession session(options);
        std::string error;
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(session.Start(error)) << error;
        ::testing::internal::GetCapturedStderr();
        const auto* device = session.engine().Service<SdlAudioBackend>();
        if (!device) {
            session.Finish();
            unsetenv("SDL_DISKAUDIOFILE");
            GTEST_SKIP() << "SDL's disk audio driver did not open";
        }
        format = device->deviceFormat();
        channels = device->deviceChannels();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; !session.ShouldStop(); ++frame) {
            session.Frame(options.fixedDt);
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(frame * options.fixedDt / kSpeed));
        }
        session.Finish();
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");

    // The disk driver writes the stream in the device's format: the game's own, mono float.
    ASSERT_EQ(format, AUDIO_F32SYS) << "the stream the driver writes";
    ASSERT_EQ(channels, 1);
    std::ifstream in(capture, std::ios::binary);
    std::vector<float> samples((std::filesystem::file_size(capture)) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    std::error_code ec;
    std::filesystem::remove(capture, ec);
    std::filesystem::remove_all(dataDir, ec);

    ASSERT_GT(samples.size(), static_cast<size_t>(0.8 * kSeconds * 44100 * channels)) << "most of the minute";
    size_t clipped = 0;
    float peak = 0.f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
        // A sample at full scale: the sum would be cut there on its way to the hardware.
        if (std::abs(s) >= 1.f) ++clipped;
    }
    EXPECT_EQ(clipped, 0u) << "peak " << peak;
    EXPECT_LE(peak, Limiter::kCeiling * 1.0001f) << "the limiter holds the sum under its ceiling";
    EXPECT_GT(peak, 0.5f) << "the minute was heard";
}

}  // namespace
