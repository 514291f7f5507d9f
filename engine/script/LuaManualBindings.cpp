/*
 * Runs each module's hand-written binding opener on one Lua state; the generated classes must be
 * registered first, since addMethod() skips a class it cannot find.
 */
#include "engine/script/LuaManualBindings.h"

#include "engine/script/lua/ManualBindingSupport.h"

namespace engine {

void luaOpenManualBindings(lua_State* L)
{
    luaOpenActionsManual(L);
    luaOpenUIManual(L);
    luaOpenPlatformManual(L);
    luaOpenRenderManual(L);
    luaOpenSceneManual(L);
    luaOpenBaseManual(L);
}

}  // namespace engine
