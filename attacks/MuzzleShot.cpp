/*
 * Turns a body's muzzle point and facing into a placed, aimed shot: muzzle and aim yield the
 * position and angle that fire takes.
 */
#include "attacks/MuzzleShot.h"

#include "attacks/Shot.h"
#include "world/ChildTag.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"

namespace MuzzleShot {

engine::Vec2 muzzle(const GameObj* body, const void* point)
{
    const engine::Vec2 local = point ? *static_cast<const engine::Vec2*>(point) : engine::Vec2(0, 0);
    return body->convertToWorldSpace(local);
}

// A body turned by 30 in the world gives -30.
float aim(const GameObj* body) { return -body->RotionNodeToWorld(0.f); }

Shot* fire(int type, const engine::Vec2& at, float angle, bool turnPicture)
{
    Shot* shot = GameObjManager::getInstance()->createShot(type);
    if (!shot) return nullptr;
    // Set after createShot, so both replace any position or heading given there.
    shot->setPosition(at);
    shot->setMoveAngle(angle);
    if (turnPicture)
        if (engine::Node* picture = shot->getChildByTag(ChildTag::ShotPicture)) picture->setRotation(-2.f * angle);
    return shot;
}

}  // namespace MuzzleShot
