// Read-only views of the monsters for tools, automation and script
// authors: a monster's kind, state, move-AI, hits left and timers. Nothing
// here changes the round. Bound to the scripts as "EnemyProbe"
// (enemies/lua/Enemies.pkg, docs/enemy-probe.md).
#pragma once

struct lua_State;
namespace engine {
class Node;
}

// Generated from enemies/lua/Enemies.pkg: registers "EnemyProbe".
int luaopen_Enemies(lua_State* L);

class EnemyProbe {
public:
    // Of a monster; -1 (or -1.0) for any other node or null.
    static int kind(engine::Node* node);
    static int state(engine::Node* node);
    static int moveAI(engine::Node* node);
    static int hitsLeft(engine::Node* node);
    static float liveTime(engine::Node* node);
    static float deathTimer(engine::Node* node);
};
