// What the generated tolua++ bindings call besides tolua itself: Lua
// function arguments turned into handler references (type LUA_FUNCTION in
// a .pkg) and engine objects pushed under their most derived bound class.
// A .pkg opts in with the generator lines of engine/script/lua/Support.pkg
// ($pfile "Support.pkg" from a package in that folder).
#pragma once

#include <typeinfo>

extern "C" {
#include <lua.h>
}
#include <tolua++.h>

#include "engine/base/Ref.h"

// A Lua function argument; the binding stores it with luaL_ref and hands
// the C++ side the registry reference, which the receiver then owns.
typedef int LUA_FUNCTION;

namespace engine {

// tolua "is" check: true for a function at lo.
int luaIsFunctionArg(lua_State* L, int lo, const char* type, int def, tolua_Error* err);
// tolua "to" conversion: stores the function at lo in the registry and
// returns a pointer to the reference (read at once by the binding).
void* luaRefFunctionArg(lua_State* L, int lo, int def);

// Pushes an engine object (nil for null) under the bound class of its
// dynamic type, falling back to typeName when that type has no binding.
void luaPushObject(lua_State* L, Ref* object, const char* typeName);
// tolua push for T, a bound engine::Ref subclass (the generated code hands
// the pointer over as void*).
template <class T>
void luaPushRef(lua_State* L, void* object, const char* typeName)
{
    luaPushObject(L, static_cast<Ref*>(static_cast<T*>(object)), typeName);
}

// Every bound function under the global `name` (a tolua module or class:
// its functions, constructors and variable accessors, and those of the
// classes inside it) is replaced by a guard that turns a C++ exception into
// a script error: an exception must never unwind through Lua's C frames.
// Call it once the module is open; guarding twice changes nothing.
void luaGuardNativeFunctions(lua_State* L, const char* name);

// Filled by the generated open function (tolua's type list).
void luaRegisterTypeName(const std::type_info& info, const char* typeName);
// The bound class name of a dynamic type, or null.
const char* luaTypeNameOf(const std::type_info& info);

}  // namespace engine

#define Mtolua_typeid(L, TI, T) engine::luaRegisterTypeName(TI, T)
