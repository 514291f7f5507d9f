#include "host/GameLibrary.h"

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "app/host/PlayerBridge.h"
#include "engine/platform/FileUtils.h"

#ifndef PLAYER_BUILD_DIR
#define PLAYER_BUILD_DIR ""
#endif

namespace host {

namespace {

// The native init of the renderer class of the application's Java package
// (org.oldwoman.game.GameRenderer).
const char kNativeInitSymbol[] = "Java_org_oldwoman_game_GameRenderer_nativeInit";

// A Java VM without Java: every request fails the way a VM refuses a
// thread it does not know, so the library may keep and ask it safely.
jint JNICALL refuse(JavaVM*) { return JNI_ERR; }
jint JNICALL refuseAttach(JavaVM*, void** env, void*)
{
    if (env) *env = nullptr;
    return JNI_ERR;
}
jint JNICALL refuseGetEnv(JavaVM*, void** env, jint)
{
    if (env) *env = nullptr;
    return JNI_EDETACHED;
}

JNIInvokeInterface_ makeInvokeInterface()
{
    JNIInvokeInterface_ table;
    std::memset(&table, 0, sizeof table);
    table.DestroyJavaVM = refuse;
    table.AttachCurrentThread = refuseAttach;
    table.DetachCurrentThread = refuse;
    table.GetEnv = refuseGetEnv;
    table.AttachCurrentThreadAsDaemon = refuseAttach;
    return table;
}

JNIInvokeInterface_ g_invokeInterface = makeInvokeInterface();
JavaVM g_javaVM = {&g_invokeInterface};

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    return engine::FileUtils::directoryOf(buffer);
}

template <typename F>
void assign(F& slot, void* address)
{
    slot = reinterpret_cast<F>(address);
}

}  // namespace

std::vector<std::string> GameLibrary::candidatePaths()
{
    std::vector<std::string> paths;
    std::string dir = executableDirectory();
    if (!dir.empty()) {
        paths.push_back(dir + "/libgame.so");
        std::string parent = engine::FileUtils::directoryOf(dir);
        if (!parent.empty()) paths.push_back(parent + "/libgame.so");
    }
    std::string build = PLAYER_BUILD_DIR;
    if (!build.empty() && build + "/libgame.so" != (paths.empty() ? "" : paths.back())) {
        paths.push_back(build + "/libgame.so");
    }
    return paths;
}

bool GameLibrary::load(std::string& error)
{
    std::string tried;
    for (const std::string& candidate : candidatePaths()) {
        if (access(candidate.c_str(), R_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        // Local: the library's engine stays its own, as in its own process.
        m_handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char* why = dlerror();
            error = "cannot load " + candidate + ": " + (why ? why : "unknown error");
            return false;
        }
        m_path = candidate;
        break;
    }
    if (!m_handle) {
        error = "libgame.so not found (looked for " + tried + ")";
        return false;
    }
    return resolve(error);
}

void* GameLibrary::symbol(const char* name, std::string& missing)
{
    void* address = dlsym(m_handle, name);
    if (!address) missing += (missing.empty() ? "" : ", ") + std::string(name);
    return address;
}

bool GameLibrary::resolve(std::string& error)
{
    std::string missing;
    Entries& e = m_entries;
    assign(e.onLoad, symbol("JNI_OnLoad", missing));
    assign(e.nativeInit, symbol(kNativeInitSymbol, missing));
    assign(e.version, symbol("game_bridge_version", missing));
    assign(e.setProjectDir, symbol("game_set_project_dir", missing));
    assign(e.setDataDir, symbol("game_set_data_dir", missing));
    assign(e.setAudioSilent, symbol("game_set_audio_silent", missing));
    assign(e.setPlayerArgs, symbol("game_set_player_args", missing));
    assign(e.setGLAvailable, symbol("game_set_gl_available", missing));
    assign(e.mainLoop, symbol("game_main_loop", missing));
    assign(e.touchBegan, symbol("game_touch_began", missing));
    assign(e.touchMoved, symbol("game_touch_moved", missing));
    assign(e.touchEnded, symbol("game_touch_ended", missing));
    assign(e.accelerate, symbol("game_accelerate", missing));
    assign(e.enterBackground, symbol("game_enter_background", missing));
    assign(e.enterForeground, symbol("game_enter_foreground", missing));
    assign(e.execLua, symbol("game_exec_lua", missing));
    assign(e.queryLua, symbol("game_query_lua", missing));
    assign(e.nodeCount, symbol("game_node_count", missing));
    assign(e.frameCount, symbol("game_frame_count", missing));
    assign(e.frameTiming, symbol("game_frame_timing", missing));
    assign(e.roundView, symbol("game_round_view", missing));
    if (!missing.empty()) {
        error = m_path + " lacks " + missing;
        return false;
    }
    int version = e.version();
    if (version != GAME_PLAYER_BRIDGE_VERSION) {
        error = m_path + " speaks player bridge version " + std::to_string(version) + ", this player " +
                std::to_string(GAME_PLAYER_BRIDGE_VERSION);
        return false;
    }
    return true;
}

int GameLibrary::onLoad() { return m_entries.onLoad(&g_javaVM, nullptr); }

void GameLibrary::nativeInit(int width, int height)
{
    // The entry takes the Java environment and renderer object; it does not
    // call back into Java, so none is passed.
    m_entries.nativeInit(nullptr, nullptr, width, height);
}

void GameLibrary::setProjectDir(const std::string& dir) { m_entries.setProjectDir(dir.c_str()); }
void GameLibrary::setDataDir(const std::string& dir) { m_entries.setDataDir(dir.c_str()); }
void GameLibrary::setAudioSilent(bool silent) { m_entries.setAudioSilent(silent ? 1 : 0); }

void GameLibrary::setPlayerArgs(const std::vector<std::string>& args)
{
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    m_entries.setPlayerArgs(static_cast<int>(argv.size()), argv.data());
}

void GameLibrary::setGLAvailable(bool available) { m_entries.setGLAvailable(available ? 1 : 0); }
void GameLibrary::mainLoop(float dt) { m_entries.mainLoop(dt); }
void GameLibrary::touchBegan(float x, float y) { m_entries.touchBegan(0, x, y); }
void GameLibrary::touchMoved(float x, float y) { m_entries.touchMoved(0, x, y); }
void GameLibrary::touchEnded(float x, float y) { m_entries.touchEnded(0, x, y); }

void GameLibrary::accelerate(double x, double y, double z, double timestamp)
{
    m_entries.accelerate(x, y, z, timestamp);
}

void GameLibrary::enterBackground() { m_entries.enterBackground(); }
void GameLibrary::enterForeground() { m_entries.enterForeground(); }
int GameLibrary::execLua(const std::string& code) { return m_entries.execLua(code.c_str()); }

bool GameLibrary::queryLua(const std::string& code, std::string& result)
{
    char text[256];
    bool ok = m_entries.queryLua(code.c_str(), text, static_cast<int>(sizeof text)) == 0;
    result = ok ? text : "";
    return ok;
}
long GameLibrary::nodeCount() { return m_entries.nodeCount(); }
unsigned long GameLibrary::frameCount() { return m_entries.frameCount(); }

void GameLibrary::frameTiming(double& logicMs, double& drawMs, unsigned& drawCalls)
{
    m_entries.frameTiming(&logicMs, &drawMs, &drawCalls);
}

void GameLibrary::roundView(GameRoundView& view) { m_entries.roundView(&view); }

}  // namespace host
