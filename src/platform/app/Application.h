#pragma once

#include <string>

// Static facade for the application as a whole, routed to the current engine.
class Application {
public:
    // Asks the game to quit at the end of the frame (the quit step then runs and the store is flushed).
    static void Quit();
    // Opens an address in the system browser. The address is handed over as one argument,
    // never through a shell.
    static void OpenURL(const std::string& address);
    [[nodiscard]] static std::string identifier();
    [[nodiscard]] static bool isDevelopmentBuild();
};
