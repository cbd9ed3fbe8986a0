/*
 * Pins down how the per-user folders are picked from the environment and how private folders are
 * made on disk. The first test sets XDG and HOME values through ScopedEnv and compares the three
 * resulting paths; the second builds a real tree under the temporary directory and reads the modes
 * back. Both touch state of the whole process, the environment and the umask, and put it back
 * before they end.
 */
#include "app/UserDirs.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "ScopedEnv.h"

namespace {

std::optional<std::string> Unset() {
    return std::nullopt;
}

// Keeps the permission, setuid, setgid and sticky bits and drops the file type. A failed stat
// gives 0, which matches neither 0755 nor 0700, so a folder that was not made fails the
// comparison.
mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// Each kind of folder under its own variable, the variable taken only when absolute, else HOME's
// default, and no folder at all (never the current one) when HOME is missing or relative too.
TEST(UserDirs, AbsoluteVariablesWinRelativeOnesAreIgnoredAndNoHomeGivesNoFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        const char* data;  // expected UserDirs::Data()
        const char* config;
        const char* state;
    };
    const Case cases[] = {
        {"/x", "/home/p", "/x/hoopshot", "/x/hoopshot", "/x/hoopshot"},
        {"relative/dir", "/home/p", "/home/p/.local/share/hoopshot", "/home/p/.config/hoopshot",
         "/home/p/.local/state/hoopshot"},
        {"", "/home/p", "/home/p/.local/share/hoopshot", "/home/p/.config/hoopshot",
         "/home/p/.local/state/hoopshot"},
        {Unset(), "/home/p", "/home/p/.local/share/hoopshot", "/home/p/.config/hoopshot",
         "/home/p/.local/state/hoopshot"},
        {"/x", Unset(), "/x/hoopshot", "/x/hoopshot", "/x/hoopshot"},
        {Unset(), Unset(), "", "", ""},
        {"rel", "", "", "", ""},
        {Unset(), "home-relative", "", "", ""},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so its destructor restores the variables before the next row
        // sets its own.
        ScopedEnv env;
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) env.Set(name, c.xdg);
        env.Set("HOME", c.home);
        const std::string label =
            "XDG_*=" + c.xdg.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)");
        EXPECT_EQ(UserDirs::Data(), c.data) << label;
        EXPECT_EQ(UserDirs::Config(), c.config) << label;
        EXPECT_EQ(UserDirs::State(), c.state) << label;
    }
}

TEST(UserDirs, MakePrivateMakesEachMissingFolder0700AndLeavesExistingOnesAlone) {
    const auto root = std::filesystem::temp_directory_path() / ("user-dirs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    ASSERT_EQ(::mkdir(root.c_str(), 0755), 0);
    const mode_t oldMask = ::umask(0);  // the mode must not depend on a kind umask
    std::error_code ec;
    EXPECT_TRUE(UserDirs::MakePrivate(root / "a/b/c", ec)) << ec.message();
    ::umask(oldMask);
    EXPECT_EQ(ModeOf(root), 0755u) << "an existing folder keeps its mode";
    for (const char* made : {"a", "a/b", "a/b/c"}) EXPECT_EQ(ModeOf(root / made), 0700u) << made;
    EXPECT_TRUE(UserDirs::MakePrivate(root / "a/b/c", ec)) << "existing already is fine";

    std::ofstream(root / "file") << "x";
    // A regular file sits where a parent folder would have to be, so the call must fail and leave
    // its reason in `ec`.
    EXPECT_FALSE(UserDirs::MakePrivate(root / "file/sub", ec));
    EXPECT_TRUE(ec);
    EXPECT_FALSE(UserDirs::MakePrivate(root / "file", ec)) << "a file is not a folder";
    EXPECT_FALSE(UserDirs::MakePrivate({}, ec));
    std::filesystem::remove_all(root);
}
