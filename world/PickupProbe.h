// Read-only views of the pickups for tools, automation and script authors:
// a coin's kind, life and pickup mark, a prop's id and group. Nothing here
// changes the round. Bound to the scripts as "PickupProbe"
// (world/lua/Pickups.pkg, docs/enemy-probe.md).
#pragma once

struct lua_State;
namespace engine {
class Node;
}

// Generated from world/lua/Pickups.pkg: registers "PickupProbe".
int luaopen_Pickups(lua_State* L);

class PickupProbe {
public:
    // Of a coin; -1 (or -1.0, false) for any other node or null.
    static int coinKind(engine::Node* node);
    static float coinLifeLeft(engine::Node* node);
    static bool coinCollected(engine::Node* node);
    // Of a prop; -1 for any other node or null.
    static int propId(engine::Node* node);
    static int propGroup(engine::Node* node);
};
