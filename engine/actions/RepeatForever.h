// Runs an action again and again until stopped; never done. Its duration
// is infinite, so inside a spawn or sequence it keeps that one running too.
// An action of no duration runs once per step.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    // Null action: logged, returns null.
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    unsigned long getCompletedRuns() const { return m_completed; }

protected:
    explicit RepeatForever(FiniteTimeAction* action);
    RefPtr<FiniteTimeAction> m_inner;
    unsigned long m_completed = 0;
    bool m_innerStarted = false;
};

}  // namespace engine
