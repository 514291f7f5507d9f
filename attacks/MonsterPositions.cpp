#include "attacks/MonsterPositions.h"

#include "engine/core/Director.h"
#include "world/GameObj.h"

MonsterPositions& MonsterPositions::instance()
{
    static MonsterPositions positions;
    return positions;
}

engine::Vec2 MonsterPositions::worldPosition(size_t index, const GameObj* monster)
{
    if (index >= m_Entries.size()) m_Entries.resize(index + 1);
    Entry& e = m_Entries[index];
    const unsigned long frame = engine::Director::getInstance()->getTotalFrames();
    const engine::Vec2& local = monster->getPosition();
    if (e.monster == monster && e.frame == frame && e.parent == monster->getParent() && e.local == local &&
        e.rotation == monster->getRotation() && e.scaleX == monster->getScaleX() &&
        e.scaleY == monster->getScaleY())
        return e.world;
    e.monster = monster;
    e.frame = frame;
    e.parent = monster->getParent();
    e.local = local;
    e.rotation = monster->getRotation();
    e.scaleX = monster->getScaleX();
    e.scaleY = monster->getScaleY();
    e.world = monster->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    return e.world;
}
