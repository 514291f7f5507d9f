/*
 * Gives each script test a known start: SetUp() clears audio requests, paths and the flags and
 * counters of the game singletons, then replaces the Lua engine and registers the game's bindings
 * on the new state. The helpers run Lua text on that state and put its stack back to the height
 * they found, so they can be mixed with checks of stackTop(). The state belongs to the engine, so
 * L is valid from the end of SetUp() until TearDown() destroys that engine.
 */
#include "script/ScriptFixture.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/Link.h"
#include "app/GameBindings.h"
#include "app/NativeEntry.h"
#include "app/ProjectConfig.h"
#include "attacks/ShotBinding.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "sources/module/VornModule.h"
#include "toolkit/AudioManager.h"

namespace testsupport {

std::string fixturePackage(const char* name) { return std::string(TEST_FIXTURES_DIR) + "/app/" + name; }

void ScriptFixture::SetUp()
{
    EngineFixture::SetUp();
    NativeEntry::destroyDelegate();
    engine::AudioEngine::instance().setForceSilent(true);
    engine::AudioEngine::instance().clearRequests();
    AudioManager::getInstance()->setIsAudioOpen(true);
    // Cleared a second time so that requests caused by switching the audio on aren't counted in
    // the test.
    engine::AudioEngine::instance().clearRequests();

    engine::FileUtils::instance().setResourceRoot("");
    engine::FileUtils::instance().setSearchPaths({});
    VornModule::package("");
    ProjectConfig::shared().reset();

    GlobalObj* global = GlobalObj::getInstance();
    global->m_JiaoChengStep = 0;
    global->m_ActorDead = false;
    global->m_InJiaoCheng = false;
    global->m_ShakeReady = true;
    global->m_QianNiaoReady = true;
    Link* link = Link::getInstance();
    link->m_Value = 0;
    link->m_State = false;
    link->m_GameMode = 1;
    link->soundState = false;
    GameDataCount::getInstance()->clean();
    GameDataCount::getInstance()->setBossNumber(0);
    GameDataCount::getInstance()->cleanHelpTest();

    // The old engine has to go first, or getInstance() would hand back the state with the globals
    // of the test before.
    engine::LuaEngine::destroyInstance();
    engine::ScriptEngineManager::instance().setScriptEngine(engine::LuaEngine::getInstance());
    L = engine::LuaEngine::getInstance()->getLuaState();
    openGameBindings(L);
    // Tests expect a stack height of 0, whatever the registration left behind.
    lua_settop(L, 0);
}

void ScriptFixture::TearDown()
{
    NativeEntry::destroyDelegate();
    EngineFixture::TearDown();
    // Destroyed after the base tear-down, so that a script state still exists while that runs.
    engine::LuaEngine::destroyInstance();
    L = nullptr;
}

std::string ScriptFixture::run(const std::string& code)
{
    int top = lua_gettop(L);
    std::string error;
    // A syntax error skips the call; both kinds of failure leave their message on top of the
    // stack.
    if (luaL_loadbuffer(L, code.data(), code.size(), "test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        // Copied before the stack is cut back, since Lua's text is valid while it lies there. An
        // error value such as a table has no text, hence the fallback.
        error = message ? message : "(non-text error)";
    }
    lua_settop(L, top);
    return error;
}

void ScriptFixture::exec(const std::string& code)
{
    std::string error = run(code);
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(error, "") << code;
}

double ScriptFixture::number(const char* expression)
{
    // "pair_sum" becomes the chunk "return pair_sum". An expression that fails or isn't numeric
    // gives 0.
    std::string code = std::string("return ") + expression;
    int top = lua_gettop(L);
    double value = 0;
    if (luaL_loadbuffer(L, code.data(), code.size(), "test") == 0 && lua_pcall(L, 0, 1, 0) == 0)
        value = lua_tonumber(L, -1);
    lua_settop(L, top);
    return value;
}

std::string ScriptFixture::text(const char* expression)
{
    // tostring() makes nil readable as "nil", while an expression that fails gives an empty
    // string.
    std::string code = std::string("return tostring(") + expression + ")";
    int top = lua_gettop(L);
    std::string value;
    if (luaL_loadbuffer(L, code.data(), code.size(), "test") == 0 && lua_pcall(L, 0, 1, 0) == 0)
        value = lua_tostring(L, -1);
    lua_settop(L, top);
    return value;
}

int ScriptFixture::logged(const std::string& part) const
{
    int n = 0;
    for (const std::string& line : logLines)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

int ScriptFixture::stackTop() const { return lua_gettop(L); }

}  // namespace testsupport
