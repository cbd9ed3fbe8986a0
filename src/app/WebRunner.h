#pragma once

// Runs the game in a browser page: the window is the page's canvas (WebGL2), the frame loop the
// browser's animation frame, the command line the page's query string (WebQuery) and the data
// directory a folder the browser keeps (BrowserStore). Mouse, touch and keys come through SDL's
// page back end; the sound starts on the player's first tap or key, as browsers require.
// Time: each frame is the real time since the last animation frame, clamped to
// WindowedRunner::kMaxFrameTime; a run with a script or fixed-dt steps by the fixed step once an
// animation frame, as the desktop's fixed-step mode does, so both reach the same state at the same
// frame. The browser paces the frames; nothing waits.
// Order: main mounts the save folder and returns; once the browser has loaded it, Start reads the
// query, opens the canvas and the session and hands the frames to the browser. "hoopshot: first
// frame" is logged to the console after the first frame is drawn. After each frame's commit the
// folder is copied back to the browser's storage, and one more of the sounds is made while any is
// left. A run given seconds or frames (and prefs=dump) ends with a console line starting
// "hoopshot: stopped"; the canvas keeps the last frame. A bad query is a console error and the
// game starts with the defaults.
class WebRunner {
public:
    static constexpr const char* kDataDir = "/save";

    // `storeKept`: the browser keeps the folder (else the page already shows why it does not).
    static void Start(bool storeKept);
};
