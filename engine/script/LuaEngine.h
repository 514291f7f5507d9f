// The Lua script engine: the process's LuaStack behind the ScriptEngine
// interface the engine calls handlers through. Register it with
// ScriptEngineManager::getInstance()->setScriptEngine(LuaEngine::getInstance()).
#pragma once

#include <vector>

#include "engine/base/ScriptEngine.h"

struct lua_State;

namespace engine {

class LuaStack;

class LuaEngine : public ScriptEngine {
public:
    static LuaEngine* getInstance();
    // Closes the Lua state (tests start afresh); unregisters the engine
    // from the manager when it is the current one. Only for when no object
    // holds handlers any more: a later release would hit the next state.
    static void destroyInstance();
    ~LuaEngine() override;

    LuaStack* getLuaStack() const { return m_stack; }
    lua_State* getLuaState() const;
    void addSearchPath(const char* dir);

    int executeString(const char* code) override;
    int executeScriptFile(const char* path) override;
    int executeGlobalFunction(const char* name) override;

    void removeScriptHandler(int handler) override;
    int executeNodeUpdate(int handler, Node* node, float dt) override;
    int executeEnterFrame(int handler, Node* node, float dt) override;
    int executeNodeEvent(int handler, Node* node, const char* event) override;
    int executeCallFunc(int handler, Node* node) override;
    int executeTouchEvent(int handler, const char* eventName, const std::vector<Touch*>& touches,
                          bool allAtOnce) override;
    int executeAccelerometer(int handler, float x, float y, float z, double timestamp) override;
    int executeSchedule(int handler, float dt) override;
    void removeScriptObject(Ref* object) override;

private:
    LuaEngine();
    LuaStack* m_stack;
};

}  // namespace engine
