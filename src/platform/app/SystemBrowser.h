#pragma once

#include <string>

// Opens web addresses in the desktop's browser (xdg-open; in the page, a new tab). The address is
// passed as a single argument to the program, never through a shell, and only http(s) addresses
// are opened. The game does not wait for the program; it is reaped when it exits, so no zombie
// is left behind.
class SystemBrowser {
public:
    // Returns false (with a warning in the debug log) when the address is refused or no browser starts.
    static bool Open(const std::string& address);
    [[nodiscard]] static bool IsWebAddress(const std::string& address);
};
