#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "host/PlayerArgsTable.h"

using host::PlayerArgsTable;
using host::PlayerOptions;

namespace {

class LuaState {
public:
    LuaState() : L(luaL_newstate()) { luaL_openlibs(L); }
    ~LuaState() { lua_close(L); }
    // Runs code; on failure the test fails with Lua's message.
    void run(const std::string& code)
    {
        int status = luaL_loadbuffer(L, code.data(), code.size(), "test") || lua_pcall(L, 0, 0, 0);
        ASSERT_EQ(status, 0) << lua_tostring(L, -1) << "\n" << code;
    }
    std::string string(const std::string& expression)
    {
        run("__result = " + expression);
        lua_getglobal(L, "__result");
        size_t n = 0;
        const char* s = lua_tolstring(L, -1, &n);
        std::string out = s ? std::string(s, n) : std::string("<not a string>");
        lua_pop(L, 1);
        return out;
    }
    lua_State* L;
};

}  // namespace

TEST(PlayerArgsTable, FieldsReadBackInLuaBesideTheArgumentList)
{
    PlayerOptions o;
    o.headless = true;
    o.frames = 300;
    o.fixedDt = 1.0 / 60.0;
    o.hasSeed = true;
    o.seed = 42;
    o.frameWidth = 1280;
    o.frameHeight = 720;
    o.inputFile = "in.txt";
    o.stats = true;
    o.screenshots.push_back({300, "shot \"one\".png"});

    LuaState lua;
    lua.run("PLAYER_ARGS = {'--headless', '--frames', '300'}");  // as the library sets the list
    lua.run(PlayerArgsTable::chunk(o, "/pkg/dir", "/data/dir"));
    EXPECT_EQ(lua.string("PLAYER_ARGS[1] .. PLAYER_ARGS[3]"), "--headless300");
    EXPECT_EQ(lua.string("PLAYER_ARGS.project"), "/pkg/dir");
    EXPECT_EQ(lua.string("PLAYER_ARGS.data_dir"), "/data/dir");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.headless)"), "true");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.stats)"), "true");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.frames)"), "300");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.fixed_dt == 1/60)"), "true");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.seed)"), "42");
    EXPECT_EQ(lua.string("PLAYER_ARGS.frame_width .. 'x' .. PLAYER_ARGS.frame_height"), "1280x720");
    EXPECT_EQ(lua.string("PLAYER_ARGS.input"), "in.txt");
    EXPECT_EQ(lua.string("PLAYER_ARGS.screenshots[1].frame .. ' ' .. PLAYER_ARGS.screenshots[1].path"),
              "300 shot \"one\".png");
}

TEST(PlayerArgsTable, AbsentValuesAreNilAndTheTableIsMadeWhenMissing)
{
    PlayerOptions o;
    LuaState lua;
    lua.run(PlayerArgsTable::chunk(o, "/p", "/d"));
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.seed) .. tostring(PLAYER_ARGS.input)"), "nilnil");
    EXPECT_EQ(lua.string("tostring(PLAYER_ARGS.headless) .. #PLAYER_ARGS.screenshots"), "false0");
}

TEST(PlayerArgsTable, QuotedStringsReadBackByteForByte)
{
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    all += std::string("\0end", 4);
    LuaState lua;
    EXPECT_EQ(lua.string(PlayerArgsTable::quote(all)), all);
    EXPECT_EQ(lua.string(PlayerArgsTable::quote("a\"]] .. os.exit() .. [[\\")), "a\"]] .. os.exit() .. [[\\");
}
