// Blinks the target `times` times over the duration: each blink is hidden
// for its first half and shown for its second. The visibility the target
// had at the start is restored when the action stops (at its end or when
// it is stopped early).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    // times <= 0 is logged; such a blink only keeps time.
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    int getTimes() const { return m_times; }

protected:
    Blink(float duration, int times);
    int m_times;
    bool m_originalVisible = true;
};

}  // namespace engine
