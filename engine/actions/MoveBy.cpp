/*
 * Sets the position from the captured start plus a share of the offset, recomputed in full so
 * rounding errors do not build up between updates.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!m_target) return;
    m_target->setPosition(m_startPosition + m_delta * t);
}

// The new action captures its own start, so it moves back from wherever the target is then.
MoveBy* MoveBy::reverse() const { return MoveBy::create(m_duration, -m_delta); }

}  // namespace engine
