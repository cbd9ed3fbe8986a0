// The browser page's entry: the save folder is loaded from the browser first, then the game starts.
#include "app/WebRunner.h"
#include "platform/prefs/BrowserStore.h"

int main() {
    BrowserStore::Mount(WebRunner::kDataDir, WebRunner::Start);
    return 0;  // the page lives on: the browser calls back when the folder is loaded
}
