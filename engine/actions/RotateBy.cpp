/*
 * Sets the rotation to the angle captured at the start plus a share of the turn, so
 * startWithTarget must run before update.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy::RotateBy(float duration, float deltaAngle) : ActionInterval(duration), m_deltaAngle(deltaAngle) {}

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    return autoreleased(new RotateBy(duration, deltaAngle));
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startAngle = target->getRotation();
}

void RotateBy::update(float t)
{
    if (!m_target) return;
    // The sum is not wrapped here: from 350 by 20, the end value passed on is 370.
    m_target->setRotation(m_startAngle + m_deltaAngle * t);
}

RotateBy* RotateBy::reverse() const { return RotateBy::create(m_duration, -m_deltaAngle); }

}  // namespace engine
