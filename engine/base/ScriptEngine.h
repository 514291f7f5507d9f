// What the engine asks of a script engine: running code and calling the
// handlers (registry references) that nodes, actions and menus keep.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;
class Ref;
class Touch;

class ScriptEngine {
public:
    virtual ~ScriptEngine() = default;

    virtual int executeString(const char* code) = 0;
    virtual int executeScriptFile(const char* path) = 0;
    virtual int executeGlobalFunction(const char* name) = 0;

    // Releases a handler reference; 0 is ignored.
    virtual void removeScriptHandler(int handler) = 0;
    // handler(dt) for a node's per-frame script handler.
    virtual int executeNodeUpdate(int handler, Node* node, float dt) = 0;
    // handler(node, dt) for an enter-frame listener.
    virtual int executeEnterFrame(int handler, Node* node, float dt) = 0;
    // handler(event) with "enter", "exit" or "cleanup".
    virtual int executeNodeEvent(int handler, Node* node, const char* event) = 0;
    // handler(node) for call-back actions and menu items.
    virtual int executeCallFunc(int handler, Node* node) = 0;
    // handler(eventName, x, y) for a single touch or handler(eventName, {x1, y1, id1, ...})
    // for all touches at once; eventName is "began", "moved", "ended" or
    // "cancelled". Returns the handler's boolean result (claim) as 1 or 0.
    virtual int executeTouchEvent(int handler, const char* eventName, const std::vector<Touch*>& touches,
                                  bool allAtOnce) = 0;
    // handler(x, y, z, timestamp) for accelerometer readings.
    virtual int executeAccelerometer(int handler, float x, float y, float z, double timestamp) = 0;
    // handler(dt) for a scheduled script function.
    virtual int executeSchedule(int handler, float dt) = 0;
    // An object is being destroyed: scripts still holding it must see a
    // dead reference (an error on use), not freed memory.
    virtual void removeScriptObject(Ref* object) { (void)object; }
};

// Holds the process's current script engine (not owned).
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();
    void setScriptEngine(ScriptEngine* engine) { m_engine = engine; }
    ScriptEngine* getScriptEngine() const { return m_engine; }
    void removeScriptEngine() { m_engine = nullptr; }

private:
    ScriptEngine* m_engine = nullptr;
};

}  // namespace engine
