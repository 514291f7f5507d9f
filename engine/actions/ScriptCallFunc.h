// An instant action that calls a script function, held as a registry
// handler of the current script engine, with the target node. The action
// owns the handler and releases it when destroyed.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class ScriptCallFunc : public ActionInstant {
public:
    static ScriptCallFunc* create(int handler);
    ~ScriptCallFunc() override;
    int getHandler() const { return m_handler; }

protected:
    explicit ScriptCallFunc(int handler) : m_handler(handler) {}
    void update(float t) override;

private:
    int m_handler;
};

}  // namespace engine
