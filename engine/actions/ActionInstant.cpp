/*
 * Marks itself done before doing the work, so a step made from inside update cannot run it twice.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    m_leftover = 0.f;
}

void ActionInstant::step(float dt)
{
    m_leftover = dt > 0.f ? dt : 0.f;
    if (m_done) return;
    m_done = true;
    update(1.f);
}

}  // namespace engine
