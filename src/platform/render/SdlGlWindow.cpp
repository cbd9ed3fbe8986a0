#include "platform/render/SdlGlWindow.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <cstdlib>

#include "platform/render/Gl.h"

namespace {
// Whether the window's top-left corner lies on one of the screens attached now.
bool OnSomeDisplay(int x, int y) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h)
            return true;
    }
    return false;
}

// The software renderer (llvmpipe) keeps a frame's binned commands in 64 KB blocks that it
// frees once the frame is drawn. Taken from the heap, the blocks leave holes that what the game
// allocates between frames settles in and pins, so the heap creeps up over a session (2.4 MB in
// a 3000-frame round); mapped on their own, each goes back to the system whole when freed. The
// price is a few page faults a frame: about 0.05 cores in a paced round.
void MapFrameBlocksOnTheirOwn(const std::string& renderer) {
#ifdef M_MMAP_THRESHOLD
    if (renderer.find("llvmpipe") != std::string::npos) mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

// The software renderer (llvmpipe) starts a raster thread per processor and wakes them all for
// every frame. Past four, a 60 Hz frame of the game is not drawn in time any more surely, only
// at a higher cost: on 15 processors a paced round takes 1.0 cores with every thread and 0.6
// with four, and a 1080x1920 window still keeps its 60 frames. A value the player sets wins;
// other drivers do not read it.
void AskForFewerRasterThreads() {
#ifndef __EMSCRIPTEN__
    setenv("LP_NUM_THREADS", "4", 0);
#endif
}

// The display whose bounds hold the point, else the first one.
int DisplayAt(int x, int y) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h)
            return i;
    }
    return 0;
}
}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::Open(const Options& given, std::string& error) {
    Options options = given;
    // The class the desktop entry names; a value the player's environment sets wins.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
    AskForFewerRasterThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL quietly picks a driver that shows nothing; only run there when asked.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
        error = "no display can be opened (DISPLAY and WAYLAND_DISPLAY name none that answers)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // The page's canvas: WebGL2, which SDL asks for as OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A place remembered on a screen that is gone now would open the window where nobody sees it.
    if (options.x && options.y && !OnSomeDisplay(*options.x, *options.y))
        options.x = options.y = std::nullopt;
    // The window opens whole on its display, its title bar too.
    if (options.fit && driver != "offscreen" && driver != "dummy") {
        const int display = options.x && options.y ? DisplayAt(*options.x, *options.y) : 0;
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(display, &r) == 0) options.fit(options, Area{r.x, r.y, r.w, r.h});
    }
    const std::optional<int> x = options.x, y = options.y;

    std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
    w->_window = SDL_CreateWindow(options.title.c_str(), x.value_or(SDL_WINDOWPOS_CENTERED),
                                  y.value_or(SDL_WINDOWPOS_CENTERED), options.width, options.height, flags);
    if (!w->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
#ifdef __EMSCRIPTEN__
        error = std::string("this browser gives no WebGL2 context: ") + SDL_GetError();
#else
        error = std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
#endif
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->_window, w->_context);
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version()) + ", 33 is needed";
        return nullptr;
    }
#endif
    MapFrameBlocksOnTheirOwn(w->glRenderer());
    // 0 from SDL means the swap interval was taken; virtual displays often refuse it.
    w->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    SDL_StartTextInput();
    return w;
}

// The context goes before the window it was made for. Either may be null when Open gave up
// partway.
SdlGlWindow::~SdlGlWindow() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlGlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 SdlGlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 SdlGlWindow::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    return {x, y};
}

bool SdlGlWindow::fullscreen() const {
    // SDL's desktop flag includes the plain fullscreen bit, so this nonzero test is true for
    // either kind of full screen.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlGlWindow::SetFullscreen(bool on, std::string& error) {
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    error = std::string("cannot change to or from full screen: ") + SDL_GetError();
    return false;
}

glm::vec2 SdlGlWindow::windowToDrawable() const {
    const glm::ivec2 d = drawableSize(), w = windowSize();
    // A 540-pixel window with a 1080-pixel drawable gives 2. A window side of 0 gives 1 rather
    // than a division by zero.
    return {w.x > 0 ? float(d.x) / w.x : 1.f, w.y > 0 ? float(d.y) / w.y : 1.f};
}

std::string SdlGlWindow::driver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

std::string SdlGlWindow::glRenderer() const {
    // glGetString returns null on failure, which becomes an empty string.
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r ? r : "";
}

void SdlGlWindow::SetIcon(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void SdlGlWindow::Swap() {
#ifdef __EMSCRIPTEN__
    // The browser shows the canvas when the animation frame returns and paces the frames itself;
    // a page cannot wait on the GPU.
#else
    SDL_GL_SwapWindow(_window);
    GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!done) return;
    // Bounded, so a lost context cannot hang the game: after a second the frame goes on.
    constexpr GLuint64 kSlice = 100'000'000;  // nanoseconds
    for (int i = 0; i < 10; ++i) {
        const GLenum r = glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, kSlice);
        if (r != GL_TIMEOUT_EXPIRED) break;
    }
    glDeleteSync(done);
#endif
}
