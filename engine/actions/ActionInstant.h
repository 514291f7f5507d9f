// An action with no duration: it does its work once, on its first step
// after a start, and is done. Its leftover is the whole dt of that step.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

protected:
    ActionInstant() = default;
    // The work, called by step with t = 1.
    void update(float t) override = 0;

private:
    bool m_done = false;
};

}  // namespace engine
