/*
 * The rejection test behind awayFromHero, which redraws while it returns true.
 */
#include "world/SpawnPoint.h"

#include <cmath>

#include "player/Actor.h"
#include "world/GameObjManager.h"

namespace SpawnPoint {

bool nearHero(const engine::Vec2& p)
{
    Actor* hero = GameObjManager::getInstance()->getActor();
    if (!hero) return false;
    const engine::Vec2& h = hero->getPosition();
    // Offset (119, 119) counts as near, (120, 0) does not.
    return std::fabs(p.x - h.x) < kHeroKeepOut && std::fabs(p.y - h.y) < kHeroKeepOut;
}

}  // namespace SpawnPoint
