// What the hit checks of shots read from the listed monsters: world
// position, body radius and state. Every shot tests every monster every
// frame; converting each monster's origin to world space once per pair,
// or even reading each monster object once per pair, would dominate the
// frame. So one compact entry per list index is kept and reused:
// - while the frame and the monsters' contact epoch (SuperObj) are the
//   ones a whole pass over the list last read, every entry holds what its
//   monster holds, and a pass reads the entries alone;
// - otherwise each entry is checked against its monster, and the world
//   position converted again only where the monster, its own transform or
//   its parent differs.
// Within a frame the play-field layer does not move (actions step before
// the node walk), so a kept world position equals a fresh conversion.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/ObjectArray.h"
#include "engine/base/Vec2.h"
#include "world/GameObj.h"

class MonsterPositions {
public:
    struct Entry {
        const GameObj* monster = nullptr;
        engine::Vec2 world;
        float radius = 0.f;
        int state = 0;
        // Read only on the checked path: what the world position was
        // converted for.
        unsigned long frame = 0;
        const engine::Node* parent = nullptr;
        engine::Vec2 local;
        float rotation = 0.f;
        float scaleX = 0.f;
        float scaleY = 0.f;
    };

    static MonsterPositions* getInstance();

    // Starts a pass over the list: takes the director's frame number and
    // the contact epoch.
    void begin();
    // What the hit checks need of `monster`, listed at `index` of the world
    // manager's monster list (after begin).
    const Entry& at(size_t index, const GameObj* monster)
    {
        // A hit may change monsters in the middle of a pass.
        if (m_Trusted && SuperObj::contactEpoch() == m_Epoch && index < m_Entries.size() &&
            m_Entries[index].monster == monster)
            return m_Entries[index];
        return check(index, monster);
    }
    // From index `from` of the list on: the first monster that is hittable
    // and touches the circle at `self` (as touches()), or the index of an
    // empty slot, or the list's count. A pass that reads its list through
    // this alone reads every monster once. No hit may happen while it runs;
    // the caller deals the hit, then goes on from the next index.
    size_t nextTouching(const engine::ObjectArray& monsters, size_t from, const engine::Vec2& self, float radius);
    // Ends a pass that read every listed monster by at() or nextTouching(): unless something
    // changed since begin, the entries are trusted while frame and epoch
    // stay as they are.
    void end();

    // The contact test of GameObj::isCollisionObj (squared distance at most
    // the sum of the squared radii) on world positions already known.
    static bool touches(const engine::Vec2& other, float otherRadius, const engine::Vec2& self, float selfRadius)
    {
        const float dx = other.x - self.x;
        const float dy = other.y - self.y;
        return dx * dx + dy * dy <= otherRadius * otherRadius + selfRadius * selfRadius;
    }

private:
    // What nextTouching reads of a trusted entry, packed tight: the square
    // of the radius, or minus infinity where the monster is not hittable,
    // so that no sum with it reaches a squared distance.
    struct Near {
        const GameObj* monster = nullptr;
        float x = 0.f, y = 0.f;
        float radiusSquared = 0.f;
    };

    const Entry& check(size_t index, const GameObj* monster);
    const Entry& keepNear(size_t index);

    std::vector<Entry> m_Entries;
    std::vector<Near> m_Near;
    unsigned long m_Frame = 0;
    unsigned long m_Epoch = 0;
    // The frame and epoch the entries were last all read in.
    unsigned long m_TrustedFrame = 0;
    unsigned long m_TrustedEpoch = 0;
    bool m_HasTrusted = false;
    bool m_Trusted = false;
};
