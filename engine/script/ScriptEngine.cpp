/*
 * Holds the one ScriptEngineManager, built on the first call of instance().
 */
#include "engine/script/ScriptEngine.h"

namespace engine {

ScriptEngineManager& ScriptEngineManager::instance()
{
    static ScriptEngineManager manager;
    return manager;
}

}  // namespace engine
