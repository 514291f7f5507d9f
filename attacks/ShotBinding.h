// The script side of shots: the generated tolua++ module (luaopen_Shot
// registers the read-only class "Shot") and a way for scripts to reach
// the shots on the play field.
#pragma once

struct lua_State;
class Shot;

// Generated from attacks/lua/Shot.pkg.
int luaopen_Shot(lua_State* L);

class ShotBinding {
public:
    // Shots among the children of the world manager's current layer.
    static int getShotCount();
    // The index-th of them (0 first), or null past the last.
    static Shot* getShotAt(int index);
};
