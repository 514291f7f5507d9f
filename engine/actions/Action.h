// Base of every action. An action is started on a target node, stepped
// once per frame by the action manager and stopped when done.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its target and resets its own progress.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed (stopping a node's actions
    // stops them); detaches the target.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;          // not retained: the manager keeps the target alive
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration in seconds (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    // The part of the last step's dt that fell after the action's end (0
    // while it runs). Sequences and repeats hand it to what comes next, so
    // chained actions end on exact frames.
    float getLeftover() const { return m_leftover; }
    // A new action (autoreleased) that undoes this one from its end state,
    // or null (with a log line) when the action has no obvious reverse.
    virtual FiniteTimeAction* reverse() const;

protected:
    float m_duration = 0.f;
    float m_leftover = 0.f;
};

}  // namespace engine
