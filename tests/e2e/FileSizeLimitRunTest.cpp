// The binary under a file-size limit (as `prlimit --fsize` sets it) with the signal that limit
// raises left at its default, which kills a process that does not ignore it: the game ignores
// it, so a write past the limit fails and is retried as on a full disk, and the prefs tool says
// the change was not saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

using ::testing::HasSubstr;

namespace {

// Runs the binary with RLIMIT_FSIZE at `bytes` and SIGXFSZ at its default disposition.
RunResult RunLimited(rlim_t bytes, const std::vector<std::string>& args) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit capped = saved;
    capped.rlim_cur = bytes;
    // The test process writes nothing while the child runs; the limit and the default disposition
    // are what the child inherits.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &capped);
    RunResult r = RunHoopshot(args);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return r;
}

struct LimitCase {
    const char* name;
    rlim_t bytes;
    std::vector<std::string> args;  // --data-dir is added
    int exitCode;
    const char* says;
};

std::ostream& operator<<(std::ostream& os, const LimitCase& c) {
    return os << c.name;
}

const LimitCase kLimitCases[] = {
    // No room even for the log's index: the session plays on without saving, and says why.
    {"AStartWithNoRoom", 4096, {"--headless", "--seconds", "2"}, 0, "the file-size limit is reached"},
    // The log outgrows the limit partway: the changes wait in memory and are saved once it has room.
    {"ASessionThatOutgrowsTheLimit",
     39 * 1024,
     {"--headless", "--autoplay", "--seconds", "60", "--seed", "3"},
     0,
     "saving is tried again with every commit"},
    {"APrefsSet", 40000, {"prefs", "set", "avatarName", std::string(64 * 1024, 'x')}, 1, "not saved"},
};

class FileSizeLimitRun : public ::testing::TestWithParam<LimitCase> {
protected:
    TestWorld world;  // for its temporary directory
};

}  // namespace

TEST_P(FileSizeLimitRun, FailsTheWriteInsteadOfKillingTheGame) {
    const LimitCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", (world.dataDir() / "data").string()});
    const RunResult r = RunLimited(c.bytes, args);
    EXPECT_NE(r.exitCode, 128 + SIGXFSZ) << "killed by the file-size limit";
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.says));
}

INSTANTIATE_TEST_SUITE_P(Runs, FileSizeLimitRun, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });
