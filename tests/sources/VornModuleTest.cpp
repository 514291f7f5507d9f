// Files read relative to the package directory, scripts run under their
// chunk name with a traceback handler, and the module's one assertion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/platform/FileUtils.h"
#include "script/LuaEx.h"
#include "script/ScriptFixture.h"
#include "sources/module/VornModule.h"

namespace {

// The resource root is the "vorn" fixture package, so a directory such as scripts/game/data is
// looked up inside it.
class VornModuleTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(testsupport::fixturePackage("vorn"));
    }
};

TEST_F(VornModuleTest, RunscriptReadsFromThePackageDirectoryAndKeepsIt)
{
    // Running a script also sets the package directory, and the setting stays: the getWrapper call
    // below finds three.bin without naming a directory.
    LuaEx::runscript("scripts/game/data", "RenWu.lua");
    EXPECT_EQ(number("renwu_loaded"), 7);
    EXPECT_EQ(text("renwu_source"), "VORNLUA [RenWu.lua]");
    EXPECT_EQ(VornModule::getPackage(), "scripts/game/data");

    vorn_buffer_wrapper later = VornModule::getWrapper("three.bin");
    ASSERT_EQ(later.length, 3);
    EXPECT_EQ(std::memcmp(later.data, "abc", 3), 0);
    // The end symbol is a zero byte that is counted in the length, so "abc" grows from 3 to 4.
    // Code that needs the real size has to take it before this call.
    later.addEndSymbol();
    ASSERT_EQ(later.length, 4);
    EXPECT_EQ(later.data[3], 0);
    later.drop();
    EXPECT_EQ(later.data, nullptr);
    EXPECT_EQ(later.length, 0);
}

// The separator is added even when the package is empty, which turns the name into "/RenWu.lua".
// No file is found there, and a failed read shows as null data with length 0.
TEST_F(VornModuleTest, PathRule)
{
    VornModule::package("scripts/game/data");
    EXPECT_EQ(VornModule::pathOf("RenWu.lua"), "scripts/game/data/RenWu.lua");
    VornModule::package("");
    EXPECT_EQ(VornModule::pathOf("RenWu.lua"), "/RenWu.lua");
    vorn_buffer_wrapper missing = VornModule::getWrapper("RenWu.lua");
    EXPECT_EQ(missing.data, nullptr);
    EXPECT_EQ(missing.length, 0);
}

TEST_F(VornModuleTest, AFailingScriptLeavesItsMessageWithTracebackAndTheProgramGoesOn)
{
    VornModule::package("scripts/game/data");
    VornModule::runScript("fails.lua");
    // The error message stays on the Lua stack after the call, so the caller sees one extra value
    // there.
    ASSERT_EQ(stackTop(), 1);
    std::string message = lua_tostring(L, -1);
    EXPECT_NE(message.find("[string \"VORNLUA [fails.lua]\"]:2: data script broke"), std::string::npos) << message;
    EXPECT_NE(message.find("stack traceback:"), std::string::npos) << message;
    EXPECT_NE(message.find("in function 'inner'"), std::string::npos) << message;
    // The message is logged once, besides being left on the stack.
    EXPECT_EQ(logged("data script broke"), 1);

    // The next read empties the stack; a syntax error is left the same way.
    EXPECT_EQ(LuaEx::getInt("renwu_t", "x"), 0);
    EXPECT_EQ(stackTop(), 0);
    VornModule::runScript("bad_syntax.lua");
    ASSERT_EQ(stackTop(), 1);
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("VORNLUA [bad_syntax.lua]"), std::string::npos);
    // The leftover message is cleared by hand, so that the check after missing.lua shows that a
    // missing file pushes nothing.
    lua_settop(L, 0);

    VornModule::runScript("missing.lua");
    EXPECT_EQ(stackTop(), 0);
}

// A string or number error gets the traceback added, so error(42) ends up as text. A table is
// passed through as it is. When debug is not a table, or its traceback is not a function, the
// plain message comes back rather than a second error.
TEST_F(VornModuleTest, TracebackHandler)
{
    struct Case {
        const char* setup;
        const char* raise;
        bool withTraceback;
    } cases[] = {
        {"", "error('text')", true},
        {"", "error(42)", true},
        {"", "error({})", false},
        {"debug = 5", "error('text')", false},
        {"debug = { traceback = 1 }", "error('text')", false},
    };
    for (const Case& c : cases) {
        // Some rows overwrite the global debug table. The first pass saves the real one, and each
        // later pass puts it back before its own setup runs.
        exec("saved_debug = saved_debug or debug; debug = saved_debug");
        exec(c.setup);
        lua_pushcfunction(L, VornModule::traceback);
        // lua_pcall needs the handler's stack index, and the handler must lie below the function
        // it guards, so it is pushed first.
        int handler = lua_gettop(L);
        luaL_loadstring(L, c.raise);
        ASSERT_NE(lua_pcall(L, 0, 0, handler), 0);
        // The type is checked first because lua_tostring gives null for a table, and a std::string
        // must not be built from null.
        bool isText = lua_type(L, -1) == LUA_TSTRING;
        std::string message = isText ? lua_tostring(L, -1) : "";
        EXPECT_EQ(message.find("stack traceback:") != std::string::npos, c.withTraceback) << c.setup << c.raise;
        if (std::strcmp(c.raise, "error({})") == 0) {
            EXPECT_TRUE(lua_istable(L, -1));
        }
        lua_settop(L, 0);
    }
}

TEST_F(VornModuleTest, TracebackStartsAboveTheHandler)
{
    lua_pushcfunction(L, VornModule::traceback);
    luaL_loadstring(L, "local function deep() error('x') end deep()");
    // The stack was empty before the handler was pushed, so its index is 1.
    ASSERT_NE(lua_pcall(L, 0, 0, 1), 0);
    std::string message = lua_tostring(L, -1);
    // The searched text is 17 characters long with its line break, which is why the first frame
    // starts at trace + 17.
    size_t trace = message.find("stack traceback:\n");
    ASSERT_NE(trace, std::string::npos);
    // The first frame listed is the error function, not the handler.
    std::string first = message.substr(trace + 17, message.find('\n', trace + 17) - trace - 17);
    EXPECT_NE(first.find("[C]: in function 'error'"), std::string::npos) << first;
    lua_settop(L, 0);
}

using VornModuleDeathTest = VornModuleTest;

// The DeathTest suffix makes googletest run this suite before the others. Each EXPECT_DEATH runs
// its call in a child process, so the three can follow one another.
TEST_F(VornModuleDeathTest, ANameShorterThanTwoCharactersStopsTheProgram)
{
    // This is a regular expression, hence the escaped parentheses. The null test comes before
    // strlen in the condition, so a null name fails the same assertion as "" and "a".
    const char* expected = "jni/../../sources/module/VornModule:57: .*filepath != NULL && strlen\\(filepath\\) > 1";
    EXPECT_DEATH(VornModule::getWrapper("a"), expected);
    EXPECT_DEATH(VornModule::getWrapper(nullptr), expected);
    EXPECT_DEATH(VornModule::getWrapper(""), expected);
}

}  // namespace
