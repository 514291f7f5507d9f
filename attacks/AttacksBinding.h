// The script side of the staffs and the firing bodies: the generated
// tolua++ module (read-only getters) from attacks/lua/Attacks.pkg.
#pragma once

struct lua_State;

int luaopen_Attacks(lua_State* L);
