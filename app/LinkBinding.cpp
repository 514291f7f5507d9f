#include "app/LinkBinding.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "app/Link.h"
#include "engine/base/Log.h"
#include "engine/script/LuaBindingSupport.h"

namespace {

// t[lightuserdata(object)] = nil for the table t found under `name` in the
// table at `holder` (skipped when there is none).
void forgetObjectIn(lua_State* L, int holder, const char* name, void* object)
{
    lua_pushstring(L, name);
    lua_rawget(L, holder);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

// The userdata at index 1 no longer stands for `object`: the collector does
// not own it any more (no second delete when the userdata is collected),
// its box is empty (later calls report an invalid 'self' instead of using
// freed memory) and tolua's per-address cache forgets it (a new object at
// the same address gets a userdata of its own).
void detachUserdata(lua_State* L, void* object)
{
    forgetObjectIn(L, LUA_REGISTRYINDEX, "tolua_gc", object);
    if (lua_getmetatable(L, 1)) {
        forgetObjectIn(L, lua_gettop(L), "tolua_ubox", object);
        lua_pop(L, 1);
    }
    forgetObjectIn(L, LUA_REGISTRYINDEX, "tolua_ubox", object);
    if (void** box = static_cast<void**>(lua_touserdata(L, 1))) *box = nullptr;
}

}  // namespace

int LinkBinding::deleteInstance(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "Link", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
        tolua_error(L, "#ferror in function 'delete'.", &err);
        return 0;
    }
    Link* self = static_cast<Link*>(tolua_tousertype(L, 1, 0));
    if (!self) {
        tolua_error(L, "invalid 'self' in function 'delete'", nullptr);
        return 0;
    }
    if (self == Link::getInstance()) {
        engine::log("app", "delete of the Link singleton ignored");
        return 0;
    }
    detachUserdata(L, self);
    delete self;
    return 0;
}
