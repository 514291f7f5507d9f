// A power-up prop showing a skill icon; it drifts and bounces inside the
// arena until the hero picks it up. Its group (PropGroup::ofProp) decides
// the effect.
#pragma once

#include "world/GameObj.h"

class Prop : public GameObj {
public:
    static Prop* create(int propId);

    void onEnter() override;
    void doUpdate(float dt) override;

    virtual int getPropId() { return PropId; }
    virtual void setPropId(int id) { PropId = id; }

    // Picks a new direction and the time until the next change.
    void randomMove();

protected:
    explicit Prop(int propId) : PropId(propId) {}

    float m_TurnClock = 0.f;
    float m_TurnAfter = 0.f;

private:
    int PropId;
};
