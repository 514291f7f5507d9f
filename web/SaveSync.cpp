#include "web/SaveSync.h"

#include <emscripten.h>

#include "engine/platform/SettingsStore.h"

// One write-back at a time; a flush during one is written after it.
// clang-format off
EM_JS(void, savesync_write_back, (), {
    if (Module.saveSyncBusy) { Module.saveSyncAgain = true; return; }
    Module.saveSyncBusy = true;
    FS.syncfs(false, function done(error) {
        if (error) console.error('[web] cannot write the saved progress to IndexedDB: ' + error);
        else Module.saveSyncCount = (Module.saveSyncCount || 0) + 1;
        if (Module.saveSyncAgain) { Module.saveSyncAgain = false; FS.syncfs(false, done); return; }
        Module.saveSyncBusy = false;
    });
});
// clang-format on

namespace web {

void SaveSync::install() { engine::SettingsStore::getInstance()->setCommitListener(writeBack); }

void SaveSync::writeBack() { savesync_write_back(); }

}  // namespace web
