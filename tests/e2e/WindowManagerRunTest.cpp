#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

extern char** environ;

// The windowed game on a 1366x768 desktop run by a real window manager (Debian's Xvfb and
// openbox): the first window, and one remembered where this desktop cannot hold it, opens whole,
// title bar and bottom row on screen, in portrait, under the desktop entry's class and with the
// game's icon. Skips where those programs are missing (scripts/setup.sh installs them).
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kDesktopWidth = 1366, kDesktopHeight = 768;

bool Installed(const char* program) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/"})
        if (::access((std::string(dir) + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A program started in the background, ended (SIGTERM, then reaped) with the test.
class Background {
public:
    Background(std::vector<std::string> args, const std::vector<std::string>& env) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envCopy;
        for (char** e = environ; *e; ++e) envCopy.emplace_back(*e);
        envCopy.insert(envCopy.end(), env.begin(), env.end());
        std::vector<char*> envp;
        for (std::string& e : envCopy) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&_pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Background() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    [[nodiscard]] bool started() const { return _pid > 0; }

private:
    pid_t _pid = -1;
};

// What a command prints (the X tools only; the game itself runs without a shell).
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

std::optional<int> Field(const std::string& text, const std::string& label) {
    std::smatch m;
    if (std::regex_search(text, m, std::regex(label + R"(:\s*(-?\d+))"))) return std::stoi(m[1]);
    return std::nullopt;
}

// Where the window was left last time: nothing (a first launch), or a place and size a larger
// desktop held.
struct Remembered {
    const char* name;
    const char* settings;  // window.conf, or nullptr
};

class WindowManagerRun : public ::testing::TestWithParam<Remembered> {};

TEST_P(WindowManagerRun, TheWindowOpensWholeOnA1366x768DesktopUnderItsClassAndIcon) {
    for (const char* program : {"Xvfb", "openbox", "xwininfo", "xprop"})
        if (!Installed(program)) GTEST_SKIP() << program << " is not installed";
    TestWorld world;  // its temporary folder holds the data and the configuration
    int number = 70 + ::getpid() % 200;
    while (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    const std::string display = ":" + std::to_string(number);
    Background x({"Xvfb", display, "-screen", "0", "1366x768x24", "-nolisten", "tcp"}, {});
    ASSERT_TRUE(x.started());
    const std::string tools = "DISPLAY=" + display + " ";
    for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++i)
        std::this_thread::sleep_for(50ms);
    Background wm({"openbox"}, {"DISPLAY=" + display});
    ASSERT_TRUE(wm.started());
    for (int i = 0; i < 100 && Output(tools + "xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") ==
                                   std::string::npos;
         ++i)
        std::this_thread::sleep_for(50ms);

    const fs::path config = world.dataDir() / "config";
    if (GetParam().settings) {
        fs::create_directories(config / "hoopshot");
        std::ofstream(config / "hoopshot/window.conf") << GetParam().settings;
    }
    RunResult run;
    std::thread game([&] {
        // Long enough for a loaded machine (the whole suite in parallel, a package being built)
        // to start it, frame it and let it settle, and for the window to be read after that: the
        // search below gives up 5 s before the game would end.
        run = RunHoopshot({"--data-dir", (world.dataDir() / "data").string(), "--seconds", "30"},
                          {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "XDG_CONFIG_HOME=" + config.string(),
                           "SDL_AUDIODRIVER=dummy"});
    });
    // The window, once the window manager has framed it.
    std::string id, frame;
    for (int i = 0; i < 500 && frame.find('=') == std::string::npos; ++i) {
        std::this_thread::sleep_for(50ms);
        std::smatch m;
        const std::string tree = Output(tools + "xwininfo -root -tree");
        if (std::regex_search(tree, m, std::regex(R"((0x[0-9a-f]+) "Hoopshot")"))) id = m[1];
        if (!id.empty()) frame = Output(tools + "xprop -id " + id + " _NET_FRAME_EXTENTS");
    }
    std::string info, props;
    if (!id.empty()) {
        std::this_thread::sleep_for(500ms);  // let the window settle where it was put
        info = Output(tools + "xwininfo -id " + id);
        props = Output(tools + "xprop -id " + id + " WM_CLASS _NET_WM_ICON _NET_FRAME_EXTENTS");
    }
    game.join();  // before any assertion can leave the test
    ASSERT_FALSE(id.empty()) << "no Hoopshot window\n" << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;

    const auto x0 = Field(info, "Absolute upper-left X"), y0 = Field(info, "Absolute upper-left Y");
    const auto w = Field(info, "Width"), h = Field(info, "Height");
    ASSERT_TRUE(x0 && y0 && w && h) << info;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        props, m, std::regex(R"(_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+))")))
        << props;
    const int left = std::stoi(m[1]), right = std::stoi(m[2]), top = std::stoi(m[3]),
              bottom = std::stoi(m[4]);
    EXPECT_GT(top, 0) << "the window manager gave it a title bar";
    EXPECT_GE(*x0 - left, 0);
    EXPECT_GE(*y0 - top, 0) << "the title bar is on screen";
    EXPECT_LE(*x0 + *w + right, kDesktopWidth);
    EXPECT_LE(*y0 + *h + bottom, kDesktopHeight) << "the bottom row is on screen";
    EXPECT_NEAR(double(*w) / *h, 9.0 / 16.0, 0.01) << "portrait as the game is drawn";
    EXPECT_GT(*h, kDesktopHeight / 2) << "as large as the desktop allows, not a postage stamp";
    EXPECT_NE(props.find(R"(WM_CLASS(STRING) = "com.qox.hoopshot", "com.qox.hoopshot")"), std::string::npos)
        << props;
    EXPECT_NE(props.find("Icon (128 x 128)"), std::string::npos) << "the window carries the game's icon";
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowManagerRun,
                         ::testing::Values(Remembered{"FirstLaunch", nullptr},
                                           Remembered{"LeftLowOnALargerDesktop",
                                                      "width=540\nheight=960\nx=900\ny=300\n"}),
                         [](const ::testing::TestParamInfo<Remembered>& info) { return info.param.name; });

}  // namespace
