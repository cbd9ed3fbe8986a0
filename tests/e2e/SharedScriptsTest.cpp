#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/SdlGlWindow.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

// The scripts in tests/scripts are played here by the binary and by tests/web by the browser
// page, in the order of their file names, one after the other on one saved state. Each script
// carries in its comments what both players need:
//   # options: KEY VALUE...   the command-line options of its run (the page's query parameters)
//   # expect: KEY TYPE VALUE  a line `prefs dump` prints after the run
//   # logged: TEXT            a line the game's log prints during the run
// so the desktop and the page are held to the same outcomes. The browser test also compares its
// picture at the end of the first script with the desktop's, and stops the browser while the
// page saves the last one.

namespace {

namespace fs = std::filesystem;

struct SharedScript {
    fs::path file;
    std::vector<std::string> options;
    std::vector<std::string> expected;  // dump lines, tab-separated
    std::vector<std::string> logged;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

SharedScript Read(const fs::path& file) {
    SharedScript s{file, {}, {}, {}};
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    auto after = [](const std::string& line, const std::string& tag) {
        return line.rfind(tag, 0) == 0 ? line.substr(tag.size()) : std::string();
    };
    for (std::string line; std::getline(in, line);) {
        if (const std::string o = after(line, "# options: "); !o.empty()) s.options = Words(o);
        if (const std::string e = after(line, "# expect: "); !e.empty()) {
            const std::vector<std::string> w = Words(e);
            EXPECT_EQ(w.size(), 3u) << file << ": " << line;
            if (w.size() == 3) s.expected.push_back(w[0] + "\t" + w[1] + "\t" + w[2]);
        }
        if (const std::string l = after(line, "# logged: "); !l.empty()) s.logged.push_back(l);
    }
    EXPECT_FALSE(s.options.empty()) << file << " has no options line";
    EXPECT_FALSE(s.expected.empty()) << file << " expects nothing";
    return s;
}

std::vector<SharedScript> ReadAll() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(HOOPSHOT_SHARED_SCRIPTS))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<SharedScript> scripts;
    for (const fs::path& f : files) scripts.push_back(Read(f));
    return scripts;
}

// The one stderr line a scripted run may print: the ad manager asks again for the app-open ad
// it has just closed and reports that it is not loaded yet.
bool ExpectedErrorLine(const std::string& line) {
    return line == "error: App open ad is not ready yet.";
}

struct Mode {
    const char* name;
    bool headless;
};
void PrintTo(const Mode& m, std::ostream* os) {
    *os << m.name;
}

class SharedScripts : public ::testing::TestWithParam<Mode> {
protected:
    TestWorld world;  // for its temporary directory
    std::vector<std::string> env;

    void SetUp() override {
        if (GetParam().headless) return;
        // The page draws every frame, like a window: the same scripts through the offscreen driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
        std::string error;
        if (!SdlGlWindow::Open({}, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    }

    RunResult Play(const SharedScript& s, const std::string& dataDir) {
        std::vector<std::string> args;
        if (GetParam().headless) args.push_back("--headless");
        args.insert(args.end(), s.options.begin(), s.options.end());
        args.insert(args.end(), {"--script", s.file.string(), "--log", "--data-dir", dataDir});
        return RunHoopshot(args, env);
    }
};

TEST_P(SharedScripts, PlayedInTurnOnOneSaveTheyReachTheirOutcomes) {
    const std::vector<SharedScript> scripts = ReadAll();
    ASSERT_GE(scripts.size(), 2u) << "no shared scripts in " << HOOPSHOT_SHARED_SCRIPTS;
    const std::string data = (world.dataDir() / "data").string();
    for (const SharedScript& s : scripts) {
        SCOPED_TRACE(s.file.filename().string());
        const RunResult run = Play(s, data);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // A click on an object that is not on screen is only a warning, but here it means the
        // script has lost step with the game.
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);)
            if (!ExpectedErrorLine(line)) ADD_FAILURE() << "stderr: " << line;
        for (const std::string& line : s.logged)
            EXPECT_NE(run.out.find("\n" + line + "\n"), std::string::npos) << "not logged: " << line;

        const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", data});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        for (const std::string& line : s.expected)
            EXPECT_NE(dump.out.find(line + "\n"), std::string::npos) << "missing " << line << " in\n"
                                                                     << dump.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SharedScripts,
                         ::testing::Values(Mode{"Headless", true}, Mode{"Window", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
