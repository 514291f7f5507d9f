// The coin spawner: a coin or a pair of coins every 300 frames (the first
// 50 frames into the round) at a random point, and the practice round's
// ring of coins. Owned and stepped by the world manager; it counts calls,
// not time.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class MoneyCreater : public engine::Ref {
public:
    static constexpr int kDropPeriod = 300;
    static constexpr int kFirstCount = 250;
    static constexpr int kPracticeCoins = 15;
    static constexpr float kPracticeRadius = 150.f;
    static constexpr float kPracticeLife = 9999.f;

    static MoneyCreater* create();

    virtual void update(float dt);
    // A point 40 from the sides and 60 from bottom and top of a box the
    // world box's size, measured from (0, 0).
    void randomPoint(engine::Vec2& point);
    // The practice round's ring of coins around the window's centre.
    void testmoney();

    int m_FrameCount = kFirstCount;

protected:
    MoneyCreater() = default;
};
