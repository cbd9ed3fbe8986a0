#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

// The game's window: an SDL2 window with an OpenGL 3.3 core context (libepoxy loads the
// functions). Portrait 540x960 unless told otherwise, resizable; vsync is asked for and may be
// refused (virtual displays). Works on X11, under xvfb-run and with SDL_VIDEODRIVER=offscreen,
// where there is no display at all and the frame lives only in the context's buffers. The window
// carries the desktop entry's name as its class (X11 WM_CLASS, Wayland app id: kAppId), unless
// the environment names another, so the desktop shows it under the game's entry and icon.
// Order: Swap presents the frame just drawn and then waits until the GPU has finished it, so
// the next frame is never recorded while the last is still being drawn: a software renderer
// keeps each queued frame's binned data until it is drawn (two frames' worth when one may run
// ahead), and a real GPU adds input latency. A frame of this game takes a few milliseconds
// of the 16.7 it has, so the CPU losing that overlap costs nothing a player sees.
class SdlGlWindow {
public:
    // The desktop entry's name (com.qox.hoopshot.desktop), which the window's class matches.
    static constexpr const char* kAppId = "com.qox.hoopshot";

    // A part of the desktop in window-manager coordinates.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct Options {
        std::string title = "Hoopshot";
        int width = 540;
        int height = 960;
        std::optional<int> x;  // empty, or off every screen attached now: centred
        std::optional<int> y;
        bool fullscreen = false;  // the desktop's size, without changing the display mode
        bool vsync = true;
        // Called before the window opens with the usable area (the desktop less its panels) of
        // the display it opens on, to fit the size and place into it. Not called on a driver
        // without a desktop (offscreen, dummy).
        std::function<void(Options&, const Area& usable)> fit;
    };

    // nullptr with a reason when no window or no GL 3.3 context can be made, and when no display
    // answers and SDL_VIDEODRIVER asks for no driver (SDL would fall back to an invisible one).
    [[nodiscard]] static std::unique_ptr<SdlGlWindow> Open(const Options& options, std::string& error);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    [[nodiscard]] glm::ivec2 drawableSize() const;
    [[nodiscard]] glm::ivec2 windowSize() const;
    // The top-left corner on the desktop, in window-manager coordinates.
    [[nodiscard]] glm::ivec2 position() const;
    [[nodiscard]] bool fullscreen() const;
    // False with SDL's reason when the window manager refuses.
    bool SetFullscreen(bool on, std::string& error);
    // Drawable pixels per window pixel (mouse positions come in window pixels).
    [[nodiscard]] glm::vec2 windowToDrawable() const;
    // Whether the driver took the swap interval; a taken interval still need not make swaps
    // wait (the offscreen driver), so pacing never relies on it.
    [[nodiscard]] bool vsync() const { return _vsync; }
    // The video driver in use ("x11", "wayland", "offscreen"...).
    [[nodiscard]] std::string driver() const;
    // The GL renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    [[nodiscard]] std::string glRenderer() const;

    // The icon the window manager shows for the window: rgba rows, top first, 8 bits a channel.
    void SetIcon(int width, int height, const std::vector<uint8_t>& rgba);

    // Presents, then waits for the frame's fence (see Order above).
    void Swap();
    [[nodiscard]] SDL_Window* handle() const { return _window; }

private:
    SdlGlWindow() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
};
