#pragma once

#include <string>

// The saved state's folder in a browser page: a folder in memory (emscripten's IDBFS) that the
// browser's IndexedDB keeps. Mount loads it once before the game opens its store; Persist copies
// it back after each commit. A copy is one IndexedDB transaction, so a tab closed while it runs
// leaves the last whole copy; since copies start between frames, never inside an SQLite
// transaction, each one holds a whole save.
// A browser that refuses the storage (private windows, a full quota, storage turned off) leaves
// the folder in memory: the game plays on and the page shows a one-line notice.
// Order: Mount's `ready` runs later, from the browser's event loop, once the folder is loaded (or
// found unkeepable); Persist returns at once, and a commit made while a copy runs is taken by one
// more copy right after it. The page's `Module.hoopshotStore` counts copies started and done.
class BrowserStore {
public:
    using Ready = void (*)(bool kept);

    // Makes `folder`, loads what the browser kept there and then calls `ready` once.
    static void Mount(const std::string& folder, Ready ready);
    // Copies the folder into the browser's storage (see Order).
    static void Persist();
};
