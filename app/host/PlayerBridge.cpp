#include "app/host/PlayerBridge.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstring>
#include <string>

#include "app/ProjectConfig.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/GLContext.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"

extern "C" {

int game_bridge_version(void) { return GAME_PLAYER_BRIDGE_VERSION; }

void game_set_project_dir(const char* dir)
{
    engine::FileUtils::getInstance()->setResourceRoot(dir ? dir : "");
}

void game_set_data_dir(const char* dir)
{
    std::string d = dir ? dir : "";
    engine::FileUtils::getInstance()->setWritablePath(d);
    // The store opens lazily in the new place on its next use.
    engine::SettingsStore::getInstance()->close();
}

void game_set_audio_silent(int silent) { engine::AudioEngine::getInstance()->setForceSilent(silent != 0); }

void game_set_script_file(const char* path)
{
    ProjectConfig::getInstance()->setScriptFile(path && *path ? path : ProjectConfig::kDefaultScriptFile);
}

void game_set_debugger_type(int type) { ProjectConfig::getInstance()->setDebuggerType(type); }

void game_set_player_args(int argc, const char* const* argv)
{
    // Built with the C API, not as source text, so every byte of an
    // argument (a carriage return of a pasted chunk too) arrives as given.
    // The Lua state may not exist yet: asking for it makes it.
    lua_State* L = engine::LuaEngine::getInstance()->getLuaStack()->getLuaState();
    int top = lua_gettop(L);
    if (!lua_checkstack(L, 4)) {
        engine::log("player", "no room on the Lua stack for PLAYER_ARGS");
        return;
    }
    lua_pushstring(L, "PLAYER_ARGS");
    lua_createtable(L, argc > 0 ? argc : 0, 0);
    for (int i = 0; i < argc; ++i) {
        lua_pushstring(L, argv && argv[i] ? argv[i] : "");
        lua_rawseti(L, -2, i + 1);
    }
    // Raw: a script's guard on new globals cannot raise outside a protected call.
    lua_rawset(L, LUA_GLOBALSINDEX);
    lua_settop(L, top);
}

void game_set_gl_available(int available) { engine::GLContext::setAvailable(available != 0); }

void game_main_loop(float dt) { engine::Director::getInstance()->mainLoop(dt); }

void game_touch_began(int id, float x, float y) { engine::Director::getInstance()->handleTouchesBegin({id}, {x}, {y}); }
void game_touch_moved(int id, float x, float y) { engine::Director::getInstance()->handleTouchesMove({id}, {x}, {y}); }
void game_touch_ended(int id, float x, float y) { engine::Director::getInstance()->handleTouchesEnd({id}, {x}, {y}); }
void game_touch_cancelled(int id, float x, float y)
{
    engine::Director::getInstance()->handleTouchesCancel({id}, {x}, {y});
}

void game_accelerate(double x, double y, double z, double timestamp)
{
    engine::Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = timestamp;
    engine::Director::getInstance()->deliverAcceleration(a);
}

void game_enter_background(void)
{
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void game_enter_foreground(void)
{
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

int game_exec_lua(const char* code)
{
    if (!code) return 1;
    lua_State* L = engine::LuaEngine::getInstance()->getLuaStack()->getLuaState();
    int top = lua_gettop(L);
    int status = luaL_loadbuffer(L, code, std::strlen(code), "player --exec-at");
    if (status == 0) status = lua_pcall(L, 0, 0, 0);
    if (status != 0) engine::log("player", "Lua chunk failed: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
    lua_settop(L, top);
    return status;
}

long game_node_count(void)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? static_cast<long>(scene->countNodes()) : 0;
}

unsigned long game_frame_count(void) { return engine::Director::getInstance()->getTotalFrames(); }

void game_frame_timing(double* logic_ms, double* draw_ms, unsigned* draw_calls)
{
    const engine::FrameTiming& t = engine::Director::getInstance()->getLastFrameTiming();
    if (logic_ms) *logic_ms = t.logicMs;
    if (draw_ms) *draw_ms = t.drawMs;
    if (draw_calls) *draw_calls = t.drawCalls;
}

}  // extern "C"
