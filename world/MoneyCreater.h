// The coin spawner: a coin or a pair of coins about every 300 frames at a
// random point. Owned and stepped by the world manager.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class MoneyCreater : public engine::Ref {
public:
    static MoneyCreater* create();

    virtual void update(float dt);
    void randomPoint(engine::Vec2& point);
    // The practice round's ring of coins.
    void testmoney();

    int m_FrameCount = 250;

protected:
    MoneyCreater() = default;
};
