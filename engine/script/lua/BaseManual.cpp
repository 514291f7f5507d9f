#include "engine/base/Log.h"
#include "engine/script/lua/ManualBindingSupport.h"

namespace engine {

namespace {

// Weak-keyed: a view userdata -> the userdata whose memory it points into.
char g_viewOwnersKey;

// rect.origin / rect.size: tolua hands out a pointer into the rect, which
// the collector may free while the script still holds the field. The view
// keeps its rect alive instead (writes through it still reach the rect).
int rectFieldKeepingTheRect(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    if (lua_isuserdata(L, 1) && lua_isuserdata(L, -1)) {
        lua_pushlightuserdata(L, &g_viewOwnersKey);
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_pushvalue(L, 1);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
    return 1;
}

// engine.log(tag, text): one line on the platform log, as the engine's own.
int engineLog(lua_State* L)
{
    const char* tag = luaL_checkstring(L, 1);
    const char* text = luaL_checkstring(L, 2);
    log(tag, "%s", text);
    return 0;
}

}  // namespace

// rect.origin and rect.size keep their rect alive; engine.log writes the
// platform log.
void luaOpenBaseManual(lua_State* L)
{
    lua_getglobal(L, "engine");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, engineLog);
        lua_setfield(L, -2, "log");
    }
    lua_pop(L, 1);

    lua_pushlightuserdata(L, &g_viewOwnersKey);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);

    luaL_getmetatable(L, "engine::Rect");
    if (lua_istable(L, -1)) {
        lua_pushstring(L, ".get");
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            for (const char* field : {"origin", "size"}) {
                lua_pushstring(L, field);
                lua_rawget(L, -2);
                if (lua_isfunction(L, -1)) {
                    lua_pushcclosure(L, rectFieldKeepingTheRect, 1);
                    lua_pushstring(L, field);
                    lua_insert(L, -2);
                    lua_rawset(L, -3);
                } else {
                    lua_pop(L, 1);
                }
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

}  // namespace engine
