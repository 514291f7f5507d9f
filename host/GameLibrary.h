// libgame.so as the phone's Java side sees it: loaded at run time, then
// entered through JNI_OnLoad and the renderer's native-init entry.
#pragma once

#include <string>
#include <vector>

namespace host {

class GameLibrary {
public:
    GameLibrary() = default;
    ~GameLibrary();
    GameLibrary(const GameLibrary&) = delete;
    GameLibrary& operator=(const GameLibrary&) = delete;

    // Where the player looks for libgame.so, in order: next to the
    // executable, its parent directory (the build tree), the build
    // directory it was compiled for.
    static std::vector<std::string> candidatePaths();

    // Loads the first candidate that exists; false with a message naming
    // what was tried or why the library did not load.
    bool load(std::string& error);
    const std::string& path() const { return m_path; }

    // JNI_OnLoad with a stand-in Java VM; returns the JNI version it asked for.
    int onLoad();
    // The renderer's native init, as each creation of the GL surface calls it.
    void nativeInit(int width, int height);

private:
    void* m_handle = nullptr;
    std::string m_path;
    void* m_onLoad = nullptr;
    void* m_nativeInit = nullptr;
};

}  // namespace host
