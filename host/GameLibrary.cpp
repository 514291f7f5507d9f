/*
 * Finds the game's shared library on disk, opens it and turns its exported C functions into typed
 * function pointers, through which the rest of the class forwards its calls. Load has to succeed
 * before any method that enters the library: the pointers are null until resolve has filled them,
 * and the forwarders do not check. Load picks a path from candidatePaths, then resolve looks up
 * each entry and compares bridge versions before the library counts as usable. At the boundary
 * strings go over as char pointers and bools as 0 or 1, and text comes back through buffers owned
 * here.
 */
#include "host/GameLibrary.h"

#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <climits>

#include "app/host/PlayerBridge.h"
#include "engine/platform/FileUtils.h"
#include "host/StandInJavaVM.h"

#ifndef PLAYER_BUILD_DIR
#define PLAYER_BUILD_DIR ""
#endif

namespace host {

namespace {

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    // readlink does not terminate what it writes, so one byte is held back for the zero added
    // below. A failure (-1) and an empty result both end as "", which candidatePaths takes as no
    // directory.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    return engine::FileUtils::directoryOf(buffer);
}

// The slot's own type is deduced as F, so the cast from dlsym's untyped address always targets the
// signature declared in Entries.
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
    // Keeps the build tree from being listed twice. With the player in /b/bin the last path is
    // /b/libgame.so, so a build directory of /b adds nothing. Only the last path is compared, and
    // the empty case guards back(), which needs an element.
    if (!build.empty() && build + "/libgame.so" != (paths.empty() ? "" : paths.back())) {
        paths.push_back(build + "/libgame.so");
    }
    return paths;
}

