// Lua's require() reading modules through FileUtils: package.path's
// templates are tried against the resource root and search paths, so that
// modules load from wherever the package's files are found.
#pragma once

struct lua_State;

namespace engine {

class LuaStack;

class ModuleLoader {
public:
    // Takes the place of the plain file loader in package.loaders; chunks
    // load through the stack (and so are decrypted like any script).
    static void install(lua_State* L, LuaStack* stack);
};

}  // namespace engine
