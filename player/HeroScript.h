// What the scripts may read of the hero (the module "Hero", read-only),
// and the debug hand-out of a prop ("debug_giveProp"). Generated binding:
// player/lua/Hero.pkg; luaopen_Hero registers both in a Lua state.
#pragma once

struct lua_State;

int luaopen_Hero(lua_State* L);
int tolua_Hero_open(lua_State* L);

namespace Hero {

// The hero's mode; -1 without a hero.
int getMode();
// What is left of a timed mode, in seconds (0 without a hero).
float getModeTimer();
// Which body she shows: "simple", "cannon", "death", "tank", "gatling",
// "effect" (an effect sprite), or "none".
const char* getBody();
// How far each tilt component counts: 0.5, or 0.2 while slowed.
float getTiltLimit();

}  // namespace Hero

// Gives the hero the prop with this id as if she had just taken it (its
// group's effect at the skill's level now). False, with a log line, when
// there is no hero or she is down.
bool debug_giveProp(int propId);
