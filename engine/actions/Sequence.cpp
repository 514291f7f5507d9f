/*
 * Keeps a list of retained actions and runs the one at m_current, moving on inside a single step
 * as long as actions finish. m_currentStarted marks whether that action is between its start and
 * stop, so it is started once per run and stop reaches only an action that is running. Nulls are
 * filtered out before construction, since the constructor reads the duration of each entry.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
// Drops null entries; a null at the end is the usual list terminator.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions, const char* what)
{
    std::vector<FiniteTimeAction*> out;
    out.reserve(actions.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) {
            out.push_back(actions[i]);
        } else if (i + 1 != actions.size()) {
            log("actions", "%s: null action at index %zu skipped", what, i);
        }
    }
    return out;
}
}  // namespace

Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : ActionInterval(0.f)
{
    float total = 0.f;
    m_actions.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        m_actions.emplace_back(a);
        total += a->getDuration();
    }
    // The total is known only after the loop, so the base is first built with 0.
    m_duration = total;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return autoreleased(new Sequence(withoutNulls(actions, "sequence")));
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::step(float dt)
{
    m_firstTick = false;
    float remaining = dt > 0.f ? dt : 0.f;
    m_elapsed += remaining;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current].get();
        if (!m_currentStarted) {
            // Starting here rather than in startWithTarget lets an action capture the state its
            // predecessor left, such as the position after a move.
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        a->step(remaining);
        // A call-back may have stopped this sequence (its node's actions
        // were stopped): nothing more may run.
        if (!m_target) return;
        if (!a->isDone()) {
            m_leftover = 0.f;
            return;
        }
        // Actions of 0.3 and 0.5 stepped by 0.4: the first ends with 0.1 over, which the second
        // receives at once.
        remaining = a->getLeftover();
        a->stop();
        m_currentStarted = false;
        ++m_current;
    }
    m_leftover = remaining;
}

// While m_firstTick is set even an empty sequence is not done; step clears it.
bool Sequence::isDone() const { return !m_firstTick && m_current >= m_actions.size(); }

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(m_actions.size());
    // The test comes before the decrement, so the body sees size - 1 down to 0 and an empty list
    // never enters it.
    for (size_t i = m_actions.size(); i-- > 0;) {
        FiniteTimeAction* r = m_actions[i]->reverse();
        if (!r) {
            log("actions", "sequence: action %zu has no reverse", i);
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace engine
