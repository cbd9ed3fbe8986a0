#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/KillAtWriteVfs.h"
#include "platform/prefs/PrefsTestFiles.h"

// A session's saves, killed at each file-changing call SQLite makes in turn: the first open (the file
// created and turned into a log), a few frames of commits, the profile's Flush and the close. After
// every kill the save must open whole, as the game and as `prefs dump` open it, holding exactly what
// some whole commit left: the one that was being written or the last one before it.

namespace {

namespace fs = std::filesystem;

struct Frame {
    const char* what;
    std::function<void(PreferenceStore&)> play;
    bool flushAfter = false;  // the profile's save
};

void FirstRunDefaults(PreferenceStore& s) {
    s.SetInt("qox_Cash", 500);
    s.SetInt("qox_Gold", 3);
    s.SetInt("qox_Ball0", 1);
    s.SetInt("qox_BallSelected", 0);
    s.SetInt("qox_Shirt0", 1);
    s.SetInt("qox_ShirtSelected", 0);
    s.SetString("avatarName", "Player");
    for (int day = 1; day <= 7; ++day) s.SetInt("Day_" + std::to_string(day), 0);
    // Enough text that a commit spans several pages and splits the table's tree.
    for (int i = 0; i < 40; ++i) s.SetString("Filler" + std::to_string(i), std::string(150, 'a' + i % 26));
}

// A purchase: the payment, the owned mark and the equipped item land in one commit.
void Buy(PreferenceStore& s, const std::string& item, const std::string& selectedKey, int id, int price) {
    s.SetInt("qox_Cash", s.GetInt("qox_Cash") - price);
    s.SetInt("qox_" + item + std::to_string(id), 1);
    s.SetInt(selectedKey, id);
}

const std::vector<Frame>& Session() {
    static const std::vector<Frame> frames = {
        {"first-run defaults", FirstRunDefaults},
        {"buy ball 1", [](PreferenceStore& s) { Buy(s, "Ball", "qox_BallSelected", 1, 200); }, true},
        {"buy shirt 2 and finish a level",
         [](PreferenceStore& s) {
             Buy(s, "Shirt", "qox_ShirtSelected", 2, 150);
             s.SetInt("Levels", 2);
         }},
        {"a day's reward taken, the volume set and every filler rewritten longer",
         [](PreferenceStore& s) {
             s.DeleteKey("Day_3");
             s.SetFloat("Volume", 0.25f);
             for (int i = 0; i < 40; ++i)
                 s.SetString("Filler" + std::to_string(i), std::string(600, 'A' + i % 26));
         }},
        {"buy ball 2", [](PreferenceStore& s) { Buy(s, "Ball", "qox_BallSelected", 2, 100); }, true},
        {"the progress reset: everything deleted and the defaults written again",
         [](PreferenceStore& s) {
             s.DeleteAll();
             FirstRunDefaults(s);
             s.SetInt("Consent", 1);  // asked again after a reset
         }},
        {"buy ball 1 again", [](PreferenceStore& s) { Buy(s, "Ball", "qox_BallSelected", 1, 200); }},
    };
    return frames;
}

std::string Render(const std::vector<PrefEntry>& entries) {
    std::ostringstream out;
    for (const auto& e : entries) {
        out << e.key << '=';
        switch (e.type) {
            case PrefType::Int:
                out << "i:" << e.intValue;
                break;
            case PrefType::Float:
                out << "f:" << e.floatValue;
                break;
            case PrefType::Text:
                out << "t:" << e.textValue;
                break;
        }
        out << '\n';
    }
    return out.str();
}

// A rendered state for a failure message, without the filler texts.
std::string Summary(const std::string& rendered) {
    std::istringstream lines(rendered);
    std::string summary;
    int fillers = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Filler"))
            ++fillers;
        else
            summary += line + "\n";
    }
    return summary + std::to_string(fillers) + " filler texts\n";
}

// What the file should hold after each whole commit; [0] is before the first.
std::vector<std::string> StatesAfterEachCommit() {
    std::vector<std::string> states;
    auto store = PreferenceStore::InMemory();
    states.push_back(Render(store->Entries()));
    for (const auto& frame : Session()) {
        frame.play(*store);
        states.push_back(Render(store->Entries()));
    }
    return states;
}

// Which commit's state `rendered` is, or -1.
int StateIndex(const std::vector<std::string>& states, const std::string& rendered) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == rendered) return static_cast<int>(i);
    return -1;
}

