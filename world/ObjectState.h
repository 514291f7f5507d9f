// Object states (the SuperObj state). Every object starts in None; only
// monsters use the named states, the hero has modes, and shots, coins and
// props stay in None.
#pragma once

namespace ObjectState {
enum Value : int {
    None = -1,
    Stun = 1,         // frozen until the state timer runs out
    Run = 21,         // follows its movement behaviour
    Bite = 31,        // a ShiSheng close to the hero chases it, biting
    State_Dead = 42,  // plays its death and is removed
    Wounded = 43,     // blinks after a hit that did not kill
    Spawn = 61,       // grows in after creation
};

// Only these states can be hit by shots, the staff, the hero's modes.
inline bool isHittable(int state) { return state == Run || state == Stun || state == Bite; }
}  // namespace ObjectState
