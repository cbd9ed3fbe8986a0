#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/SdlGlWindow.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {be(16), be(20)};
}

// The script's window commands reach the real window of a windowed run: "resize" changes the
// size the frame is drawn at, and "window close" ends the run as the close button would (long
// before the app-open ad that shows at 5 s of a run that went on).
TEST(ScriptWindow, ResizesTheRealWindowAndItsEventsArriveAsTheWindowSystemWouldSendThem) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!SdlGlWindow::Open({}, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    TestWorld world;
    const fs::path script = world.dataDir() / "window.txt", png = world.dataDir() / "shot.png";
    std::ofstream(script)
        << "0.1 resize 600 1066\n0.2 window minimize\n0.3 window restore\n0.5 window close\n";
    const RunResult r =
        RunHoopshot({"--script", script.string(), "--frames", "600", "--log", "--seed", "2", "--screenshot",
                     png.string(), "--data-dir", (world.dataDir() / "data").string()},
                    // The resized window is remembered: in this test's folder, not the player's.
                    {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                     "XDG_CONFIG_HOME=" + (world.dataDir() / "config").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PngSize(png), std::make_pair(600u, 1066u));
    EXPECT_NE(r.out.find("OnApplicationQuit"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Showing app open ad"), std::string::npos) << "the close event did not end the run";
}

// Headless there is no window: the commands are warnings and the run plays to its end.
TEST(ScriptWindow, AHeadlessRunWarnsAndPlaysOn) {
    TestWorld world;
    const fs::path script = world.dataDir() / "window.txt";
    std::ofstream(script) << "0.1 resize 1 1\n0.2 window close\n";
    const RunResult r = RunHoopshot({"--headless", "--script", script.string(), "--frames", "600", "--log",
                                     "--seed", "2", "--data-dir", (world.dataDir() / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("script line 1: there is no window"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("script line 2: there is no window"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Showing app open ad"), std::string::npos) << "the headless run stopped early";
}

}  // namespace
