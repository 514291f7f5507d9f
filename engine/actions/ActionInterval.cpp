#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

ActionInterval::ActionInterval(float duration)
{
    if (!(duration >= 0.f)) {
        log("actions", "negative or invalid duration %g taken as 0", static_cast<double>(duration));
        duration = 0.f;
    }
    m_duration = duration;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_firstTick = true;
    m_leftover = 0.f;
}

bool ActionInterval::advance(float dt)
{
    m_firstTick = false;
    if (dt > 0.f) m_elapsed += dt;
    bool done = m_elapsed + kEndTolerance >= m_duration;
    // An overshoot within the tolerance is rounding noise: handing it on
    // would start the next action a hair past its start state.
    double over = m_elapsed - m_duration;
    m_leftover = done && over > kEndTolerance ? static_cast<float>(over) : 0.f;
    return done;
}

void ActionInterval::step(float dt)
{
    if (advance(dt)) {
        update(1.f);
    } else {
        // The duration is above 0 here (a 0 duration ends on its first step).
        update(std::clamp(static_cast<float>(m_elapsed / m_duration), 0.f, 1.f));
    }
}

bool ActionInterval::isDone() const { return !m_firstTick && m_elapsed + kEndTolerance >= m_duration; }

}  // namespace engine
