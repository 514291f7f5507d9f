#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_endPosition(position) {}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void MoveTo::update(float t)
{
    if (!m_target) return;
    // start + (end - start) * 1 can miss end by an ulp; the end is exact.
    m_target->setPosition(t >= 1.f ? m_endPosition : m_startPosition + (m_endPosition - m_startPosition) * t);
}

}  // namespace engine
