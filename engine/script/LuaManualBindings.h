// Script functions written by hand where generated code would not do:
// variable argument lists and Lua tables, and results that would keep a
// C++ object alive across a possible Lua error.
#pragma once

struct lua_State;

namespace engine {

// Adds them to the classes the generated engine bindings registered.
void luaOpenManualBindings(lua_State* L);

}  // namespace engine
