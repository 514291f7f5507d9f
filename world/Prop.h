// A power-up prop showing a skill icon (sequence PropId of "skill_Icon");
// it spins, drifts in a random direction that it changes now and then,
// and bounces inside the arena until the hero picks it up. Its group
// (PropGroup::ofProp) decides the effect.
#pragma once

#include "world/GameObj.h"

class Prop : public GameObj {
public:
    static constexpr float kBodyRadius = 40.f;
    static constexpr float kMinSpeed = 40.f;  // plus up to as much again
    static constexpr float kMaxTurnAfter = 50.f;
    static constexpr float kSpinPerSecond = 360.f;
    static constexpr float kPopInSeconds = 0.5f;

    static Prop* create(int propId);

    void onEnter() override;
    void doUpdate(float dt) override;

    virtual int getPropId() { return PropId; }
    virtual void setPropId(int id) { PropId = id; }

    // Picks a new direction and the time until the next change.
    void randomMove();

    float getTurnClock() const { return m_TurnClock; }
    float getTurnAfter() const { return m_TurnAfter; }

protected:
    explicit Prop(int propId) : PropId(propId) {}

    float m_TurnClock = 0.f;
    float m_TurnAfter = 0.f;

private:
    int PropId;
};
