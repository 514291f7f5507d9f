/*
 * Finds which listed monsters a circle touches, from cached world positions that are converted
 * again only where something differs. A caller runs begin, then nextTouching or at over the list,
 * then end; a full pass during which the contact epoch stays the same lets later passes of that
 * frame read the compact m_Near entries alone. m_Entries and m_Near share the list's indices and
 * grow together.
 */
#include "attacks/MonsterPositions.h"

#include <algorithm>
#include <limits>

#include "engine/core/Director.h"

MonsterPositions* MonsterPositions::getInstance()
{
    static MonsterPositions positions;
    return &positions;
}

void MonsterPositions::begin()
{
    m_Frame = engine::Director::getInstance()->getTotalFrames();
    m_Epoch = SuperObj::contactEpoch();
    m_Trusted = m_HasTrusted && m_Frame == m_TrustedFrame && m_Epoch == m_TrustedEpoch;
}

void MonsterPositions::end()
{
    // A changed epoch means that entries read earlier in this pass may be stale, so the next pass
    // has to check them against their monsters again.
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
    if (index >= m_Entries.size()) {
        m_Entries.resize(index + 1);
        m_Near.resize(index + 1);
    }
    Entry& e = m_Entries[index];
    // State and radius are read afresh even when the position is kept, because a change in them
    // alone does not spoil the converted position.
    e.state = monster->getState();
    e.radius = const_cast<GameObj*>(monster)->getBodyRadius();
    if (e.monster == monster && e.frame == m_Frame && e.local == monster->getPosition() &&
        e.parent == monster->getParent() && e.rotation == monster->getRotation() &&
        e.scaleX == monster->getScaleX() && e.scaleY == monster->getScaleY())
        return keepNear(index);
    e.monster = monster;
    e.frame = m_Frame;
    e.parent = monster->getParent();
    e.local = monster->getPosition();
    e.rotation = monster->getRotation();
    e.scaleX = monster->getScaleX();
    e.scaleY = monster->getScaleY();
    e.world = monster->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    return keepNear(index);
}

const MonsterPositions::Entry& MonsterPositions::keepNear(size_t index)
{
    const Entry& e = m_Entries[index];
    Near& near = m_Near[index];
    near.monster = e.monster;
    near.x = e.world.x;
    near.y = e.world.y;
    near.radiusSquared =
        ObjectState::isHittable(e.state) ? e.radius * e.radius : -std::numeric_limits<float>::infinity();
    return e;
}

size_t MonsterPositions::nextTouching(const engine::ObjectArray& monsters, size_t from, const engine::Vec2& self,
                                      float radius)
{
    const size_t count = monsters.count();
    engine::Ref* const* items = monsters.data();
    const float selfSquared = radius * radius;
    const float x = self.x;
    const float y = self.y;
    // Nothing here changes a monster, so trust holds for the whole call.
    const bool trusted = m_Trusted && SuperObj::contactEpoch() == m_Epoch;
    const size_t kept = trusted ? std::min(count, m_Near.size()) : 0;
    const Near* near = m_Near.data();
    for (size_t i = from; i < count; ++i) {
        const auto* monster = static_cast<const GameObj*>(items[i]);
        // An empty slot is handed back like a match, so the caller has to test the object for
        // null.
        if (!monster) return i;
        if (i < kept && near[i].monster == monster) {
            const float dx = near[i].x - x;
            const float dy = near[i].y - y;
            // Squares are added, not radii: a monster of radius 30 and a shot of radius 40 touch
            // up to distance 50, as 900 + 1600 = 2500.
            if (dx * dx + dy * dy <= near[i].radiusSquared + selfSquared) return i;
            continue;
        }
        const Entry& seen = check(i, monster);
        near = m_Near.data();  // check may have grown the list
        if (ObjectState::isHittable(seen.state) && touches(seen.world, seen.radius, self, radius)) return i;
    }
    return count;
}
