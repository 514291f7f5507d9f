/*
 * Creates the process's single manager on first use; its engine pointer is null until one is set.
 */
#include "engine/base/ScriptEngine.h"

namespace engine {

ScriptEngineManager* ScriptEngineManager::getInstance()
{
    static ScriptEngineManager manager;
    return &manager;
}

}  // namespace engine
