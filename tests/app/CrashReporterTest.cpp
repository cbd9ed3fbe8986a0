#include "app/CrashReporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as an empty string, so the searches for expected text then
// fail.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where the symbolised report must point: this function and the line of its call that stops the
// process (a fault the sanitizers would catch first is no use here).
constexpr int kFaultLine = __LINE__ + 3;
volatile int g_afterTheSignal = 0;
[[gnu::noinline]] void StopInsideAKnownFunction() {
    ::raise(SIGSEGV);
    g_afterTheSignal = 1;  // so the call above is not the function's last: its frame stays
}

// Runs `crash` in a forked child with the reporter installed into `dir`; returns the one report.
std::string CrashAndRead(const std::filesystem::path& dir, void (*crash)()) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(STDERR_FILENO);
        CrashReporter::Install(dir, "1.2.3");
        crash();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    std::vector<std::filesystem::path> reports;
    for (const auto& e : std::filesystem::directory_iterator(dir)) reports.push_back(e.path());
    EXPECT_EQ(reports.size(), 1u);
    return reports.empty() ? "" : ReadAll(reports[0]);
}

}  // namespace

// The report names the binary's build id (what finds its -dbgsym symbols) and, with the debug
// information the test binary carries, the crashing function with its source file and line.
TEST(CrashReporter, TheReportNamesTheBuildIdAndTheCrashingFunctionFileAndLine) {
    const auto dir = std::filesystem::temp_directory_path() / ("crash-symbols-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string report = CrashAndRead(dir, [] { StopInsideAKnownFunction(); });
    std::filesystem::remove_all(dir);

    const auto id = report.find("Build ID: ");
    ASSERT_NE(id, std::string::npos) << report;
    const std::string hex = report.substr(id + 10, report.find('\n', id) - id - 10);
    EXPECT_GE(hex.size(), 16u) << report;
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << report;

    const auto symbols = report.find("Backtrace with symbols:\n");
    ASSERT_NE(symbols, std::string::npos) << report;
    const std::string frames = report.substr(symbols);
    const std::string where = "StopInsideAKnownFunction()";  // a clone's mark may follow
    const auto frame = frames.find(where);
    ASSERT_NE(frame, std::string::npos) << report;
    const std::string line = frames.substr(frame, frames.find('\n', frame) - frame);
    EXPECT_NE(line.find("CrashReporterTest.cpp:" + std::to_string(kFaultLine)), std::string::npos) << line;
    EXPECT_NE(frames.find("TheReportNamesTheBuildIdAndTheCrashingFunctionFileAndLine"), std::string::npos)
        << "the callers are named too:\n"
        << frames;
}

// A child process installs the reporter, logs more lines than the report keeps, and dies of a
// segmentation fault; the parent reads what it left behind.
TEST(CrashReporter, AFatalSignalLeavesAReportWithTheLastLogLinesAndStillKillsTheProcess) {
    const auto root = std::filesystem::temp_directory_path() / ("crash-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto dir = root / "state/hoopshot/crashes";  // does not exist yet
    // This sits beside root and not inside it, because the child opens it before anything has
    // created root.
    const auto errFile = root.string() + ".err";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, so this branch ends in raise, or in _exit,
    // which skips the exit handlers inherited from the parent.
    if (child == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, STDERR_FILENO);
        CrashReporter::Install(dir, "9.8.7");
        const Debug::Sink sink = CrashReporter::LogSink();
        for (int i = 0; i < CrashReporter::kLogLines + 10; ++i)
            sink({LogLevel::Info, "line " + std::to_string(i)});
        sink({LogLevel::Info, std::string(1000, 'x')});  // longer than a report line
        ::raise(SIGSEGV);
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Had the handler ended the process with an exit code, WIFSIGNALED would be false, so this
    // shows that the signal itself was the cause.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the signal still ends the process";
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    std::vector<std::filesystem::path> reports;
    for (const auto& e : std::filesystem::directory_iterator(dir)) reports.push_back(e.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].filename().string().rfind("crash-", 0), 0u);
    const std::string report = ReadAll(reports[0]);
    EXPECT_NE(report.find("Hoopshot 9.8.7 stopped on SIGSEGV"), std::string::npos) << report;
    EXPECT_EQ(report.find("line 10\n"), std::string::npos) << "only the last lines are kept";
    EXPECT_NE(report.find("line 11\n"), std::string::npos);
    EXPECT_NE(report.find("line 59\n"), std::string::npos);
    // The 1000 characters are cut to kLineBytes - 1, and the line still ends with a newline.
    EXPECT_NE(report.find(std::string(CrashReporter::kLineBytes - 1, 'x') + "\n"), std::string::npos);
    EXPECT_NE(report.find("Backtrace:\n"), std::string::npos);
    EXPECT_NE(ReadAll(errFile).find(reports[0].string()), std::string::npos) << "stderr says where";

    std::filesystem::remove_all(root);
    std::filesystem::remove(errFile);
}

TEST(CrashReporter, ReportsGoUnderTheStateDirectory) {
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copies are needed because setenv may invalidate the pointers that getenv returned.
    const std::string keepState = savedState ? savedState : "", keepHome = savedHome ? savedHome : "";
    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(CrashReporter::DefaultDirectory(), "/somewhere/state/hoopshot/crashes");
    ::setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(CrashReporter::DefaultDirectory(), "/home/player/.local/state/hoopshot/crashes");
    if (savedState) {
        ::setenv("XDG_STATE_HOME", keepState.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
    if (savedHome) ::setenv("HOME", keepHome.c_str(), 1);
}
