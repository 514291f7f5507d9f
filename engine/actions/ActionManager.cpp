#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Removal during update only empties a slot; slots and empty targets are
// compacted after the pass, so indices stay valid while actions call back.
// Removed actions are stopped after the bookkeeping, so a stop that calls
// back into the manager finds it consistent.

ActionManager* ActionManager::create()
{
    return autoreleased(new ActionManager());
}

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target)
{
    for (auto& e : m_targets)
        if (e.target == target) return &e;
    return nullptr;
}

const ActionManager::TargetEntry* ActionManager::find(const Node* target) const
{
    for (auto& e : m_targets)
        if (e.target == target) return &e;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    TargetEntry* e = find(target);
    if (e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    if (action->getTarget()) {
        // Its state belongs to the run in progress; a second run would corrupt both.
        log("actions", "action is already running on a node; not started again");
        return;
    }
    if (!e) {
        target->retain();
        m_targets.push_back({target, {}, paused, 0});
        e = &m_targets.back();
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopAndRelease(std::vector<Action*>& actions)
{
    for (Action* a : actions) {
        a->stop();
        a->release();
    }
    actions.clear();
}

void ActionManager::removeEntryAt(size_t index)
{
    Node* target = m_targets[index].target;
    std::vector<Action*> actions;
    actions.swap(m_targets[index].actions);
    m_targets.erase(m_targets.begin() + static_cast<long>(index));
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    stopAndRelease(actions);
    target->release();
}

void ActionManager::removeAllActions()
{
    // From the back: removing an entry only moves the ones already done.
    for (size_t i = m_targets.size(); i-- > 0;)
        if (i < m_targets.size()) removeAllActionsFromTarget(m_targets[i].target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    TargetEntry* e = find(target);
    if (!e) return;
    std::vector<Action*> removed;
    for (auto& slot : e->actions) {
        if (!slot) continue;
        removed.push_back(slot);
        slot = nullptr;
    }
    // Keep the target alive while its actions stop, even if its entry goes.
    target->retain();
    if (!m_updating) deleteIfEmpty(target);
    stopAndRelease(removed);
    target->release();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    for (auto& e : m_targets) {
        for (auto& slot : e.actions) {
            if (slot != action) continue;
            slot = nullptr;
            Node* target = e.target;
            target->retain();
            if (!m_updating) deleteIfEmpty(target);
            action->stop();
            action->release();
            target->release();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    TargetEntry* e = find(target);
    if (!e) return;
    for (auto& slot : e->actions) {
        if (slot && slot->getTag() == tag) {
            removeAction(slot);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const
{
    const TargetEntry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const TargetEntry* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (TargetEntry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetEntry* e = find(target)) e->paused = false;
}

void ActionManager::deleteIfEmpty(Node* target)
{
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].target != target) continue;
        auto& actions = m_targets[i].actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) removeEntryAt(i);
        return;
    }
}

void ActionManager::update(float dt)
{
    if (m_updating) return;  // a nested tick would step actions twice
    m_updating = true;
    // Entries and actions added during the pass (new targets are appended,
    // new actions too) start stepping next frame.
    for (auto& e : m_targets) e.stepCount = e.actions.size();
    for (size_t ti = 0; ti < m_targets.size(); ++ti) {
        if (m_targets[ti].paused) continue;
        Node* target = m_targets[ti].target;
        target->retain();
        for (size_t ai = 0; ai < m_targets[ti].stepCount; ++ai) {
            // A call-back may have paused the target (it left the scene).
            if (m_targets[ti].paused) break;
            Action* action = m_targets[ti].actions[ai];
            if (!action) continue;
            action->retain();
            action->step(dt);
            if (m_targets[ti].actions[ai] == action && action->isDone()) {
                m_targets[ti].actions[ai] = nullptr;
                action->stop();
                action->release();
            }
            action->release();
        }
        target->release();
    }
    m_updating = false;
    for (size_t i = m_targets.size(); i-- > 0;) {
        auto& actions = m_targets[i].actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) removeEntryAt(i);
    }
}

}  // namespace engine
