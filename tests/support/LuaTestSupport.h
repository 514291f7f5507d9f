// Fixture for tests that run real Lua: EngineFixture plus a fresh Lua
// engine registered as the script engine, and small helpers to read
// globals back.
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "engine/script/ScriptTimer.h"
#include "support/EngineFixture.h"

namespace testsupport {

class LuaFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::LuaEngine::destroyInstance();
        lua = engine::LuaEngine::getInstance();
        engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
        stack = lua->getLuaStack();
        L = stack->getLuaState();
    }
    void TearDown() override
    {
        engine::ScriptTimer::unscheduleAll();
        EngineFixture::TearDown();
        engine::LuaEngine::destroyInstance();
    }

    // Runs code that must not fail; returns its result.
    int run(const std::string& code)
    {
        size_t before = logLines.size();
        int result = stack->executeString(code.c_str());
        EXPECT_EQ(before, logLines.size()) << "script failed: " << (logLines.empty() ? "" : logLines.back());
        return result;
    }
    double number(const char* global)
    {
        lua_getglobal(L, global);
        double v = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return v;
    }
    std::string text(const char* global)
    {
        lua_getglobal(L, global);
        const char* s = lua_tostring(L, -1);
        std::string v = s ? s : "<nil>";
        lua_pop(L, 1);
        return v;
    }
    size_t linesWith(const std::string& needle) const
    {
        size_t n = 0;
        for (const auto& l : logLines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }

    engine::LuaEngine* lua = nullptr;
    engine::LuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

}  // namespace testsupport
