#include "attacks/MonsterPositions.h"

#include "engine/core/Director.h"

MonsterPositions& MonsterPositions::instance()
{
    static MonsterPositions positions;
    return positions;
}

void MonsterPositions::begin()
{
    m_Frame = engine::Director::getInstance()->getTotalFrames();
    m_Epoch = SuperObj::contactEpoch();
    m_Trusted = m_HasTrusted && m_Frame == m_TrustedFrame && m_Epoch == m_TrustedEpoch;
}

void MonsterPositions::end()
{
    if (SuperObj::contactEpoch() != m_Epoch) {
        m_HasTrusted = false;
        return;
    }
    m_HasTrusted = true;
    m_TrustedFrame = m_Frame;
    m_TrustedEpoch = m_Epoch;
}

const MonsterPositions::Entry& MonsterPositions::check(size_t index, const GameObj* monster)
{
    if (index >= m_Entries.size()) m_Entries.resize(index + 1);
    Entry& e = m_Entries[index];
    e.state = monster->getState();
    e.radius = const_cast<GameObj*>(monster)->getBodyRadius();
    if (e.monster == monster && e.frame == m_Frame && e.local == monster->getPosition() &&
        e.parent == monster->getParent() && e.rotation == monster->getRotation() &&
        e.scaleX == monster->getScaleX() && e.scaleY == monster->getScaleY())
        return e;
    e.monster = monster;
    e.frame = m_Frame;
    e.parent = monster->getParent();
    e.local = monster->getPosition();
    e.rotation = monster->getRotation();
    e.scaleX = monster->getScaleX();
    e.scaleY = monster->getScaleY();
    e.world = monster->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    return e;
}
