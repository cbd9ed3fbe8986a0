#include "platform/app/SystemBrowser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "ScopedEnv.h"

namespace {

// A folder with a stand-in xdg-open that writes its pid, its argument count and its arguments
// to `record`, first on PATH for the test.
class FakeBrowser : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("fake-browser-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path record = dir / "record";
    ScopedEnv env;

    void SetUp() override {
        std::filesystem::create_directories(dir / "bin");
        const auto script = dir / "bin/xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n%s\\n' \"$$\" \"$#\" > '" << record.string() << ".new'\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
                              << ".new'; done\n"
                              << "mv '" << record.string() << ".new' '" << record.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        env.Set("PATH", (dir / "bin").string() + ":/usr/bin:/bin");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // What the stand-in recorded, once it has run (empty after five seconds without it).
    std::string WaitForRecord() {
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Whether process `pid` is gone for good: exited and reaped, not a zombie.
bool Reaped(pid_t pid) {
    for (int i = 0; i < 500; ++i) {
        if (!std::filesystem::exists("/proc/" + std::to_string(pid))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

// The address reaches the program as one argument, shell characters and all, and the program
// is reaped once it exits: no zombie is left behind, and the game did not wait for it.
TEST_F(FakeBrowser, AWebAddressReachesXdgOpenAsOneArgumentAndTheProgramIsReaped) {
    const std::string address = "https://example.org/a;b$(touch%20x)'q'?x=1&y=`id`";
    ASSERT_TRUE(SystemBrowser::Open(address));
    const std::string recorded = WaitForRecord();
    std::istringstream lines(recorded);
    std::string pid, count, argument;
    std::getline(lines, pid);
    std::getline(lines, count);
    std::getline(lines, argument);
    ASSERT_FALSE(pid.empty()) << "xdg-open did not run";
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, address);
    EXPECT_TRUE(Reaped(std::stoi(pid))) << "xdg-open was left as a zombie";
}

TEST_F(FakeBrowser, OnlyWebAddressesAreOpenedAndAMissingProgramIsReported) {
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://a\nb",
                                "ftp://example.org", ""}) {
        EXPECT_FALSE(SystemBrowser::Open(refused)) << refused;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(record)) << "a refused address started the program";

    env.Set("PATH", (dir / "empty").string());
    EXPECT_FALSE(SystemBrowser::Open("https://example.org/"));
}
