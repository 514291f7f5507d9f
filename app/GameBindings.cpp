#include "app/GameBindings.h"

#include "engine/script/LuaBindingSupport.h"

// Each module's opener, as its generated binding defines it.
#define GAME_MODULE(name, ...) int luaopen_##name(lua_State* L);
#include "GameModules.inc"
#undef GAME_MODULE

namespace {

// The module registry: its opener and the global tables it leaves, to be
// guarded once it is open. The rows come from the build's module table.
struct GameModule {
    int (*open)(lua_State*);
    const char* tables[6];
};
const GameModule kGameModules[] = {
#define GAME_MODULE(name, ...) {&luaopen_##name, {__VA_ARGS__}},
#include "GameModules.inc"
#undef GAME_MODULE
};

}  // namespace

void openGameBindings(lua_State* L)
{
    for (const GameModule& module : kGameModules) {
        module.open(L);
        for (const char* table : module.tables)
            if (table) engine::luaGuardNativeFunctions(L, table);
    }
}
