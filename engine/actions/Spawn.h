// Runs actions at the same time on one target; done when the longest is.
// Each action is stopped as soon as it ends.
#pragma once

#include <cstddef>

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped as for Sequence. The spawn retains its actions.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    // Only when every action has the same duration (else null, logged).
    Spawn* reverse() const override;

    size_t getActionCount() const { return m_slots.size(); }

protected:
    explicit Spawn(std::vector<FiniteTimeAction*> actions);
    struct Slot {
        RefPtr<FiniteTimeAction> action;
        bool running;
    };
    std::vector<Slot> m_slots;
    size_t m_running = 0;  // slots still running
    float m_endLeftover = 0.f;
};

}  // namespace engine