// The child's exit codes other than the kill.
constexpr int kCommitFailed = 4;
constexpr int kNoReport = 5;

// Runs in the forked child: plays the session through the wrapper VFS, which kills the process at call
// `killAt`. Reports "frame <n>" once commit n has returned (and its Flush, if any), then "calls <total>".
[[noreturn]] void PlaySession(const fs::path& dir, KillAtWriteVfs::LogIndex logIndex, uint64_t killAt,
                              int report) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, 2);  // the refused log's notice, said in every child
    auto say = [report](const std::string& line) {
        if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(kNoReport);
    };
    {
        KillAtWriteVfs vfs(logIndex, killAt);
        {
            auto store = PreferenceStore::Open(dir);
            if (!store->CanSave()) _exit(kCommitFailed);
            int n = 0;
            for (const auto& frame : Session()) {
                frame.play(*store);
                store->Commit();
                if (store->HasPendingChanges()) _exit(kCommitFailed);
                if (frame.flushAfter) store->Flush();
                say("frame " + std::to_string(++n) + "\n");
            }
        }  // closing: the last checkpoint and the log removed
        say("calls " + std::to_string(KillAtWriteVfs::Calls()) + "\n");
    }
    _exit(0);
}

struct ChildRun {
    bool killed = false;
    int status = 0;
    int lastFrame = 0;  // the last commit the child saw return
    std::optional<uint64_t> calls;
};

ChildRun RunSession(const fs::path& dir, KillAtWriteVfs::LogIndex logIndex, uint64_t killAt) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        close(fds[0]);
        PlaySession(dir, logIndex, killAt, fds[1]);
    }
    close(fds[1]);
    std::istringstream lines(DrainFd(fds[0]));
    waitpid(pid, &run.status, 0);
    run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    for (std::string word; lines >> word;) {
        if (word == "frame") lines >> run.lastFrame;
        if (uint64_t total = 0; word == "calls" && lines >> total) run.calls = total;
    }
    return run;
}

