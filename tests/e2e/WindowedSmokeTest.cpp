#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/render/SdlGlWindow.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

// stb_image reads the screenshots back; its implementation lives in this test only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    [[nodiscard]] glm::vec3 At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        return glm::vec3(p[0], p[1], p[2]);
    }
    // How many distinct colours (quantised) a region holds: a blank or flat area has one or two.
    [[nodiscard]] size_t Variety(int x0, int y0, int x1, int y1) const {
        std::set<int> colours;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const glm::vec3 c = At(x, y) / 16.f;
                colours.insert(int(c.r) * 256 + int(c.g) * 16 + int(c.b));
            }
        return colours.size();
    }
};

Picture Load(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
        p.rgb.assign(data, data + size_t(p.width) * p.height * 3);
        stbi_image_free(data);
    }
    return p;
}

// Runs the real game in a window without a display; skips when this machine cannot make a GL
// context at all.
struct WindowedSmoke : ::testing::Test {
    TestWorld world;  // for its temporary directory
    const std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        if (!SdlGlWindow::Open({}, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    }
    RunResult Shoot(const fs::path& png, const std::vector<std::string>& more = {}) {
        // A fresh install plays indoors; the sky this test looks for is the outdoor court's.
        RunHoopshot({"prefs", "set", "OutDoor", "1", "--data-dir", (world.dataDir() / "data").string()});
        std::vector<std::string> args{
            "--scene",      "1",         "--frames",   "30",
            "--seed",       "3",         "--data-dir", (world.dataDir() / "data").string(),
            "--screenshot", png.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunHoopshot(args, env);
    }
};

TEST_F(WindowedSmoke, TheLevelScreenshotShowsTheCourtAndHoopAndRepeatsExactly) {
    const fs::path a = world.dataDir() / "a.png", b = world.dataDir() / "b.png";
    const RunResult first = Shoot(a);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const Picture pic = Load(a);
    ASSERT_EQ(pic.width, 540);
    ASSERT_EQ(pic.height, 960);

    EXPECT_GT(pic.Variety(0, 0, 540, 960), 40u) << "the frame is blank or flat";
    // The backboard: a bright, nearly white panel above the middle of the screen.
    int white = 0;
    for (int y = 250; y < 500; y += 2)
        for (int x = 150; x < 390; x += 2) {
            const glm::vec3 c = pic.At(x, y);
            if (c.r > 220 && c.g > 220 && c.b > 220) ++white;
        }
    EXPECT_GT(white, 400) << "no backboard where the hoop belongs";
    // The court fills the bottom of the screen and the sky the top: the camera looks the right way.
    const glm::vec3 sky = pic.At(20, 20), court = pic.At(270, 930);
    EXPECT_GT(sky.b, sky.r + 60.f) << "no sky at the top";
    EXPECT_GT(glm::length(court - sky), 80.f) << "sky at the bottom of the screen";

    const RunResult second = Shoot(b);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadBytes(a), ReadBytes(b)) << "two runs of the same frames drew different pictures";
}

TEST_F(WindowedSmoke, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path blocker = world.dataDir() / "file";
    std::ofstream(blocker) << "x";
    const RunResult r = Shoot(blocker / "shot.png");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(WindowedSmoke, AMeasuredTimeRunDrawsAboutSixtyFramesASecond) {
    // The offscreen driver takes the swap interval but never waits: only the game's own pace
    // keeps it from drawing hundreds of frames a second. Bounds are wide on purpose (start-up is
    // in the time, and the machine may be busy): 180 frames at 60 a second take 3 s.
    const auto start = std::chrono::steady_clock::now();
    const RunResult r = RunHoopshot(
        {"--scene", "1", "--frames", "180", "--data-dir", (world.dataDir() / "data").string()}, env);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(seconds, 180 / 75.0) << "more than 75 frames a second: the window does not keep a pace";
    EXPECT_LT(seconds, 180 / 10.0) << "fewer than 10 frames a second";
}

// Takes variables out of this process's environment (which the game inherits) and puts them back.
struct WithoutEnvironment {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    explicit WithoutEnvironment(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const char* v = std::getenv(n);
            saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
    }
    ~WithoutEnvironment() {
        for (const auto& [n, v] : saved)
            if (v) setenv(n.c_str(), v->c_str(), 1);
    }
};

TEST(WindowedStart, WithNoDisplayAndNoDriverAskedForSaysWhatToDoAndFails) {
    TestWorld world;
    const WithoutEnvironment bare{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const RunResult r = RunHoopshot({"--frames", "3", "--data-dir", (world.dataDir() / "data").string()},
                                    {"SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    for (const char* advice : {"no display", "--headless", "xvfb-run", "SDL_VIDEODRIVER=offscreen"})
        EXPECT_NE(r.err.find(advice), std::string::npos) << advice << " missing from: " << r.err;
    const fs::path data = world.dataDir() / "data";
    EXPECT_TRUE(!fs::exists(data) || fs::is_empty(data)) << "the game started without a window";
}

}  // namespace

// A larger window scales the same picture up: the HUD, the labels and the banner are all still
// drawn (once the letterboxed picture passed 579 px the UI's "no clip" rect overflowed and the
// UI vanished). Each window's screenshot, sampled at the reference pixels, matches the 540x960 one.
TEST_F(WindowedSmoke, ALargerWindowShowsTheSamePictureUiIncluded) {
    const fs::path reference = world.dataDir() / "540x960.png";
    ASSERT_EQ(Shoot(reference, {"--window", "540x960"}).exitCode, 0);
    const Picture small = Load(reference);
    ASSERT_EQ(small.width, 540);
    for (const char* size : {"600x1066", "1080x1920", "2160x3840"}) {
        const fs::path file = world.dataDir() / (std::string(size) + ".png");
        const RunResult r = Shoot(file, {"--window", size});
        ASSERT_EQ(r.exitCode, 0) << size << ": " << r.err;
        const Picture big = Load(file);
        ASSERT_GT(big.width, 540) << size;
        int samples = 0, different = 0;
        for (int y = 1; y < 960; y += 3)
            for (int x = 1; x < 540; x += 3) {
                const int bx = int((float(x) + 0.5f) * float(big.width) / 540.f);
                const int by = int((float(y) + 0.5f) * float(big.height) / 960.f);
                const glm::vec3 d = glm::abs(big.At(bx, by) - small.At(x, y));
                ++samples;
                if (std::max({d.r, d.g, d.b}) > 64.f) ++different;
            }
        // Scaled edges differ in well under 1% of the samples; a missing HUD in about 2.5%.
        EXPECT_LT(different, samples / 70)
            << size << ": " << different << " of " << samples << " samples differ";
    }
}
