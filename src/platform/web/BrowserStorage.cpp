#include "platform/web/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page (web/shell.js) defines Module.rollhavenPersist: it copies the folder to the
// browser's database in one transaction, one copy at a time, running again when asked during
// a copy. Without it (under Node) there is nothing to do.
EM_JS(void, RollhavenPersistDataFolder, (), {
    if (typeof Module !== 'undefined' && Module['rollhavenPersist']) Module['rollhavenPersist']();
});
#endif

namespace rh {

void BrowserStorage::FolderChanged() {
#ifdef __EMSCRIPTEN__
    RollhavenPersistDataFolder();
#endif
}

}  // namespace rh
