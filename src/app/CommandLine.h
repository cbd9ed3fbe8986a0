#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/LaunchOptions.h"

// Parses the command line. The result is a run of the game, the prefs tool, or an exit with a
// message (help and version exit 0; an unknown option or a bad value exits 2 with the message
// on stderr, and so does a run that needs the default data directory when there is none).
class CommandLine {
public:
    struct Exit {
        int code;
        std::string message;
    };
    using Result = std::variant<LaunchOptions, PrefsCommand, Exit>;

    static Result Parse(int argc, const char* const* argv);
    // The data directory when none is given: $XDG_DATA_HOME/hoopshot, else ~/.local/share/hoopshot
    // (UserDirs); empty when neither variable is usable.
    static std::string DefaultDataDir();
};
