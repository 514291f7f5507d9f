/*
 * Keeps a Lua table alive through a registry reference and reads or writes its fields by name. The
 * constructor makes the table and the destructor releases it; in between, an operation takes
 * effect only while the engine still uses the state that issued the reference. Writers push a
 * value and hand it to one shared store step, readers go through one shared push step, and both
 * end by emptying the stack.
 */
#include "script/LuaIntent.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "script/LuaEx.h"
#include "script/LuaTableWalk.h"

LuaIntent::LuaIntent() { initialize(); }

LuaIntent::LuaIntent(int tag) : m_Tag(tag) { initialize(); }

LuaIntent::~LuaIntent()
{
    // A reference number means something only in the state that issued it; in another state the
    // same number could release an unrelated registry entry.
    if (m_Ref != 0 && m_RefState == state()) luaL_unref(m_RefState, LUA_REGISTRYINDEX, m_Ref);
}

lua_State* LuaIntent::state() const { return LuaEx::state(); }

void LuaIntent::initialize()
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 2)) {
        lua_newtable(L);
        // luaL_ref pops the table and returns a positive number for it, which leaves 0 free to
        // mean that no table was made.
        m_Ref = luaL_ref(L, LUA_REGISTRYINDEX);
        m_RefState = L;
    }
    lua_settop(L, 0);
}

bool LuaIntent::pushField(lua_State* L, const char* key)
{
    if (!key || m_Ref == 0 || m_RefState != L || !LuaTableWalk::reserve(L, 6)) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref);
    lua_pushstring(L, key);
    LuaTableWalk::index(L);
    return true;
}

// [.., value] -> bag[key] = value; the stack is emptied by the caller.
void LuaIntent::setField(lua_State* L, const char* key)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref);
    lua_pushstring(L, key);
    // With [value, bag, key] on the stack the value is at -3. A copy is stored, so the original
    // remains for a caller that goes on using it, as putVectorInt does.
    lua_pushvalue(L, -3);
    LuaTableWalk::setField(L);
}

void LuaIntent::putInt(const char* key, int value)
{
    lua_State* L = state();
    if (key && m_Ref != 0 && m_RefState == L && LuaTableWalk::reserve(L, 6)) {
        lua_pushinteger(L, value);
        setField(L, key);
    }
    lua_settop(L, 0);
}

int LuaIntent::getInt(const char* key)
{
    lua_State* L = state();
    int value = -1;
    // Only nil keeps the -1; a table or non-numeric text converts to 0.
    if (pushField(L, key) && !lua_isnil(L, -1)) value = static_cast<int>(lua_tointeger(L, -1));
    lua_settop(L, 0);
    return value;
}

void LuaIntent::putString(const char* key, const char* value)
{
    lua_State* L = state();
    if (key && m_Ref != 0 && m_RefState == L && LuaTableWalk::reserve(L, 6)) {
        // A null value is pushed as nil, so it removes the field.
        lua_pushstring(L, value);
        setField(L, key);
    }
    lua_settop(L, 0);
}

const char* LuaIntent::getString(const char* key)
{
    lua_State* L = state();
    const char* result = "";
    if (pushField(L, key)) {
        const char* text = lua_tolstring(L, -1, nullptr);
        if (text) result = engine::StringObject::create(text)->getCString();
    }
    lua_settop(L, 0);
    return result;
}

bool LuaIntent::hasKey(const char* key)
{
    lua_State* L = state();
    bool has = pushField(L, key) && !lua_isnil(L, -1);
    lua_settop(L, 0);
    return has;
}

void LuaIntent::removeKey(const char* key)
{
    lua_State* L = state();
    if (key && m_Ref != 0 && m_RefState == L && LuaTableWalk::reserve(L, 6)) {
        lua_pushnil(L);
        setField(L, key);
    }
    lua_settop(L, 0);
}

void LuaIntent::createVectorInt(const char* key)
{
    lua_State* L = state();
    if (key && m_Ref != 0 && m_RefState == L && LuaTableWalk::reserve(L, 6)) {
        lua_newtable(L);
        setField(L, key);
    }
    lua_settop(L, 0);
}

void LuaIntent::putVectorInt(const char* key, int value)
{
    lua_State* L = state();
    if (pushField(L, key)) {
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            // The stack is [bag, list, list] before and after this call. Both copies are the same
            // table, so appending to the one that remains changes the stored list.
            setField(L, key);
            lua_pop(L, 1);  // bag, list
        }
        if (lua_istable(L, -1)) {
            int length = static_cast<int>(lua_objlen(L, -1));
            lua_pushinteger(L, value);
            // For {4, 7} and value 9 the length is 2, so 9 goes to slot 3.
            lua_rawseti(L, -2, length + 1);
        } else {
            engine::log("script", "intent field '%s' is not an integer list", key);
        }
    }
    lua_settop(L, 0);
}

void LuaIntent::getVectorInt(const char* key, std::vector<int>& out)
{
    out.clear();
    lua_State* L = state();
    if (pushField(L, key) && lua_istable(L, -1)) {
        int length = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= length; ++i) {
            lua_rawgeti(L, -1, i);
            out.push_back(static_cast<int>(lua_tointeger(L, -1)));
            lua_pop(L, 1);
        }
    }
    lua_settop(L, 0);
}
