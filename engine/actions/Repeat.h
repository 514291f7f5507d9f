// Runs an action a number of times in a row, each run restarting it from
// the target's state at that moment and taking the previous run's
// leftover time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Null action: logged, returns null. times 0 is done at once.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    unsigned int getTimes() const { return m_times; }
    // Runs finished since the start.
    unsigned int getCompletedRuns() const { return m_completed; }

protected:
    Repeat(FiniteTimeAction* action, unsigned int times);
    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times;
    unsigned int m_completed = 0;
    bool m_innerStarted = false;
};

}  // namespace engine
