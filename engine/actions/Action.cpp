/*
 * Stopping clears only the current target, so the original one can still be read after the action
 * has ended.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    log("actions", "this action has no reverse");
    return nullptr;
}

}  // namespace engine
