#include "engine/script/LuaBindingSupport.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>

extern "C" {
#include <lauxlib.h>
}

namespace engine {

namespace {

std::unordered_map<std::type_index, std::string>& typeNames()
{
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

// Calls the lua_CFunction kept in upvalue 1. The message is copied out of
// the exception before the Lua error is raised, so nothing with a
// destructor is alive when the error jumps.
int guardedCall(lua_State* L)
{
    auto* target = static_cast<lua_CFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    char message[256] = "unknown exception";
    try {
        return (*target)(L);
    } catch (const std::exception& e) {
        std::snprintf(message, sizeof message, "%s", e.what());
    } catch (...) {
    }
    return luaL_error(L, "native error: %s", message);
}

bool isGuardable(lua_State* L, int index)
{
    if (!lua_iscfunction(L, index) || lua_tocfunction(L, index) == guardedCall) return false;
    // Closures keep their own upvalues, which the guard would hide.
    if (lua_getupvalue(L, index, 1)) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// Guards the table at `table` (absolute index) and what hangs off it;
// `seen` (absolute index) holds the tables already done.
void guardTable(lua_State* L, int table, int seen)
{
    if (!lua_checkstack(L, 8)) return;
    lua_pushvalue(L, table);
    lua_rawget(L, seen);
    bool done = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (done) return;
    lua_pushvalue(L, table);
    lua_pushboolean(L, 1);
    lua_rawset(L, seen);

    // Keys to replace are gathered first: a table must not gain or change
    // fields while lua_next walks it.
    lua_newtable(L);
    const int replace = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, table)) {
        const char* key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : nullptr;
        // Metamethods and tolua's own entries (".collector", ...) are the
        // library's, not bindings; accessors and constructors are.
        bool binding = key && !startsWith(key, "__") &&
                       (key[0] != '.' || !std::strcmp(key, ".get") || !std::strcmp(key, ".set") ||
                        !std::strcmp(key, ".call"));
        if (binding && lua_istable(L, -1)) {
            guardTable(L, lua_gettop(L), seen);
        } else if (binding && isGuardable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_rawseti(L, replace, ++count);
        }
        lua_pop(L, 1);
    }
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, replace, i);
        lua_pushvalue(L, -1);
        lua_rawget(L, table);
        auto* target = static_cast<lua_CFunction*>(lua_newuserdata(L, sizeof(lua_CFunction)));
        *target = lua_tocfunction(L, -2);
        lua_pushcclosure(L, guardedCall, 1);
        lua_remove(L, -2);
        lua_rawset(L, table);
    }
    lua_pop(L, 1);
    // A module keeps its variables' accessors in its metatable; a class's
    // metatable is its base class.
    if (lua_getmetatable(L, table)) {
        guardTable(L, lua_gettop(L), seen);
        lua_pop(L, 1);
    }
}

}  // namespace

void luaGuardNativeFunctions(lua_State* L, const char* name)
{
    if (!name || !lua_checkstack(L, 4)) return;
    const int top = lua_gettop(L);
    lua_getglobal(L, name);
    if (lua_istable(L, -1)) {
        lua_newtable(L);
        guardTable(L, top + 1, top + 2);
    }
    lua_settop(L, top);
}

int luaIsFunctionArg(lua_State* L, int lo, const char* type, int def, tolua_Error* err)
{
    if (def && lua_gettop(L) < (lo < 0 ? -lo : lo)) return 1;
    if (lua_isfunction(L, lo)) return 1;
    err->index = lo;
    err->array = 0;
    err->type = type;
    return 0;
}

void* luaRefFunctionArg(lua_State* L, int lo, int def)
{
    (void)def;
    // Read by the generated code straight away, before anything else runs.
    static int reference;
    reference = 0;
    if (lua_isfunction(L, lo)) {
        lua_pushvalue(L, lo);
        reference = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    return &reference;
}

void luaPushObject(lua_State* L, Ref* object, const char* typeName)
{
    if (!object) {
        lua_pushnil(L);
        return;
    }
    const char* exact = luaTypeNameOf(typeid(*object));
    tolua_pushusertype(L, object, exact ? exact : typeName);
    if (!exact) return;
    // tolua keeps one userdata per address; a new object at the address of
    // a dead one must not go on wearing the dead one's class.
    luaL_getmetatable(L, exact);
    if (lua_istable(L, -1)) {
        lua_setmetatable(L, -2);
    } else {
        lua_pop(L, 1);
    }
}

void luaRegisterTypeName(const std::type_info& info, const char* typeName)
{
    if (typeName) typeNames()[std::type_index(info)] = typeName;
}

const char* luaTypeNameOf(const std::type_info& info)
{
    auto& names = typeNames();
    auto it = names.find(std::type_index(info));
    return it == names.end() ? nullptr : it->second.c_str();
}

}  // namespace engine
