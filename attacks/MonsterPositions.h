// World positions of the listed monsters for the hit checks of shots.
// Every shot tests every monster every frame; converting each monster's
// origin to world space once per pair would dominate the frame, so a
// conversion is kept and reused while the monster, its own transform, its
// parent and the frame are the ones it was made for. Within a frame the
// play-field layer does not move (actions step before the node walk), so a
// kept value equals a fresh conversion.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Vec2.h"
#include "world/GameObj.h"

class MonsterPositions {
public:
    static MonsterPositions& instance();

    // Starts a pass over the list: takes the director's frame number.
    void begin();
    // The world position of the local origin of `monster`, listed at
    // `index` of the world manager's monster list (after begin).
    const engine::Vec2& worldPosition(size_t index, const GameObj* monster)
    {
        if (index < m_Entries.size()) {
            const Entry& e = m_Entries[index];
            if (e.monster == monster && e.frame == m_Frame && e.local == monster->getPosition() &&
                e.parent == monster->getParent() && e.rotation == monster->getRotation() &&
                e.scaleX == monster->getScaleX() && e.scaleY == monster->getScaleY())
                return e.world;
        }
        return convert(index, monster);
    }

    // The contact test of GameObj::isCollisionObj (squared distance at most
    // the sum of the squared radii) on world positions already known.
    static bool touches(const engine::Vec2& other, float otherRadius, const engine::Vec2& self, float selfRadius)
    {
        const float dx = other.x - self.x;
        const float dy = other.y - self.y;
        return dx * dx + dy * dy <= otherRadius * otherRadius + selfRadius * selfRadius;
    }

private:
    const engine::Vec2& convert(size_t index, const GameObj* monster);

    struct Entry {
        const GameObj* monster = nullptr;
        const engine::Node* parent = nullptr;
        unsigned long frame = 0;
        engine::Vec2 local;
        float rotation = 0.f;
        float scaleX = 0.f;
        float scaleY = 0.f;
        engine::Vec2 world;
    };
    std::vector<Entry> m_Entries;
    unsigned long m_Frame = 0;
};
