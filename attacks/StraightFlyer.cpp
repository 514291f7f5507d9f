/*
 * Gives a shot its caller already made the move type, picture, speed, radius and life time of a
 * straight flyer.
 */
#include "attacks/StraightFlyer.h"

#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/ShotMove.h"

namespace StraightFlyer {

void dress(Shot* shot, HxSpriteX* picture, float speed, float radius, float life)
{
    // The shot must not be null, as it is used from here on.
    shot->setType(ShotMove_Straight);
    ShotPictures::add(shot, picture, ChildTag::ShotPicture);
    shot->setSpeeed(speed);
    shot->setBodyRadius(radius);
    shot->setLifeTime(life);
}

}  // namespace StraightFlyer
