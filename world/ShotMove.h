// Shot move kinds (a shot's Type): how it moves and how it ends.
#pragma once

enum ShotMove : int {
    ShotMove_Straight = 0,
    ShotMove_Bounce = 1,
    ShotMove_Dash = 2,
    ShotMove_Ring = 3,
    ShotMove_FollowHero = 4,
    ShotMove_RideHero = 5,
    ShotMove_None = 6,  // does nothing
    ShotMove_ToHero = 7,
    ShotMove_ToMonster = 8,
};
