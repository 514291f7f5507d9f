// An action that runs over a duration. Each step adds its dt to the elapsed
// time and applies progress elapsed / duration through update(t); the step
// that reaches the end applies exactly t = 1, so end states are exact.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    // Float sums of frame times miss a frame-aligned end by a few ulps; an
    // end this close counts as reached, so a 1 s action at dt 1/60 takes 60
    // frames, not 61.
    static constexpr float kEndTolerance = 1e-5f;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Done once a step has brought the elapsed time to the duration.
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(m_elapsed); }
    // True from a start until the first step.
    bool isFirstTick() const { return m_firstTick; }

protected:
    // A negative duration is logged and taken as 0.
    explicit ActionInterval(float duration);
    // Adds dt to the elapsed time and sets the leftover; true when the end
    // is reached. For composite actions that step their children instead.
    bool advance(float dt);

    double m_elapsed = 0.0;  // double: long actions at small dt stay exact
    bool m_firstTick = true;
};

}  // namespace engine
