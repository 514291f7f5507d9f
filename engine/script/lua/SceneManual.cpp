/*
 * Lets scripts hand Lua functions to a Node as per-frame callbacks. A function is stored in the
 * Lua registry, and the node receives the integer reference, not the function itself. The
 * reference keeps the function from being collected until it is released.
 */
#include "engine/script/lua/ManualBindingSupport.h"

#include "engine/scene/Node.h"
#include "engine/script/LuaBindingSupport.h"

namespace engine {

namespace {

// node:addEnterFrameListener(fn) -> id for removeEnterFrameListener(id)
int nodeAddEnterFrameListener(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "engine::Node", 0, &err) || !luaIsFunctionArg(L, 2, "LUA_FUNCTION", 0, &err) ||
        !tolua_isnoobj(L, 3, &err)) {
        tolua_error(L, "#ferror in function 'addEnterFrameListener'.", &err);
        return 0;
    }
    auto* node = static_cast<Node*>(tolua_tousertype(L, 1, nullptr));
    // Tested before luaL_ref, so a failed call leaves no reference behind in the registry.
    if (!node) return luaL_error(L, "invalid 'self' in function 'addEnterFrameListener'");
    // luaL_ref pops the value it stores, so a copy of the argument is pushed for it.
    lua_pushvalue(L, 2);
    int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    node->addEnterFrameListener(handler);
    // The registry reference doubles as the listener's id for the script.
    lua_pushinteger(L, handler);
    return 1;
}

// node:scheduleUpdateWithScriptHandler(fn [, priority]): the script
// update handler plus a scheduled walk from this node.
int nodeScheduleUpdateWithScriptHandler(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "engine::Node", 0, &err) || !luaIsFunctionArg(L, 2, "LUA_FUNCTION", 0, &err) ||
        !tolua_isnumber(L, 3, 1, &err) || !tolua_isnoobj(L, 4, &err)) {
        tolua_error(L, "#ferror in function 'scheduleUpdateWithScriptHandler'.", &err);
        return 0;
    }
    auto* node = static_cast<Node*>(tolua_tousertype(L, 1, nullptr));
    // An omitted priority becomes 0, and a fractional one is cut towards zero: 2.7 gives 2.
    int priority = static_cast<int>(tolua_tonumber(L, 3, 0));
    if (!node) return luaL_error(L, "invalid 'self' in function 'scheduleUpdateWithScriptHandler'");
    lua_pushvalue(L, 2);
    int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    // The handler is in place before the node is scheduled.
    node->registerScriptUpdateHandler(handler);
    node->scheduleUpdateWithPriority(priority);
    return 0;
}

}  // namespace

void luaOpenSceneManual(lua_State* L)
{
    addMethod(L, "engine::Node", "addEnterFrameListener", nodeAddEnterFrameListener);
    addMethod(L, "engine::Node", "scheduleUpdateWithScriptHandler", nodeScheduleUpdateWithScriptHandler);
}

}  // namespace engine
