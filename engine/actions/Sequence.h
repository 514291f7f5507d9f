// Runs actions one after another. Each action starts when the one before
// it ends, with the time that step had left over, so chains of short
// actions end on exact frames; instant actions run once, in the step that
// reaches them. An action object belongs to one running place at a time.
#pragma once

#include <cstddef>

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped (a trailing null sentinel silently, others
    // with a log line). The sequence retains its actions.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    // The reversed actions in reverse order; null if one has no reverse.
    Sequence* reverse() const override;

    size_t getActionCount() const { return m_actions.size(); }
    // Index of the running action (the count once all are done).
    size_t getCurrentIndex() const { return m_current; }

protected:
    explicit Sequence(std::vector<FiniteTimeAction*> actions);
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace engine
