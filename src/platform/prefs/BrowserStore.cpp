/*
 * Ties the C++ store to the page's JavaScript. Mount keeps its callback in gReady and starts an
 * asynchronous load; when that ends, hoopshot_store_loaded passes the result on. Persist copies
 * the other way, one copy at a time, steered by the flags in Module.hoopshotStore. Mount creates
 * that object, so a Persist before it does nothing.
 */
#include "platform/prefs/BrowserStore.h"

#include <emscripten.h>

namespace {
BrowserStore::Ready gReady = nullptr;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hoopshot_store_loaded(int kept) {
    if (const BrowserStore::Ready ready = gReady) {
        // Cleared before the call, so a second report finds null and does nothing.
        gReady = nullptr;
        ready(kept != 0);
    }
}

// clang-format off
EM_JS(void, hoopshot_store_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    var store = Module.hoopshotStore =
        {started: 0, done: 0, running: false, again: false, failed: false, refusedAtMount: false};
    store.notice = function(text) {
        var line = document.getElementById("notice");
        if (line) { line.textContent = text; line.hidden = !text; }
    };
    store.refused = function(why) {
        if (store.failed) return;
        store.failed = true;
        console.warn("hoopshot: the browser does not keep the saved state (" + why + ")");
        store.notice("Your progress is not being saved in this browser.");
    };
    FS.mkdir(path);
    try {
        if (typeof indexedDB === "undefined") throw new Error("no IndexedDB");
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        store.refused(String(e && e.message || e));
        store.refusedAtMount = true;
        _hoopshot_store_loaded(0);
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) {
            store.refused(String(error && error.message || error));
            // Keeps Persist off for the session: the folder may lack what the browser holds, and
            // copying it back would replace that.
            store.refusedAtMount = true;
        }
        _hoopshot_store_loaded(error ? 0 : 1);
    });
});

EM_JS(void, hoopshot_store_persist, (), {
    var store = Module.hoopshotStore;
    if (!store || store.refusedAtMount) return;
    if (store.running) { store.again = true; return; }
    var copy = function() {
        store.running = true;
        // Cleared at the start, so only commits made during this copy ask for another: three of
        // them still cause one more copy.
        store.again = false;
        store.started++;
        FS.syncfs(false, function(error) {
            store.running = false;
            store.done++;
            if (error) {
                store.refused(String(error && error.message || error));
            } else if (store.failed) {
                // A later success takes the notice down and lets the next failure warn again.
                store.failed = false;
                store.notice("");
            }
            if (store.again) copy();
        });
    };
    copy();
});
// clang-format on

void BrowserStore::Mount(const std::string& folder, Ready ready) {
    gReady = ready;
    hoopshot_store_mount(folder.c_str());
}

void BrowserStore::Persist() {
    hoopshot_store_persist();
}
