/*
 * Passes hardware keys to a single script handler, held as a reference that is released when it is
 * replaced or unregistered.
 */
#include "engine/scene/KeypadDispatcher.h"

#include "engine/base/ScriptEngine.h"

namespace engine {

KeypadDispatcher* KeypadDispatcher::getInstance()
{
    static KeypadDispatcher dispatcher;
    return &dispatcher;
}

void KeypadDispatcher::registerScriptHandler(int handler)
{
    unregisterScriptHandler();
    m_handler = handler;
}

void KeypadDispatcher::unregisterScriptHandler()
{
    if (!m_handler) return;
    // Without a script engine the reference is simply forgotten.
    if (ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine()) se->removeScriptHandler(m_handler);
    m_handler = 0;
}

bool KeypadDispatcher::dispatch(Key key)
{
    if (!m_handler) return false;
    ScriptEngine* se = ScriptEngineManager::getInstance()->getScriptEngine();
    if (!se) return false;
    // The handler's result isn't looked at: true means it was called, not that it acted on the
    // key.
    se->executeNodeEvent(m_handler, nullptr, key == Key::Back ? "backClicked" : "menuClicked");
    return true;
}

}  // namespace engine
