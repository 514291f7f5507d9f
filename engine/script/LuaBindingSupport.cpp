#include "engine/script/LuaBindingSupport.h"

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

}  // namespace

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
