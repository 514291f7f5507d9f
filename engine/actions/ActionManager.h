// Steps every running action once per frame, per target in the order the
// targets first got an action. Actions added during a pass first step in
// the next frame; removed actions are stopped at once and step no more.
#pragma once

#include <cstddef>

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    static ActionManager* create();
    ~ActionManager() override;

    // Retains the action and the target until the action is done or removed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    size_t targetCount() const { return m_targets.size(); }

    void update(float dt);

private:
    ActionManager() = default;
    struct TargetEntry {
        Node* target;
        std::vector<Action*> actions;
        bool paused;
        size_t stepCount = 0;  // actions present when the current pass began
    };
    TargetEntry* find(const Node* target);
    const TargetEntry* find(const Node* target) const;
    void removeEntryAt(size_t index);
    void deleteIfEmpty(Node* target);
    // Stops and releases actions already taken out of their slots.
    static void stopAndRelease(std::vector<Action*>& actions);

    std::vector<TargetEntry> m_targets;
    bool m_updating = false;
};

}  // namespace engine