bool GameLibrary::load(std::string& error)
{
    std::string tried;
    for (const std::string& candidate : candidatePaths()) {
        // Only an unreadable candidate is passed over. One that is readable but fails to load ends
        // the search with its own error, so a broken library next to the player is reported
        // instead of being hidden by another copy further down the list.
        if (access(candidate.c_str(), R_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        // Local: the library's engine stays its own, as in its own process.
        m_handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW binds the library's undefined functions during dlopen, so an unmet dependency
        // shows up here with dlerror's reason and not in the middle of a frame.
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
    // The handle and path are already set at this point and stay set when resolve fails; the
    // return value alone says whether the entries may be called.
    return resolve(error);
}

// Adds a name it cannot find to the list and carries on, so one failed load names all the absent
// entries at once, as in "game_key_back, game_query_lua".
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
    // The symbol's name is the declaration's own, so the two cannot part.
#define RESOLVE(slot, function) assign(e.slot, symbol(#function, missing))
    RESOLVE(onLoad, JNI_OnLoad);
    RESOLVE(nativeInit, Java_org_oldwoman_game_GameRenderer_nativeInit);
    RESOLVE(version, game_bridge_version);
    RESOLVE(setProjectDir, game_set_project_dir);
    RESOLVE(setDataDir, game_set_data_dir);
    RESOLVE(setAudioSilent, game_set_audio_silent);
    RESOLVE(setPlayerArgs, game_set_player_args);
    RESOLVE(setAudioRecording, game_set_audio_recording);
    RESOLVE(setGLAvailable, game_set_gl_available);
    RESOLVE(setDrawingDisabled, game_set_drawing_disabled);
    RESOLVE(mainLoop, game_main_loop);
    RESOLVE(touchBegan, game_touch_began);
    RESOLVE(touchMoved, game_touch_moved);
    RESOLVE(touchEnded, game_touch_ended);
    RESOLVE(touchCancelled, game_touch_cancelled);
    RESOLVE(accelerate, game_accelerate);
    RESOLVE(enterBackground, game_enter_background);
    RESOLVE(enterForeground, game_enter_foreground);
    RESOLVE(keyBack, game_key_back);
    RESOLVE(quitRequested, game_quit_requested);
    RESOLVE(startupError, game_startup_error);
    RESOLVE(setScriptErrorBanners, game_set_script_error_banners);
    RESOLVE(settingsValue, game_settings_value);
    RESOLVE(execLua, game_exec_lua);
    RESOLVE(queryLua, game_query_lua);
    RESOLVE(nodeCount, game_node_count);
    RESOLVE(frameCount, game_frame_count);
    RESOLVE(frameTiming, game_frame_timing);
    RESOLVE(roundView, game_round_view);
#undef RESOLVE
    // This has to come before the version call below, which would otherwise go through a null
    // pointer if game_bridge_version were among the missing.
    if (!missing.empty()) {
        error = m_path + " lacks " + missing;
        return false;
    }
    // Finding every name does not prove that both sides agree on arguments and meanings, so the
    // library's number must equal the one compiled into the player; newer and older are both
    // refused.
    int version = e.version();
    if (version != GAME_PLAYER_BRIDGE_VERSION) {
        error = m_path + " speaks player bridge version " + std::to_string(version) + ", this player " +
                std::to_string(GAME_PLAYER_BRIDGE_VERSION);
        return false;
    }
    return true;
}

int GameLibrary::onLoad() { return m_entries.onLoad(standInJavaVM(), nullptr); }

void GameLibrary::nativeInit(int width, int height)
{
    // The entry takes the Java environment and renderer object; it does not
    // call back into Java, so none is passed.
    m_entries.nativeInit(nullptr, nullptr, width, height);
}

void GameLibrary::setProjectDir(const std::string& dir) { m_entries.setProjectDir(dir.c_str()); }
void GameLibrary::setDataDir(const std::string& dir) { m_entries.setDataDir(dir.c_str()); }
void GameLibrary::setAudioSilent(bool silent) { m_entries.setAudioSilent(silent ? 1 : 0); }

// The arrays passed on only borrow: their char pointers belong to the strings in args and fields,
// and the arrays themselves end with this call. Neither has a null terminator, so the counts are
// what bounds them.
void GameLibrary::setPlayerArgs(const std::vector<std::string>& args, const std::vector<PlayerArgField>& fields)
{
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::vector<GamePlayerArg> named;
    for (const PlayerArgField& f : fields) named.push_back({f.path.c_str(), f.kind, f.text.c_str(), f.number});
    m_entries.setPlayerArgs(static_cast<int>(argv.size()), argv.data(), static_cast<int>(named.size()), named.data());
}

void GameLibrary::setAudioRecording(bool on) { m_entries.setAudioRecording(on ? 1 : 0); }

void GameLibrary::setGLAvailable(bool available) { m_entries.setGLAvailable(available ? 1 : 0); }
void GameLibrary::setDrawingDisabled(bool disabled) { m_entries.setDrawingDisabled(disabled ? 1 : 0); }
void GameLibrary::mainLoop(float dt) { m_entries.mainLoop(dt); }
// The first argument is the touch's id. It is 0 in all four touch calls, so they describe one and
// the same finger.
void GameLibrary::touchBegan(float x, float y) { m_entries.touchBegan(0, x, y); }
void GameLibrary::touchMoved(float x, float y) { m_entries.touchMoved(0, x, y); }
void GameLibrary::touchEnded(float x, float y) { m_entries.touchEnded(0, x, y); }
void GameLibrary::touchCancelled(float x, float y) { m_entries.touchCancelled(0, x, y); }

void GameLibrary::accelerate(double x, double y, double z, double timestamp)
{
    m_entries.accelerate(x, y, z, timestamp);
}

void GameLibrary::enterBackground() { m_entries.enterBackground(); }
void GameLibrary::enterForeground() { m_entries.enterForeground(); }
int GameLibrary::execLua(const std::string& code) { return m_entries.execLua(code.c_str()); }
void GameLibrary::keyBack() { m_entries.keyBack(); }
bool GameLibrary::quitRequested() { return m_entries.quitRequested() != 0; }
void GameLibrary::setScriptErrorBanners(bool on) { m_entries.setScriptErrorBanners(on ? 1 : 0); }

// A return of 0 from the entry means there is no error, and the buffer is then not read. Otherwise
// the text is taken up to its first zero byte, within 16384 bytes.
std::string GameLibrary::startupError()
{
    std::vector<char> text(16384);
    if (m_entries.startupError(text.data(), static_cast<int>(text.size())) == 0) return "";
    return text.data();
}

// Nonzero means found here, the reverse of queryLua's convention. A missing key also clears value,
// so the caller cannot go on with an old one; the return value tells a missing key from an empty
// setting.
bool GameLibrary::settingsValue(const std::string& key, std::string& value)
{
    char text[1024];
    const bool found = m_entries.settingsValue(key.c_str(), text, static_cast<int>(sizeof text)) != 0;
    value = found ? text : "";
    return found;
}

// The entry returns 0 for success, as execLua does, and this turns it into true. The result has to
// fit a buffer of 256 bytes, so it suits short answers such as a number or a flag.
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
