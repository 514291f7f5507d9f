// The script side of Link: the generated tolua++ module (luaopen_Link
// registers the class "Link" in a Lua state; openGameBindings opens and
// guards it with the other modules), and the guarded "delete".
#pragma once

struct lua_State;

// Generated from app/lua/Link.pkg.
int luaopen_Link(lua_State* L);
int tolua_Link_open(lua_State* L);

class LinkBinding {
public:
    // "delete" with the generated checks and messages; the singleton is
    // never freed (one log line instead).
    static int deleteInstance(lua_State* L);
};
