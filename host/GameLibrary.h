// libgame.so as the phone's Java side sees it: loaded at run time, entered
// through JNI_OnLoad and the renderer's native init, then driven through
// its player bridge (frame, input, lifecycle). The library keeps its own
// engine; the player reaches the game only through these entries.
#pragma once

#include <string>
#include <vector>

#include "app/host/PlayerBridge.h"

namespace host {

class GameLibrary {
public:
    GameLibrary() = default;
    GameLibrary(const GameLibrary&) = delete;
    GameLibrary& operator=(const GameLibrary&) = delete;

    // Where the player looks for libgame.so, in order: next to the
    // executable, its parent directory (the build tree), the build
    // directory it was compiled for.
    static std::vector<std::string> candidatePaths();

    // Loads the first candidate that exists and resolves every entry;
    // false with a message naming what was tried or what is missing.
    bool load(std::string& error);
    const std::string& path() const { return m_path; }

    // JNI_OnLoad with a stand-in Java VM; returns the JNI version asked for.
    int onLoad();
    // The renderer's native init, as each creation of the GL surface calls it.
    void nativeInit(int width, int height);

    // Set-up before native init.
    void setProjectDir(const std::string& dir);
    void setDataDir(const std::string& dir);
    void setAudioSilent(bool silent);
    void setPlayerArgs(const std::vector<std::string>& args);

    void setGLAvailable(bool available);
    void mainLoop(float dt);
    void touchBegan(float x, float y);
    void touchMoved(float x, float y);
    void touchEnded(float x, float y);
    void accelerate(double x, double y, double z, double timestamp);
    void enterBackground();
    void enterForeground();
    // 0 when the chunk ran; the library logs a failing chunk.
    int execLua(const std::string& code);
    // Runs a chunk that only looks and returns its first result as text
    // ("" for nil); false when the chunk failed (logged by the library).
    bool queryLua(const std::string& code, std::string& result);
    long nodeCount();
    unsigned long frameCount();
    // The split of the director's last frame.
    void frameTiming(double& logicMs, double& drawMs, unsigned& drawCalls);
    // A read-only snapshot of the running round (the autopilot's eyes).
    void roundView(GameRoundView& view);

private:
    bool resolve(std::string& error);
    void* symbol(const char* name, std::string& missing);

    void* m_handle = nullptr;
    std::string m_path;

    struct Entries {
        int (*onLoad)(void*, void*) = nullptr;
        void (*nativeInit)(void*, void*, int, int) = nullptr;
        int (*version)() = nullptr;
        void (*setProjectDir)(const char*) = nullptr;
        void (*setDataDir)(const char*) = nullptr;
        void (*setAudioSilent)(int) = nullptr;
        void (*setPlayerArgs)(int, const char* const*) = nullptr;
        void (*setGLAvailable)(int) = nullptr;
        void (*mainLoop)(float) = nullptr;
        void (*touchBegan)(int, float, float) = nullptr;
        void (*touchMoved)(int, float, float) = nullptr;
        void (*touchEnded)(int, float, float) = nullptr;
        void (*accelerate)(double, double, double, double) = nullptr;
        void (*enterBackground)() = nullptr;
        void (*enterForeground)() = nullptr;
        int (*execLua)(const char*) = nullptr;
        int (*queryLua)(const char*, char*, int) = nullptr;
        long (*nodeCount)() = nullptr;
        unsigned long (*frameCount)() = nullptr;
        void (*frameTiming)(double*, double*, unsigned*) = nullptr;
        void (*roundView)(GameRoundView*) = nullptr;
    } m_entries;
};

}  // namespace host
