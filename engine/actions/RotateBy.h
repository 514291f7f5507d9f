// Turns the target by an angle in degrees (clockwise, like the node's
// rotation) from its rotation at the start.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* reverse() const override;

protected:
    RotateBy(float duration, float deltaAngle);
    float m_deltaAngle;
    float m_startAngle = 0.f;
};

}  // namespace engine
