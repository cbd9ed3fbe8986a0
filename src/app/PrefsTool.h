#pragma once

#include <ostream>

#include "app/LaunchOptions.h"

// `hoopshot prefs dump|get|set|delete`: reads and edits the saved state of a data directory.
// dump prints "key<TAB>type<TAB>value" per key, sorted by key. Returns the exit code.
class PrefsTool {
public:
    static int Run(const PrefsCommand& command, std::ostream& out, std::ostream& err);
};
