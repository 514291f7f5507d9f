// libgame.so as the phone's Java side sees it: loaded at run time, entered
// through JNI_OnLoad and the renderer's native init, then driven through
// its player bridge (frame, input, lifecycle). The library keeps its own
// engine; the player reaches the game only through these entries.
#pragma once

#include <string>
#include <vector>

#include "app/JniEntry.h"
#include "app/host/PlayerBridge.h"
#include "host/PlayerArgsTable.h"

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
    // PLAYER_ARGS: the command line as given and the fields saying what it means.
    void setPlayerArgs(const std::vector<std::string>& args, const std::vector<PlayerArgField>& fields);
    // A log of the audio requests for RoundProbe (the headless player's).
    void setAudioRecording(bool on);

    void setGLAvailable(bool available);
    // Before boot: no context will ever come; pictures are sized, not decoded.
    void setDrawingDisabled(bool disabled);
    void mainLoop(float dt);
    void touchBegan(float x, float y);
    void touchMoved(float x, float y);
    void touchEnded(float x, float y);
    void touchCancelled(float x, float y);
    void accelerate(double x, double y, double z, double timestamp);
    void enterBackground();
    void enterForeground();
    void keyBack();
    bool quitRequested();
    // The main script's error, or "" when it ran.
    std::string startupError();
    void setScriptErrorBanners(bool on);
    // False when the store has no such key.
    bool settingsValue(const std::string& key, std::string& value);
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

    // Typed from the library's own declarations: a changed signature
    // fails to compile here.
    struct Entries {
        decltype(&JNI_OnLoad) onLoad = nullptr;
        decltype(&Java_org_oldwoman_game_GameRenderer_nativeInit) nativeInit = nullptr;
        decltype(&game_bridge_version) version = nullptr;
        decltype(&game_set_project_dir) setProjectDir = nullptr;
        decltype(&game_set_data_dir) setDataDir = nullptr;
        decltype(&game_set_audio_silent) setAudioSilent = nullptr;
        decltype(&game_set_player_args) setPlayerArgs = nullptr;
        decltype(&game_set_audio_recording) setAudioRecording = nullptr;
        decltype(&game_set_gl_available) setGLAvailable = nullptr;
        decltype(&game_set_drawing_disabled) setDrawingDisabled = nullptr;
        decltype(&game_main_loop) mainLoop = nullptr;
        decltype(&game_touch_began) touchBegan = nullptr;
        decltype(&game_touch_moved) touchMoved = nullptr;
        decltype(&game_touch_ended) touchEnded = nullptr;
        decltype(&game_touch_cancelled) touchCancelled = nullptr;
        decltype(&game_accelerate) accelerate = nullptr;
        decltype(&game_enter_background) enterBackground = nullptr;
        decltype(&game_enter_foreground) enterForeground = nullptr;
        decltype(&game_key_back) keyBack = nullptr;
        decltype(&game_quit_requested) quitRequested = nullptr;
        decltype(&game_startup_error) startupError = nullptr;
        decltype(&game_set_script_error_banners) setScriptErrorBanners = nullptr;
        decltype(&game_settings_value) settingsValue = nullptr;
        decltype(&game_exec_lua) execLua = nullptr;
        decltype(&game_query_lua) queryLua = nullptr;
        decltype(&game_node_count) nodeCount = nullptr;
        decltype(&game_frame_count) frameCount = nullptr;
        decltype(&game_frame_timing) frameTiming = nullptr;
        decltype(&game_round_view) roundView = nullptr;
    } m_entries;
};

}  // namespace host
