// Where spawners may put a new object: a point drawn again and again
// until it lies outside the 240 x 240 square centred on the hero.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Vec2.h"

namespace SpawnPoint {

constexpr float kHeroKeepOut = 120.f;  // half the square's side
// A world box that the square covers would never let the loop end; an
// arena that small is a broken window size, so give up, keeping the last
// draw, long after any real arena has found a point.
constexpr int kMaxDraws = 10000;

// Strictly inside the square around the hero (never without a hero).
bool nearHero(const engine::Vec2& p);

// draw() makes one candidate point from fresh random draws.
template <class Draw>
engine::Vec2 awayFromHero(Draw draw)
{
    engine::Vec2 p = draw();
    for (int n = 1; nearHero(p); ++n) {
        if (n == kMaxDraws) {
            engine::log("world", "no point outside the hero's square after %d draws", n);
            break;
        }
        p = draw();
    }
    return p;
}

}  // namespace SpawnPoint