// Keeps the store's notices (collected through its sink anyway) off the test's stderr.
class QuietStderr {
public:
    QuietStderr() : _saved(dup(2)) {
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 2);
            close(devNull);
        }
    }
    ~QuietStderr() {
        if (_saved >= 0) {
            dup2(_saved, 2);
            close(_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// The names of the files that differ between two listings of a directory, with their sizes.
std::string ChangedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
    std::string changed;
    auto size = [](const std::map<std::string, std::string>& files, const std::string& name) {
        const auto it = files.find(name);
        return it == files.end() ? std::string("none") : std::to_string(it->second.size()) + " bytes";
    };
    std::map<std::string, std::string> names = before;
    names.insert(after.begin(), after.end());
    for (const auto& [name, bytes] : names) {
        const auto b = before.find(name);
        const auto a = after.find(name);
        if (b == before.end() || a == after.end() || b->second != a->second)
            changed += " " + name + " (" + size(before, name) + " -> " + size(after, name) + ")";
    }
    return changed;
}

struct KillCase {
    const char* name;
    KillAtWriteVfs::LogIndex logIndex;
    // A warning the game's open gives on every start in this mode, if any.
    const char* expectedNotice;
};

std::ostream& operator<<(std::ostream& os, const KillCase& c) {
    return os << c.name;
}

const KillCase kKillCases[] = {
    {"WriteAheadLog", KillAtWriteVfs::LogIndex::Shared, nullptr},
    {"LogRefusedSoRollbackJournal", KillAtWriteVfs::LogIndex::Refused,
     "runs in journal mode 'delete' instead of wal"},
};

class PreferenceStoreKillAtWriteTest : public ::testing::TestWithParam<KillCase> {};

// A listing without the log's -shm index, which is SQLite's scratch space rather than saved state.
std::map<std::string, std::string> WithoutLogIndex(std::map<std::string, std::string> files) {
    files.erase("prefs.sqlite3-shm");
    return files;
}

// What the parent checks after a kill; `lastFrame` is the last commit the child saw return. Returns
// whether opening the save read-only made or rewrote the -shm index (the first reader after a kill
// rebuilds it, in a writable directory), which is not asserted.
bool ExpectWholeSaveAfterKill(const fs::path& dir, const KillCase& c, const std::vector<std::string>& states,
                              int lastFrame) {
    // The next start runs on the same file system: where it refuses a log, so does the open.
    std::optional<KillAtWriteVfs> sameFileSystem;
    if (c.logIndex == KillAtWriteVfs::LogIndex::Refused) sameFileSystem.emplace(c.logIndex, 0);
    QuietStderr quiet;
    // The commit being written when the process died, or the last one before it.
    const auto allowed = [&](const std::string& state) {
        const auto frame = static_cast<size_t>(lastFrame);
        return state == states[frame] || (frame + 1 < states.size() && state == states[frame + 1]);
    };
    const auto left = DirectoryFiles(dir);

    std::string readOnlyState;
    {
        std::vector<std::string> warnings;
        auto store = PreferenceStore::Open(
            dir, [&](const std::string& m) { warnings.push_back(m); }, PreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(store->Loaded()) << "prefs dump: " << Joined(warnings);
        EXPECT_TRUE(warnings.empty()) << "prefs dump: " << Joined(warnings);
        readOnlyState = Render(store->Entries());
        EXPECT_TRUE(allowed(readOnlyState))
            << "prefs dump sees the state of commit " << StateIndex(states, readOnlyState)
            << " (-1: none) after commit " << lastFrame << ":\n"
            << Summary(readOnlyState);
    }
    const auto afterDump = DirectoryFiles(dir);
    EXPECT_TRUE(WithoutLogIndex(afterDump) == WithoutLogIndex(left))
        << "prefs dump changed the save:" << ChangedFiles(left, afterDump);
    const bool shmTouched = afterDump != left;

    std::vector<std::string> warnings;
    auto store = PreferenceStore::Open(dir, [&](const std::string& m) { warnings.push_back(m); });
    EXPECT_TRUE(store->Loaded()) << Joined(warnings);
    EXPECT_TRUE(store->CanSave()) << Joined(warnings);
    if (c.expectedNotice == nullptr) {
        EXPECT_TRUE(warnings.empty()) << Joined(warnings);
    } else {
        EXPECT_EQ(warnings.size(), 1u) << Joined(warnings);
        EXPECT_TRUE(!warnings.empty() && warnings.front().find(c.expectedNotice) != std::string::npos)
            << Joined(warnings);
    }
    const std::string state = Render(store->Entries());
    const int index = StateIndex(states, state);
    EXPECT_TRUE(allowed(state)) << "the game sees the state of commit " << index
                                << " (-1: none) after commit " << lastFrame << ":\n"
                                << Summary(state);
    EXPECT_EQ(state, readOnlyState) << "the game and prefs dump disagree";
    EXPECT_TRUE(DamagedCopies(dir).empty());
    return shmTouched;
}

}  // namespace

TEST_P(PreferenceStoreKillAtWriteTest, EveryKillLeavesAWholeCommit) {
    const KillCase& c = GetParam();
    const auto states = StatesAfterEachCommit();
    constexpr uint64_t kNoEnd = 100000;  // a session that never runs out of kill points is a fault in itself

    uint64_t kills = 0;
    uint64_t shmRebuilt = 0;
    std::optional<uint64_t> killPoints;
    for (uint64_t killAt = 1; killAt < kNoEnd && !killPoints; ++killAt) {
        SCOPED_TRACE(std::string(c.name) + ", killed at file-changing call " + std::to_string(killAt));
        PrefsTempDir dir;
        const ChildRun run = RunSession(dir.path(), c.logIndex, killAt);
        if (!run.killed) {
            ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
                << "the session failed before the kill, status " << run.status;
            ASSERT_TRUE(run.calls.has_value());
            ASSERT_LT(*run.calls, killAt);
            killPoints = run.calls;
            // The session that ran to its end is checked like the others: it must hold the last commit.
            ASSERT_EQ(run.lastFrame, static_cast<int>(Session().size()));
        } else {
            ++kills;
        }
        if (ExpectWholeSaveAfterKill(dir.path(), c, states, run.lastFrame)) ++shmRebuilt;
        if (HasFailure()) return;  // the first broken kill point is the one to look at
    }
    ASSERT_TRUE(killPoints.has_value()) << "the session never ended";
    std::cout << "[ kill at write ] " << c.name << ": " << *killPoints << " kill points, " << kills
              << " kills, " << shmRebuilt << " of them with the -shm index made or rebuilt by prefs dump"
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Modes, PreferenceStoreKillAtWriteTest, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });
