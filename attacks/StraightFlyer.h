// The frame every straight-flying shot shares: it flies straight on at its
// speed, carries its picture under the shot-picture tag (so a muzzle can
// turn it) and lives for its life time. The requester aims it.
#pragma once

class HxSpriteX;
class Shot;

namespace StraightFlyer {
void dress(Shot* shot, HxSpriteX* picture, float speed, float radius, float life);
}
