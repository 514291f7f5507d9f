/*
 * Ties a native object to a table made by a script class: New runs the class's New function, keeps
 * the returned table in the Lua registry and stores the native object in its "instance" field.
 * Property access and calls all share the stack of LuaEx::state(). get() leaves its value there
 * for the next step, while the getters, setters and call_ methods finish by emptying the whole
 * stack. A call is built in a fixed order: function, self, arguments, invoke_Call.
 */
#include "script/LuaBehaviour.h"

#include <typeinfo>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/script/LuaBindingSupport.h"
#include "script/LuaEx.h"
#include "script/LuaTableWalk.h"

namespace {

// The pointer's real type must match the function chosen: setInteger and setFloat pass the address
// of their value, setString the text itself. Null text is pushed as nil.
void pushIntValue(lua_State* L, const void* v) { lua_pushinteger(L, *static_cast<const int*>(v)); }
void pushFloatValue(lua_State* L, const void* v) { lua_pushnumber(L, *static_cast<const float*>(v)); }
void pushStringValue(lua_State* L, const void* v) { lua_pushstring(L, static_cast<const char*>(v)); }

}  // namespace

LuaBehaviour::~LuaBehaviour() { releaseRef(); }

lua_State* LuaBehaviour::state() const { return LuaEx::state(); }

void LuaBehaviour::releaseRef()
{
    // A reference of a state that has since been replaced is gone with it.
    if (m_Ref != 0 && m_RefState == state()) luaL_unref(m_RefState, LUA_REGISTRYINDEX, m_Ref);
    // Zero means no reference; luaL_ref gives a table a positive number.
    m_Ref = 0;
    m_RefState = nullptr;
}

// Binding again replaces the earlier script object, since New releases the old reference first.
void LuaBehaviour::bind(const char* className, const char* typeName, engine::Ref* native)
{
    m_ClassName = className ? className : "";
    m_TypeName = typeName ? typeName : "";
    m_Native = native;
    New();
}

// Each early return empties the stack and leaves m_Ref at 0, so after a failure pushSelf gives nil
// instead of an old object.
void LuaBehaviour::New()
{
    releaseRef();
    lua_State* L = state();
    if (!LuaTableWalk::reserve(L, 6)) {
        lua_settop(L, 0);
        return;
    }
    // tolua pushes nothing (and the stack goes out of step) for a type the
    // bindings do not know: the object is then given as its own bound class,
    // or as nil, and the rest goes on.
    luaL_getmetatable(L, m_TypeName.c_str());
    const bool typeKnown = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!typeKnown)
        engine::log("script", "script class '%s': no bound type '%s'", m_ClassName.c_str(), m_TypeName.c_str());
    LuaTableWalk::pushGlobal(L, m_ClassName.c_str());
    if (!lua_istable(L, -1)) {
        engine::log("script", "script class '%s' is missing", m_ClassName.c_str());
        lua_settop(L, 0);
        return;
    }
    if (!pushMethod(L, "New")) {
        engine::log("script", "script class '%s' has no New", m_ClassName.c_str());
        lua_settop(L, 0);
        return;
    }
    // New is called without arguments. The class table stays beneath the result, and the final
    // lua_settop removes it.
    if (lua_pcall(L, 0, 1, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        engine::log("script", "%s.New failed: %s", m_ClassName.c_str(), message ? message : "(no message)");
        lua_settop(L, 0);
        return;
    }
    if (!lua_istable(L, -1)) {
        engine::log("script", "%s.New returned no table", m_ClassName.c_str());
        lua_settop(L, 0);
        return;
    }
    // luaL_ref pops the table, and pushSelf compares m_RefState, so both members must be set
    // before the table is pushed again.
    m_Ref = luaL_ref(L, LUA_REGISTRYINDEX);
    m_RefState = L;

    pushSelf(L);
    lua_pushstring(L, "instance");
    if (typeKnown) {
        tolua_pushusertype(L, m_Native, m_TypeName.c_str());
    } else if (const char* own = m_Native ? engine::luaTypeNameOf(typeid(*m_Native)) : nullptr) {
        engine::luaPushObject(L, m_Native, own);
    } else {
        lua_pushnil(L);
    }
    LuaTableWalk::setField(L);
    lua_settop(L, 0);
}

// Exactly one value is pushed in either case, so the callers' argument counts hold even without a
// script object.
void LuaBehaviour::pushSelf(lua_State* L)
{
    if (m_Ref != 0 && m_RefState == L)
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref);
    else
        lua_pushnil(L);
}

// An empty stack starts a path at the script object; otherwise the path goes on from the value on
// top. Thus get("a").getInteger("b") reads b from the object's a. Anything left over from earlier
// work would be taken for the start of the path.
void LuaBehaviour::start(lua_State* L)
{
    if (lua_gettop(L) == 0) pushSelf(L);
}

bool LuaBehaviour::pushMethod(lua_State* L, const char* name)
{
    // [.., class] -> [.., class, class[name]]
    lua_pushstring(L, name);
    LuaTableWalk::rawIndex(L);
    return lua_isfunction(L, -1);
}

