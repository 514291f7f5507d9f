// Scales the target from its scale at the start to a scale (uniform or per
// axis).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY);
    float m_endScaleX;
    float m_endScaleY;
    float m_startScaleX = 1.f;
    float m_startScaleY = 1.f;
};

}  // namespace engine
