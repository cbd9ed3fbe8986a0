#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/GameSession.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "support/ScopedAudioDriver.h"

namespace {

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

}  // namespace
