/*
 * Drives one inner action through start, step and stop for m_times runs, handing a finished run's
 * leftover time to the next run within the same step. m_innerStarted tells whether the inner
 * action is between its start and stop, which decides whether stop must reach it.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

namespace engine {

// Zero times is a separate case because an infinite inner duration times 0 would be NaN.
Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(times == 0 ? 0.f : action->getDuration() * static_cast<float>(times)),
      m_inner(action),
      m_times(times)
{
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    if (!action) {
        log("actions", "repeat of a null action");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
}

void Repeat::step(float dt)
{
    m_firstTick = false;
    float remaining = dt > 0.f ? dt : 0.f;
    m_elapsed += remaining;
    while (m_completed < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        m_inner->step(remaining);
        if (!m_target) return;  // stopped from a call-back
        if (!m_inner->isDone()) {
            m_leftover = 0.f;
            return;
        }
        // With an inner duration of 1 and three runs, a first step of 2.5 ends two runs and puts
        // 0.5 into the third.
        remaining = m_inner->getLeftover();
        m_inner->stop();
        m_innerStarted = false;
        ++m_completed;
    }
    m_leftover = remaining;
}

bool Repeat::isDone() const { return !m_firstTick && m_completed >= m_times; }

void Repeat::stop()
{
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = m_inner->reverse();
    return r ? Repeat::create(r, m_times) : nullptr;
}

}  // namespace engine
