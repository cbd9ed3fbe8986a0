// Every test process, and every game binary a test starts, keeps its window settings and crash
// reports in folders of its own, never in the developer's: a window size the player left behind
// must not change what a windowed test draws, and a test must not leave settings behind.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct IsolatedUserDirs {
    std::string root;
    IsolatedUserDirs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hoopshot-tests-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        root = pattern;
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    }
    ~IsolatedUserDirs() {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
};

const IsolatedUserDirs kIsolated;

}  // namespace
