// Runs an action a number of times in a row, each run restarting it from
// the target's state at that moment and taking the previous run's
// leftover time.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Null action: logged, returns null. times 0 is done at once.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner; }
    unsigned int getTimes() const { return m_times; }
    // Runs finished since the start.
    unsigned int getCompletedRuns() const { return m_completed; }

protected:
    Repeat(FiniteTimeAction* action, unsigned int times);
    FiniteTimeAction* m_inner;  // retained
    unsigned int m_times;
    unsigned int m_completed = 0;
    bool m_innerStarted = false;
};

}  // namespace engine
