// Shots fired out of a body's muzzle: the body's animation reports the
// muzzle in the body's space, the shot goes on the play field at that
// point in world space, aimed where the hero faces.
#pragma once

#include "engine/base/Vec2.h"

class GameObj;
class Shot;

namespace MuzzleShot {
// The muzzle point the sprite listener hands over (a Vec2 in the body's
// space) in world space; the body's origin when the data is missing.
engine::Vec2 muzzle(const GameObj* body, const void* point);
// Where the hero faces: the negated world rotation of the body.
float aim(const GameObj* body);
// createShot(type) at `at`, moving along `angle`; with turnPicture its
// picture (tag 1) is turned by -2 * angle, so that with the shot's own
// rotation it faces its travel. Null without a play field.
Shot* fire(int type, const engine::Vec2& at, float angle, bool turnPicture);
}  // namespace MuzzleShot
