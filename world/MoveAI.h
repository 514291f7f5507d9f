// Monster movement behaviours: the second argument of createMonster and
// the value of Monster::setMoveAI, named after the operation that runs it.
#pragma once

namespace MoveAI {
enum Value : int {
    moveToPlayerAI = 0,  // walk at the hero
    idleAI = 1,          // stand still; what YouXiZhanTing sets
    autoMoveAI = 2,      // stands still
    getAwayAI = 3,       // walk away from the hero
    getAwayAI_2 = 4,     // walk away, bouncing off the world box
    lineMoveAi = 5,      // keep the move angle; removed outside the window
    colonyAi = 6,        // stands still
};
}  // namespace MoveAI
