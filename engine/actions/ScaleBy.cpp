/*
 * Takes both axes from their captured start scale to start times factor, by interpolating the
 * factor itself from 1. The uniform create just passes one factor twice.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), m_factorX(factorX), m_factorY(factorY)
{
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
}

void ScaleBy::update(float t)
{
    if (!m_target) return;
    // The end is computed directly as start times factor, because 1 + (factor - 1) can round away
    // from the factor.
    if (t >= 1.f) {
        m_target->setScaleX(m_startScaleX * m_factorX);
        m_target->setScaleY(m_startScaleY * m_factorY);
        return;
    }
    // A start scale of 2 with factor 3 gives 4 at t 0.5.
    m_target->setScaleX(m_startScaleX * (1.f + (m_factorX - 1.f) * t));
    m_target->setScaleY(m_startScaleY * (1.f + (m_factorY - 1.f) * t));
}

ScaleBy* ScaleBy::reverse() const
{
    // The inverse of 0 would be infinite, so either axis at 0 refuses the whole reverse; factor 4
    // becomes 0.25.
    if (m_factorX == 0.f || m_factorY == 0.f) {
        log("actions", "a scale-by with factor 0 has no reverse");
        return nullptr;
    }
    return ScaleBy::create(m_duration, 1.f / m_factorX, 1.f / m_factorY);
}

}  // namespace engine
