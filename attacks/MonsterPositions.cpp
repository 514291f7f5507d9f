#include "attacks/MonsterPositions.h"

#include "engine/core/Director.h"

MonsterPositions& MonsterPositions::instance()
{
    static MonsterPositions positions;
    return positions;
}

void MonsterPositions::begin() { m_Frame = engine::Director::getInstance()->getTotalFrames(); }

const engine::Vec2& MonsterPositions::convert(size_t index, const GameObj* monster)
{
    if (index >= m_Entries.size()) m_Entries.resize(index + 1);
    Entry& e = m_Entries[index];
    e.monster = monster;
    e.frame = m_Frame;
    e.parent = monster->getParent();
    e.local = monster->getPosition();
    e.rotation = monster->getRotation();
    e.scaleX = monster->getScaleX();
    e.scaleY = monster->getScaleY();
    e.world = monster->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    return e.world;
}
