/*
 * Passes the target node to a script function through the current script engine, which is looked
 * up anew for the call and for the handler's release. Handler 0 stands for none and turns both
 * into no-ops.
 */
#include "engine/actions/ScriptCallFunc.h"

#include "engine/base/Log.h"
#include "engine/base/ScriptEngine.h"

namespace engine {

ScriptCallFunc* ScriptCallFunc::create(int handler)
{
    if (!handler) log("actions", "script call-back without a handler: it will do nothing");
    return autoreleased(new ScriptCallFunc(handler));
}

ScriptCallFunc::~ScriptCallFunc()
{
    if (!m_handler) return;
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_handler);
}

void ScriptCallFunc::update(float)
{
    if (!m_handler) return;
    ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine();
    if (!se) {
        log("actions", "script call-back %d: no script engine", m_handler);
        return;
    }
    se->executeCallFunc(m_handler, m_target);
}

}  // namespace engine
