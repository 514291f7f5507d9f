/*
 * Reads and writes table fields on the Lua stack, choosing the route by what the container is. A
 * plain table is accessed directly, a value with a metatable goes through a protected call to a
 * small C function, and anything else yields nil or a refusal. Failures are logged and the stack
 * keeps the same shape as on success, so callers need no separate cleanup.
 */
#include "script/LuaTableWalk.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/base/Log.h"

namespace {

int gettableThunk(lua_State* L)
{
    lua_gettable(L, 1);
    return 1;
}

int settableThunk(lua_State* L)
{
    lua_settable(L, 1);
    return 0;
}

bool hasMetatable(lua_State* L, int index)
{
    // Nothing is pushed when there is no metatable, so both outcomes leave the stack as it was.
    if (!lua_getmetatable(L, index)) return false;
    lua_pop(L, 1);
    return true;
}

}  // namespace

void LuaTableWalk::pushGlobal(lua_State* L, const char* name)
{
    if (!name) {
        lua_pushnil(L);
        return;
    }
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_pushstring(L, name);
    // The globals table is read like any other container, so a metamethod set on it also runs
    // protected.
    index(L);
    lua_remove(L, -2);
}

void LuaTableWalk::index(lua_State* L)
{
    bool isTable = lua_type(L, -2) == LUA_TTABLE;
    bool withMeta = hasMetatable(L, -2);
    if (isTable && !withMeta) {
        // A plain table cannot raise on a read.
        lua_gettable(L, -2);
        return;
    }
    if (!withMeta) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    // A metamethod runs: it may raise, so it runs under a protected call.
    lua_pushcfunction(L, gettableThunk);
    lua_pushvalue(L, -3);
    // The same -3 now means the key, because the container copy moved everything down by one.
    lua_pushvalue(L, -3);
    if (lua_pcall(L, 2, 1, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        engine::log("script", "reading a script value failed: %s", message ? message : "(no message)");
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    lua_remove(L, -2);
}

void LuaTableWalk::rawIndex(lua_State* L)
{
    if (lua_type(L, -2) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_rawget(L, -2);
}

bool LuaTableWalk::setField(lua_State* L)
{
    bool isTable = lua_type(L, -3) == LUA_TTABLE;
    bool withMeta = hasMetatable(L, -3);
    if (isTable && !withMeta) {
        lua_settable(L, -3);
        lua_pop(L, 1);
        return true;
    }
    if (!withMeta) {
        lua_pop(L, 3);
        return false;
    }
    lua_pushcfunction(L, settableThunk);
    // [container, key, value, function] becomes [function, container, key, value], the order
    // lua_pcall needs; the call then consumes all four.
    lua_insert(L, -4);
    if (lua_pcall(L, 3, 0, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        engine::log("script", "setting a script value failed: %s", message ? message : "(no message)");
        lua_pop(L, 1);
        return false;
    }
    return true;
}

bool LuaTableWalk::reserve(lua_State* L, int n)
{
    if (lua_checkstack(L, n)) return true;
    engine::log("script", "the Lua stack cannot grow by %d values", n);
    return false;
}
