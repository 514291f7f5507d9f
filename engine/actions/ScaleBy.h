// Multiplies the target's scale at the start by a factor (uniform or per
// axis) over the duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The inverse factors; null (logged) when a factor is 0.
    ScaleBy* reverse() const override;

protected:
    ScaleBy(float duration, float factorX, float factorY);
    float m_factorX;
    float m_factorY;
    float m_startScaleX = 1.f;
    float m_startScaleY = 1.f;
};

}  // namespace engine