// The value stays on the stack on purpose; a getter, a setter or clear() has to end the chain.
LuaBehaviour& LuaBehaviour::get(const char* name)
{
    lua_State* L = state();
    if (!LuaTableWalk::reserve(L, 4)) return *this;
    start(L);
    lua_pushstring(L, name);
    LuaTableWalk::index(L);
    return *this;
}

int LuaBehaviour::getInteger(const char* key)
{
    lua_State* L = state();
    int value = 0;
    if (LuaTableWalk::reserve(L, 4)) {
        start(L);
        lua_pushstring(L, key);
        LuaTableWalk::index(L);
        // A value that is neither a number nor a numeric string reads as 0.
        value = static_cast<int>(lua_tointeger(L, -1));
    }
    lua_settop(L, 0);
    return value;
}

float LuaBehaviour::getFloat(const char* key)
{
    lua_State* L = state();
    float value = 0.f;
    if (LuaTableWalk::reserve(L, 4)) {
        start(L);
        lua_pushstring(L, key);
        LuaTableWalk::index(L);
        value = static_cast<float>(lua_tonumber(L, -1));
    }
    lua_settop(L, 0);
    return value;
}

const char* LuaBehaviour::getString(const char* key)
{
    lua_State* L = state();
    const char* result = "<null-str>";
    if (LuaTableWalk::reserve(L, 4)) {
        start(L);
        lua_pushstring(L, key);
        LuaTableWalk::index(L);
        const char* text = lua_tolstring(L, -1, nullptr);
        // The text is copied before the stack is emptied, because Lua may free a string nothing
        // refers to any more. A number also counts as text, so 12 gives "12", while nil leaves the
        // "<null-str>" default.
        if (text) result = engine::StringObject::create(text)->getCString();
    }
    lua_settop(L, 0);
    return result;
}

void LuaBehaviour::setTop(const char* key, void (*push)(lua_State*, const void*), const void* value)
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 5)) {
        start(L);
        // The stack becomes table, table, key, value, with setField working on the upper copy.
        lua_pushvalue(L, -1);
        lua_pushstring(L, key);
        push(L, value);
        LuaTableWalk::setField(L);
    }
    lua_settop(L, 0);
}

void LuaBehaviour::setInteger(const char* key, int value) { setTop(key, pushIntValue, &value); }
void LuaBehaviour::setFloat(const char* key, float value) { setTop(key, pushFloatValue, &value); }
void LuaBehaviour::setString(const char* key, const char* value) { setTop(key, pushStringValue, value); }

void LuaBehaviour::clear() { lua_settop(state(), 0); }

// The argument count includes self, hence 1 here and 2 in the variants that take a value. If the
// script fails, its error message is dropped by clear() along with the class table.
void LuaBehaviour::call_ArgVoid_RetVoid(const char* name)
{
    invoke_SetFunc(name);
    invoke_PushLuaSelf();
    invoke_Call(1, 0);
    clear();
}

void LuaBehaviour::call_ArgInt_RetVoid(const char* name, int arg)
{
    invoke_SetFunc(name);
    invoke_PushLuaSelf();
    invoke_PushInt(arg);
    invoke_Call(2, 0);
    clear();
}

void LuaBehaviour::call_ArgFloat_RetVoid(const char* name, float arg)
{
    invoke_SetFunc(name);
    invoke_PushLuaSelf();
    lua_pushnumber(state(), arg);
    invoke_Call(2, 0);
    clear();
}

int LuaBehaviour::call_ArgVoid_RetInt(const char* name)
{
    invoke_SetFunc(name);
    invoke_PushLuaSelf();
    // After a failed call the top of the stack is no result, so it is read only when the status is
    // 0.
    int value = invoke_Call(1, 1) == 0 ? return_GetInt(-1) : 0;
    clear();
    return value;
}

// Leaves the class table and the function on the stack. The function comes from the class, not
// from the script object, and a name without a function only shows up as an error status from
// invoke_Call.
void LuaBehaviour::invoke_SetFunc(const char* name)
{
    lua_State* L = state();
    if (!LuaTableWalk::reserve(L, 8)) return;
    LuaTableWalk::pushGlobal(L, m_ClassName.c_str());
    pushMethod(L, name);
}

void LuaBehaviour::invoke_PushLuaSelf()
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 1)) pushSelf(L);
}

void LuaBehaviour::invoke_PushInt(int value)
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 1)) lua_pushinteger(L, value);
}

void LuaBehaviour::invoke_PushString(const char* value)
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 1)) lua_pushstring(L, value);
}

int LuaBehaviour::invoke_Call(int nargs, int nresults)
{
    lua_State* L = state();
    // Only a call whose function and arguments are all there may run.
    if (nargs < 0 || lua_gettop(L) < nargs + 1) return LUA_ERRRUN;
    // For call_ArgInt_RetVoid the stack holds class, function, self and argument: 4 values where
    // at least 3 are needed.
    return lua_pcall(L, nargs, nresults, 0);
}

int LuaBehaviour::return_GetInt(int index) { return static_cast<int>(lua_tointeger(state(), index)); }

// The text belongs to Lua, so use or copy it before clear(); a value that is neither string nor
// number gives null.
const char* LuaBehaviour::return_GetString(int index) { return lua_tolstring(state(), index, nullptr); }
