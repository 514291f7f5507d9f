// Keeps the data directory (the settings store) in the browser's IndexedDB:
// the directory is an IDBFS mount, read back before the game starts (the
// page does that), and written back after each flush of the store, so what
// the game flushed survives a reload and a closed tab.
#pragma once

namespace web {

class SaveSync {
public:
    // Writes the directory back after every committed flush from now on.
    static void install();
    // Writes it back now (the page is being hidden or left).
    static void writeBack();
};

}  // namespace web
