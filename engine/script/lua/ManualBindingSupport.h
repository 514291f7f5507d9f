// What the hand-written bindings beside each .pkg share. Each of them
// follows one order: check and read the arguments (tolua errors may
// long-jump here, while no C++ object is alive), do the work in a plain
// helper whose objects are gone when it returns, push.
#pragma once

#include <cstdio>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

namespace engine {

// The hand-written functions of each bound module, added to the classes
// the generated bindings registered.
void luaOpenActionsManual(lua_State* L);
void luaOpenBaseManual(lua_State* L);
void luaOpenPlatformManual(lua_State* L);
void luaOpenRenderManual(lua_State* L);
void luaOpenSceneManual(lua_State* L);
void luaOpenUIManual(lua_State* L);

inline void addMethod(lua_State* L, const char* className, const char* name, lua_CFunction fn)
{
    luaL_getmetatable(L, className);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, name);
        lua_pushcfunction(L, fn);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

// Arguments from `first` on, or the elements of a table at `first`, all of
// bound type `type`. Raises a script error otherwise.
inline int checkObjectList(lua_State* L, int first, const char* type, const char* function)
{
    tolua_Error err;
    if (lua_istable(L, first) && !tolua_isusertype(L, first, type, 0, &err)) {
        int n = static_cast<int>(lua_objlen(L, first));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, first, i);
            bool ok = tolua_isusertype(L, lua_gettop(L), type, 0, &err);
            lua_pop(L, 1);
            if (!ok) return luaL_error(L, "%s: element %d of the table is not a %s", function, i, type);
        }
        return n;
    }
    int top = lua_gettop(L);
    for (int i = first; i <= top; ++i)
        if (!tolua_isusertype(L, i, type, 0, &err))
            return luaL_error(L, "%s: argument %d is not a %s", function, i - first + 1, type);
    return top - first + 1;
}

template <class T>
std::vector<T*> readObjectList(lua_State* L, int first)
{
    std::vector<T*> out;
    if (lua_istable(L, first)) {
        int n = static_cast<int>(lua_objlen(L, first));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, first, i);
            out.push_back(static_cast<T*>(tolua_tousertype(L, lua_gettop(L), nullptr)));
            lua_pop(L, 1);
        }
    } else {
        for (int i = first; i <= lua_gettop(L); ++i) out.push_back(static_cast<T*>(tolua_tousertype(L, i, nullptr)));
    }
    return out;
}

// self of a method taking no more than `maxArgs` further arguments.
template <class T>
T* checkSelf(lua_State* L, const char* type, const char* function, int maxArgs)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, type, 0, &err) || !tolua_isnoobj(L, 2 + maxArgs, &err)) {
        char message[128];
        std::snprintf(message, sizeof message, "#ferror in function '%s'.", function);
        tolua_error(L, message, &err);
        return nullptr;
    }
    auto* self = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (!self) luaL_error(L, "invalid 'self' in function '%s'", function);
    return self;
}

}  // namespace engine
