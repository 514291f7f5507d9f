#include "web/SaveSync.h"

#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>

// One write-back at a time; a change during one is written after it.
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

std::map<std::string, SaveSync::Stamp> SaveSync::look() const
{
    std::map<std::string, Stamp> files;
    DIR* dir = opendir(m_dir.c_str());
    if (!dir) return files;
    while (dirent* entry = readdir(dir)) {
        std::string path = m_dir + "/" + entry->d_name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        files[entry->d_name] = {static_cast<long long>(st.st_size),
                                static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    }
    closedir(dir);
    return files;
}

void SaveSync::afterFrame()
{
    std::map<std::string, Stamp> now = look();
    if (now == m_seen) return;
    m_seen = std::move(now);
    savesync_write_back();
}

void SaveSync::flush()
{
    m_seen = look();
    savesync_write_back();
}

}  // namespace web
