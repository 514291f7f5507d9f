// The script side of shots: the generated tolua++ module. luaopen_Shot
// registers the read-only class "Shot", under which every shot reaches the
// scripts (RoundProbe's lists and children hand shots over as Shot).
#pragma once

struct lua_State;

// Generated from attacks/lua/Shot.pkg.
int luaopen_Shot(lua_State* L);
