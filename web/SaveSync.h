// Keeps the data directory (the settings store) in the browser's IndexedDB:
// the directory is an IDBFS mount, read back before the game starts (the
// page does that), and written back whenever a file in it changed, so what
// the game flushed survives a reload and a closed tab.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace web {

class SaveSync {
public:
    explicit SaveSync(std::string dir) : m_dir(std::move(dir)) {}

    // After a frame: writes the directory back when a file in it changed
    // since the last look (a flush is a committed transaction, so a changed
    // file is a finished write).
    void afterFrame();
    // Writes it back now (the page is being hidden or left).
    void flush();

private:
    using Stamp = std::pair<long long, long long>;  // size, modification time (ns)
    std::map<std::string, Stamp> look() const;

    std::string m_dir;
    std::map<std::string, Stamp> m_seen;
};

}  // namespace web
