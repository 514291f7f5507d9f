#include "host/PlayerArgsTable.h"

#include <lua.hpp>

namespace host {

namespace {

void setString(lua_State* L, const char* key, const std::string& value)
{
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, key);
}

void setNumber(lua_State* L, const char* key, double value)
{
    lua_pushnumber(L, value);
    lua_setfield(L, -2, key);
}

void setBool(lua_State* L, const char* key, bool value)
{
    lua_pushboolean(L, value ? 1 : 0);
    lua_setfield(L, -2, key);
}

}  // namespace

void PlayerArgsTable::install(lua_State* L, const PlayerOptions& options, const std::string& projectDir,
                              const std::string& dataDir)
{
    if (!L) return;
    lua_newtable(L);
    setString(L, "project", projectDir);
    setBool(L, "headless", options.headless);
    setNumber(L, "frames", static_cast<double>(options.frames));
    setNumber(L, "fixed_dt", options.fixedDt);
    if (options.hasSeed) setNumber(L, "seed", static_cast<double>(options.seed));
    setNumber(L, "frame_width", options.frameWidth);
    setNumber(L, "frame_height", options.frameHeight);
    setString(L, "data_dir", dataDir);
    if (!options.inputFile.empty()) setString(L, "input", options.inputFile);
    setBool(L, "stats", options.stats);

    lua_newtable(L);
    int i = 1;
    for (const ScreenshotRequest& shot : options.screenshots) {
        lua_newtable(L);
        setNumber(L, "frame", static_cast<double>(shot.frame));
        setString(L, "path", shot.path);
        lua_rawseti(L, -2, i++);
    }
    lua_setfield(L, -2, "screenshots");

    lua_newtable(L);
    i = 1;
    for (const std::string& arg : options.arguments) {
        lua_pushlstring(L, arg.data(), arg.size());
        lua_rawseti(L, -2, i++);
    }
    lua_setfield(L, -2, "argv");

    lua_setfield(L, LUA_GLOBALSINDEX, kGlobalName);
}

}  // namespace host
