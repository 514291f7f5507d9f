/*
 * Starts all its actions together and gives the running ones the same time step, stopping and
 * unmarking each once it is done. m_running counts the slots still running, and the spawn is done
 * when that is 0 after a step. The smallest leftover among the actions ending in the last step
 * becomes the spawn's own, for a parent to pass on.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : ActionInterval(0.f)
{
    float longest = 0.f;
    m_slots.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        // create logs nulls but still passes them in, so they are dropped here.
        if (!a) continue;
        m_slots.push_back({a, false});
        longest = std::max(longest, a->getDuration());
    }
    m_duration = longest;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    for (size_t i = 0; i + 1 < actions.size(); ++i)
        if (!actions[i]) log("actions", "spawn: null action at index %zu skipped", i);
    return autoreleased(new Spawn(actions));
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Slot& s : m_slots) {
        s.action->startWithTarget(target);
        s.running = true;
    }
    m_running = m_slots.size();
    m_endLeftover = 0.f;
}

void Spawn::step(float dt)
{
    m_firstTick = false;
    float d = dt > 0.f ? dt : 0.f;
    m_elapsed += d;
    if (m_running == 0) {
        // An empty spawn uses no time and leaves the whole step over; a finished one stepped again
        // reports its last leftover.
        m_leftover = m_slots.empty() ? d : m_endLeftover;
        return;
    }
    // The one that ends last leaves the least time over.
    float leftover = d;
    for (Slot& s : m_slots) {
        if (!s.running) continue;
        s.action->step(d);
        if (!m_target) return;
        if (!s.action->isDone()) continue;
        // Durations 0.2 and 0.3 in a step of 0.5 leave 0.3 and 0.2, so 0.2 is kept.
        leftover = std::min(leftover, s.action->getLeftover());
        s.running = false;
        --m_running;
        s.action->stop();
    }
    m_endLeftover = leftover;
    m_leftover = m_running == 0 ? leftover : 0.f;
}

bool Spawn::isDone() const { return !m_firstTick && m_running == 0; }

void Spawn::stop()
{
    for (Slot& s : m_slots) {
        if (!s.running) continue;
        // Cleared before the call, so a stop of this spawn arriving from within the action's own
        // stop skips this slot.
        s.running = false;
        s.action->stop();
    }
    m_running = 0;
    ActionInterval::stop();
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_slots.size());
    for (const Slot& s : m_slots) {
        // Mirroring a shorter action would mean starting it late, which a spawn cannot do because
        // it starts all its actions together.
        if (s.action->getDuration() != m_duration) {
            log("actions", "spawn of actions of different durations has no reverse");
            return nullptr;
        }
        FiniteTimeAction* r = s.action->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace engine
