/*
 * Moves an object along its angle, keeps it inside the arena, tests contact and turns lost hit
 * points into death. The clamp works on the node's own position, the contact tests on world
 * origins, so objects under different parents can be compared. Damage runs from beHurt through the
 * virtual doWileDead to the dead flag, which the world manager looks for when it prunes its lists.
 */
#include "world/GameObj.h"

#include <cmath>

#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"

namespace {

// Both ends are kept as they are: 180 stays 180 and -180 stays -180, while 190 becomes -170.
float wrapDegrees(float a)
{
    while (a > 180.f) a -= 360.f;
    while (a < -180.f) a += 360.f;
    return a;
}

}  // namespace

GameObj::GameObj() : m_HitPoints(HxValue::create())
{
    m_HitPoints->setMaxValue(1.f);
    m_HitPoints->fullValue();
}

bool GameObj::isAlife() { return !m_HitPoints->isEmpty(); }

void GameObj::doWileDead() { setIsDead(true); }

void GameObj::moveByAngle(float dt)
{
    // sin θ × speed × dt, multiplied left to right: a replayed round must
    // land on the same points to the last bit.
    const float theta = getMoveAngle() * kDegToRad;
    moveY(sinf(theta) * getSpeeed() * dt);
    moveX(cosf(theta) * getSpeeed() * dt);
}

uint8_t GameObj::boundaryLimit()
{
    // With the box starting at (20, 20), the lowest position allowed is (60, 80). The sides are
    // checked one after another, so in the lower left corner both coordinates are clamped but
    // Boundary_Bottom is returned.
    engine::Rect box;
    GameObjManager::getInstance()->getWorldBox(box);
    uint8_t side = Boundary_None;
    if (getPositionX() < box.origin.x + 40.f) {
        setPositionX(box.origin.x + 40.f);
        side = Boundary_Left;
    }
    if (getPositionY() < box.origin.y + 60.f) {
        setPositionY(box.origin.y + 60.f);
        side = Boundary_Bottom;
    }
    if (getPositionX() > box.origin.x + box.size.width - 40.f) {
        setPositionX(box.origin.x + box.size.width - 40.f);
        side = Boundary_Right;
    }
    if (getPositionY() > box.origin.y + box.size.height - 60.f) {
        setPositionY(box.origin.y + box.size.height - 60.f);
        side = Boundary_Top;
    }
    return side;
}

bool GameObj::isCollisionObj(GameObj* other)
{
    if (!other) return false;
    const engine::Vec2 a = other->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 b = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float ro = other->getBodyRadius();
    const float rt = getBodyRadius();
    // Comparing squares spares the root. Radii 30 and 40 give 900 + 1600 = 2500, so contact begins
    // at a distance of 50.
    return dx * dx + dy * dy <= ro * ro + rt * rt;
}

bool GameObj::isCollisionMoney(GameObj* other)
{
    if (!other) return false;
    const engine::Vec2 a = other->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 b = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return sqrtf(dx * dx + dy * dy) < kMoneyReach;
}

void GameObj::beHurt(int damage)
{
    m_HitPoints->subValue(static_cast<float>(damage));
    // Runs again on each further hit that finds the hit points empty, so an override of doWileDead
    // must bear repeated calls.
    if (m_HitPoints->isEmpty()) doWileDead();
}

void GameObj::setSpx(HxSpriteX* sprite, int z)
{
    // Without this return the current sprite would be removed with clean-up and then added again.
    // It also means that passing the same sprite with another z changes nothing.
    if (sprite == m_Spx) return;
    if (m_Spx) removeChild(m_Spx, true);
    m_Spx = sprite;
    if (m_Spx) addChild(m_Spx, z);
}

void GameObj::setIsMirror(bool mirror)
{
    if (mirror == m_IsMirror) return;
    m_IsMirror = mirror;
    if (m_Spx) m_Spx->setIsMirror(mirror);
}

float GameObj::getWorldX() const { return convertToWorldSpace(engine::Vec2(0.f, 0.f)).x; }

float GameObj::getWorldY() const { return convertToWorldSpace(engine::Vec2(0.f, 0.f)).y; }

float GameObj::RotionNodeToWorld(float angle) const
{
    // Starts at the parent, so the object's own rotation is not counted. Angle 170 under a parent
    // turned by 30 gives 200, wrapped to -160.
    for (engine::Node* n = getParent(); n; n = n->getParent()) angle = wrapDegrees(angle + n->getRotation());
    return angle;
}

float GameObj::RotionWorldToNode(float angle) const
{
    for (engine::Node* n = getParent(); n; n = n->getParent()) angle = wrapDegrees(angle - n->getRotation());
    return angle;
}
