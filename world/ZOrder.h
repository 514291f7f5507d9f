// Z-orders on the play-field layer shared between the round's classes.
#pragma once

namespace ZOrder {
enum Value : int {
    Background = 0,
    Shot = 0,  // unless the builder sets one
    Coin = 1,
    Prop = 1,
    Ghost = 1,
    Monster = 2,
    Actor = 3,
    FreezeMarker = 101,
    Hud = 999,
    Staff = 1000,
    FreezeField = 1000,
    FreezeBlast = 1005,
    PracticeHint = 2000,
};
}  // namespace ZOrder
