#include "engine/actions/RepeatForever.h"

#include <limits>

#include "engine/base/Log.h"

namespace engine {

RepeatForever::RepeatForever(FiniteTimeAction* action)
    : ActionInterval(std::numeric_limits<float>::infinity()), m_inner(action)
{
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    if (!action) {
        log("actions", "repeat-forever of a null action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
}

void RepeatForever::step(float dt)
{
    m_firstTick = false;
    float remaining = dt > 0.f ? dt : 0.f;
    m_elapsed += remaining;
    m_leftover = 0.f;
    for (;;) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        m_inner->step(remaining);
        if (!m_target) return;  // stopped from a call-back
        if (!m_inner->isDone()) return;
        float left = m_inner->getLeftover();
        m_inner->stop();
        m_innerStarted = false;
        ++m_completed;
        // A run that used no time (an instant action) would loop for ever
        // within this step: the next run waits for the next step.
        if (!(left < remaining)) return;
        remaining = left;
    }
}

void RepeatForever::stop()
{
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

}  // namespace engine
