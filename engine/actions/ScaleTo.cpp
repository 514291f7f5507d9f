/*
 * Interpolates both axes separately from the scale captured at the start to a fixed end scale.
 * startWithTarget must run before update, which blends from the values captured there.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), m_endScaleX(scaleX), m_endScaleY(scaleY)
{
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target) return;
    // Assigning the end values avoids the rounding of start + (end - start).
    if (t >= 1.f) {
        m_target->setScaleX(m_endScaleX);
        m_target->setScaleY(m_endScaleY);
        return;
    }
    // From 1 to 3 at t 0.25 this gives 1.5.
    m_target->setScaleX(m_startScaleX + (m_endScaleX - m_startScaleX) * t);
    m_target->setScaleY(m_startScaleY + (m_endScaleY - m_startScaleY) * t);
}

}  // namespace engine
