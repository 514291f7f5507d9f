/*
 * Carries engine events into Lua functions identified by integer handlers. The execute methods
 * that take a handler return 0 when it is 0; otherwise they push the arguments in the order the
 * script receives them and call executeFunctionByHandler with their count, which has to match what
 * was pushed. Running code and files is passed on to the LuaStack, which the engine creates and
 * deletes. removeScriptObject works the other way round, cutting Lua's link to a native object.
 */
#include "engine/script/LuaEngine.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/script/LuaStack.h"

namespace engine {

namespace {
LuaEngine* g_instance = nullptr;
}

// Created on first use; a call after destroyInstance builds a new engine with a new LuaStack.
LuaEngine* LuaEngine::getInstance()
{
    if (!g_instance) g_instance = new LuaEngine();
    return g_instance;
}

void LuaEngine::destroyInstance()
{
    if (!g_instance) return;
    // Unregisters only if this instance is the current engine, leaving another one in place.
    if (ScriptEngineManager::getInstance()->getScriptEngine() == g_instance) ScriptEngineManager::getInstance()->removeScriptEngine();
    delete g_instance;
    g_instance = nullptr;
}

LuaEngine::LuaEngine() : m_stack(new LuaStack()) {}

LuaEngine::~LuaEngine() { delete m_stack; }

lua_State* LuaEngine::getLuaState() const { return m_stack->getLuaState(); }

void LuaEngine::addSearchPath(const char* dir) { m_stack->addSearchPath(dir); }

int LuaEngine::executeString(const char* code) { return m_stack->executeString(code); }

int LuaEngine::executeScriptFile(const char* path) { return m_stack->executeScriptFile(path); }

int LuaEngine::executeGlobalFunction(const char* name) { return m_stack->executeGlobalFunction(name); }

void LuaEngine::removeScriptHandler(int handler) { m_stack->unrefFunction(handler); }

// The script function receives dt alone; executeEnterFrame is the variant that passes the node
// before it.
int LuaEngine::executeNodeUpdate(int handler, Node* node, float dt)
{
    (void)node;
    if (!handler) return 0;
    m_stack->pushFloat(dt);
    return m_stack->executeFunctionByHandler(handler, 1);
}

int LuaEngine::executeEnterFrame(int handler, Node* node, float dt)
{
    if (!handler) return 0;
    m_stack->pushObject(node, "engine::Node");
    m_stack->pushFloat(dt);
    return m_stack->executeFunctionByHandler(handler, 2);
}

int LuaEngine::executeNodeEvent(int handler, Node* node, const char* event)
{
    (void)node;
    if (!handler) return 0;
    m_stack->pushString(event);
    return m_stack->executeFunctionByHandler(handler, 1);
}

int LuaEngine::executeCallFunc(int handler, Node* node)
{
    if (!handler) return 0;
    m_stack->pushObject(node, "engine::Node");
    return m_stack->executeFunctionByHandler(handler, 1);
}

int LuaEngine::executeTouchEvent(int handler, const char* eventName, const std::vector<Touch*>& touches, bool allAtOnce)
{
    // The empty check also protects front() below.
    if (!handler || touches.empty()) return 0;
    lua_State* L = getLuaState();
    m_stack->pushString(eventName);
    // One-by-one handlers get (eventName, x, y) of the first touch, without its id.
    if (!allAtOnce) {
        const Vec2& p = touches.front()->getLocation();
        m_stack->pushFloat(p.x);
        m_stack->pushFloat(p.y);
        return m_stack->executeFunctionByHandler(handler, 3);
    }
    // All touches go into one flat array of x, y, id triples, so two touches fill indexes 1 to 6
    // with the ids at 3 and 6. With the name before it, the call has two arguments.
    lua_createtable(L, static_cast<int>(touches.size() * 3), 0);
    int i = 1;
    for (Touch* t : touches) {
        const Vec2& p = t->getLocation();
        lua_pushnumber(L, p.x);
        lua_rawseti(L, -2, i++);
        lua_pushnumber(L, p.y);
        lua_rawseti(L, -2, i++);
        lua_pushinteger(L, t->getID());
        lua_rawseti(L, -2, i++);
    }
    return m_stack->executeFunctionByHandler(handler, 2);
}

int LuaEngine::executeAccelerometer(int handler, float x, float y, float z, double timestamp)
{
    if (!handler) return 0;
    m_stack->pushFloat(x);
    m_stack->pushFloat(y);
    m_stack->pushFloat(z);
    // Pushed directly as a number, so the double is not narrowed to float on the way.
    lua_pushnumber(getLuaState(), timestamp);
    return m_stack->executeFunctionByHandler(handler, 4);
}

void LuaEngine::removeScriptObject(Ref* object)
{
    if (!object) return;
    lua_State* L = getLuaState();
    // tolua keeps one userdata per address in the "ubox" of the class tree;
    // every engine class shares engine::Ref's.
    luaL_getmetatable(L, "engine::Ref");
    // Without this metatable there is no box to clear; each early return pops what was pushed so
    // the stack stays balanced.
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_pushstring(L, "tolua_ubox");
    // A raw read, so no metamethod of the class runs.
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        return;
    }
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    // An object never pushed to Lua has no entry here; the lookup gives nil, lua_touserdata
    // returns null and nothing is changed.
    if (void** box = static_cast<void**>(lua_touserdata(L, -1))) {
        // tolua then finds no object behind it: "invalid 'self'" on use.
        *box = nullptr;
        // Dropping the entry makes tolua create a fresh userdata for a later object at the same
        // address. With key and nil on top, -4 is the ubox table.
        lua_pushlightuserdata(L, object);
        lua_pushnil(L);
        lua_rawset(L, -4);
    }
    // Removes the looked-up value, the ubox and the metatable.
    lua_pop(L, 3);
}

int LuaEngine::executeSchedule(int handler, float dt)
{
    if (!handler) return 0;
    m_stack->pushFloat(dt);
    return m_stack->executeFunctionByHandler(handler, 1);
}

}  // namespace engine
