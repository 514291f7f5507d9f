// Opens the game's script modules on a Lua state: Link, and the read-only
// views of the round that each game folder binds. Every function they bind
// is guarded, so a native failure becomes a script error.
#pragma once

struct lua_State;

void openGameBindings(lua_State* L);
