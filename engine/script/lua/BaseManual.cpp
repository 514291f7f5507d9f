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

}  // namespace

// rect.origin and rect.size keep their rect alive.
void luaOpenBaseManual(lua_State* L)
{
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
