#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

// `hoopshot prefs dump|get|set|delete`: reads and edits the saved state of a data directory.
// dump prints "key<TAB>type<TAB>value" per key, sorted by key, with a tab, line break, carriage return,
// NUL and backslash in a key or a text written as \t \n \r \0 \\; get prints the one value as it is.
// dump and get never change the data directory: a damaged save is reported and left where it is. set and
// delete open the save as the game does (a damaged file is moved aside) and write at once, without retry.
// Warnings of the store are printed once, on stderr.
class PrefsTool {
public:
    static constexpr int kExitDone = 0;
    // The saved state could not be read or written, or the key does not exist.
    static constexpr int kExitStore = 1;
    // A value that does not fit the key's type (bad options are refused before the tool runs, also 2).
    static constexpr int kExitUsage = 2;

    static int Run(const PrefsCommand& command, std::ostream& out, std::ostream& err);
};
