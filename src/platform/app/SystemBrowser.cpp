#include "platform/app/SystemBrowser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cerrno>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>

#include "platform/app/Debug.h"

extern char** environ;

bool SystemBrowser::IsWebAddress(const std::string& address) {
    auto startsWith = [&](const char* prefix) { return address.rfind(prefix, 0) == 0; };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    // Control characters have no place in an address and could confuse the receiving program.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return std::iscntrl(c) || c == ' '; });
}

bool SystemBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Debug::LogWarning("Not opening '" + address + "': only http and https addresses are opened");
        return false;
    }
#ifdef __EMSCRIPTEN__
    // In the page a link opens in a new tab, which cannot reach back into the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
    return true;
#else
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("Could not start a browser for " + address);
        return false;
    }
    // xdg-open hands the address to the browser and exits, some desktops only once the browser
    // closes: a thread of its own waits for it, so it never lingers as a zombie and the game
    // never waits on it. Only this pid is waited for; other children stay their owners'.
    try {
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        Debug::LogWarning("No thread to wait for the browser of " + address +
                          "; it stays a zombie until the game exits");
    }
    return true;
#endif
}
