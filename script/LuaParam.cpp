/*
 * Loads a table by path and leaves it on the Lua stack, then reads fields from it or copies it
 * into native variants. The height saved by loading is the base that each read cuts back to, so
 * several reads can follow one load. Table copying is recursive: one function walks the entries
 * and another converts each value, calling the first again for nested tables. Both share a record
 * of the open tables and the values used, which stops cycles, excessive depth and excessive size.
 */
#include "script/LuaParam.h"

#include <algorithm>

extern "C" {
#include <lua.h>
}

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "script/LuaEx.h"
#include "script/LuaTableWalk.h"
#include "script/VariantInt.h"
#include "script/VariantString.h"

// The tables enclosing the one being walked, and what the walk has used.
struct LuaParam::Walk {
    // Holds only the tables still open, outermost first. A table reached twice through sibling
    // fields is therefore copied twice, and only a link to an enclosing table counts as a cycle.
    std::vector<const void*> path;
    // Counts over the whole walk, nested tables included.
    int values = 0;
    bool backLinkLogged = false;
    bool limitLogged = false;

    bool onPath(const void* table) const { return std::find(path.begin(), path.end(), table) != path.end(); }
};

lua_State* LuaParam::state() const { return LuaEx::state(); }

LuaParam& LuaParam::preKey(const char* name)
{
    // Names add up, as loading does not clear them: after "a", a load, then "b", the next load
    // reads a.b. A null name still takes up a path entry.
    m_Path.emplace_back(name ? name : "");
    return *this;
}

LuaParam& LuaParam::load()
{
    lua_State* L = state();
    lua_settop(L, 0);
    if (!LuaTableWalk::reserve(L, static_cast<int>(m_Path.size()) + 4)) return *this;
    if (m_Path.empty()) {
        lua_pushnil(L);
    } else {
        LuaTableWalk::pushGlobal(L, m_Path[0].c_str());
        for (size_t i = 1; i < m_Path.size(); ++i) {
            lua_pushstring(L, m_Path[i].c_str());
            // A non-table gives nil here, so each name adds exactly one value and a three-name
            // path ends at height 3.
            LuaTableWalk::rawIndex(L);
        }
    }
    m_Top = lua_gettop(L);
    return *this;
}

LuaParam& LuaParam::get(const char* name)
{
    lua_State* L = state();
    if (!LuaTableWalk::reserve(L, 3)) return *this;
    if (lua_gettop(L) == 0) lua_pushnil(L);
    lua_pushstring(L, name);
    // The saved height is left alone, so the next pop drops this value too. With a saved height of
    // 2, this makes 3, the pop reads at 4 and cuts back to 2, where the loaded value is on top
    // again.
    LuaTableWalk::rawIndex(L);
    return *this;
}

LuaParam& LuaParam::get(int index)
{
    lua_State* L = state();
    if (!LuaTableWalk::reserve(L, 3)) return *this;
    if (lua_gettop(L) == 0) lua_pushnil(L);
    lua_pushinteger(L, index);
    LuaTableWalk::rawIndex(L);
    return *this;
}

void LuaParam::pushField(lua_State* L, const char* key)
{
    if (lua_gettop(L) == 0) lua_pushnil(L);
    lua_pushstring(L, key);
    LuaTableWalk::index(L);
}

void LuaParam::cut(lua_State* L)
{
    // Never above what is there: a cut only drops values.
    if (lua_gettop(L) > m_Top) lua_settop(L, m_Top);
}

const char* LuaParam::popString(const char* key)
{
    lua_State* L = state();
    const char* result = "<null-str>";
    if (LuaTableWalk::reserve(L, 4)) {
        pushField(L, key);
        const char* text = lua_tolstring(L, -1, nullptr);
        // Converted before the cut, while the stack still keeps the Lua string alive.
        if (text) result = engine::StringObject::create(text)->getCString();
    }
    cut(L);
    return result;
}

int LuaParam::popInt(const char* key)
{
    lua_State* L = state();
    int value = 0;
    if (LuaTableWalk::reserve(L, 4)) {
        pushField(L, key);
        value = static_cast<int>(lua_tointeger(L, -1));
    }
    cut(L);
    return value;
}

float LuaParam::popFloat(const char* key)
{
    lua_State* L = state();
    float value = 0.f;
    if (LuaTableWalk::reserve(L, 4)) {
        pushField(L, key);
        value = static_cast<float>(lua_tonumber(L, -1));
    }
    cut(L);
    return value;
}

bool LuaParam::popBoolean(const char* key)
{
    lua_State* L = state();
    bool value = false;
    if (LuaTableWalk::reserve(L, 4)) {
        pushField(L, key);
        // The type is checked first because Lua treats the number 0 as true. Here 0 and "0" read
        // false, 0.5 reads true, and the text "true" reads false.
        if (lua_type(L, -1) == LUA_TBOOLEAN)
            value = lua_toboolean(L, -1) != 0;
        else if (lua_isnumber(L, -1))
            value = lua_tonumber(L, -1) != 0;
    }
    cut(L);
    return value;
}

void LuaParam::popTable(const char* key, VariantMap& map)
{
    lua_State* L = state();
    if (LuaTableWalk::reserve(L, 4)) {
        if (key && *key) pushField(L, key);
        // The map is not emptied first, and a value that is not a table adds nothing to it.
        if (lua_gettop(L) > 0 && lua_istable(L, -1)) {
            Walk walk;
            walkTable(L, map, walk);
        }
    }
    cut(L);
}

VariantMap LuaParam::popTable(const char* key)
{
    VariantMap map;
    popTable(key, map);
    return map;
}

void LuaParam::clean() { lua_settop(state(), 0); }

Variant* LuaParam::makeValue(lua_State* L, int index, Walk& walk)
{
    // Must come before the string test, since lua_isstring also accepts numbers.
    if (lua_isnumber(L, index)) return new VariantInt(static_cast<int>(lua_tointeger(L, index)));
    if (lua_isstring(L, index)) return new VariantString(lua_tostring(L, index));
    if (lua_istable(L, index)) {
        if (walk.onPath(lua_topointer(L, index))) {
            if (!walk.backLinkLogged)
                engine::log("script", "script table refers back to a table that holds it; that field is not read");
            walk.backLinkLogged = true;
            return nullptr;
        }
        // The outermost table counts as a level: with 32 tables open, a 33rd is refused.
        if (static_cast<int>(walk.path.size()) >= kMaxTableDepth) {
            engine::log("script", "script table nested deeper than %d levels; the rest is not read", kMaxTableDepth);
            return nullptr;
        }
        auto* nested = new VariantMap();
        walkTable(L, *nested, walk);
        return nested;
    }
    // Booleans, functions and other types have no variant, so the caller drops the entry.
    return nullptr;
}

void LuaParam::walkTable(lua_State* L, VariantMap& map, Walk& walk)
{
    int t = lua_gettop(L);
    if (!LuaTableWalk::reserve(L, 4)) return;
    walk.path.push_back(lua_topointer(L, t));
    lua_pushnil(L);
    while (lua_next(L, t)) {
        if (walk.values >= kMaxTableValues) {
            if (!walk.limitLogged)
                engine::log("script", "script table holds more than %d values (shared sub-tables count each time); "
                                      "the rest is not read", kMaxTableValues);
            walk.limitLogged = true;
            break;
        }
        ++walk.values;
        // Key at -2, value at -1 (on top, as the nested walk expects).
        Variant* key = nullptr;
        // Key 5 and key "5" both become the integer 5. lua_tostring is kept away from real number
        // keys, as it would turn them into text in place and confuse lua_next.
        if (lua_isnumber(L, -2))
            key = new VariantInt(static_cast<int>(lua_tointeger(L, -2)));
        else if (lua_type(L, -2) == LUA_TSTRING)
            key = new VariantString(lua_tostring(L, -2));
        Variant* value = makeValue(L, lua_gettop(L), walk);
        // Leaves just the key at t + 1, which lua_next needs to find the following entry.
        lua_settop(L, t + 1);
        if (key && value)
            map.setViaPtr(key, value);
        else {
            // An entry lacking either half is not handed to the map, so the half that was made is
            // freed here.
            delete key;
            delete value;
        }
    }
    walk.path.pop_back();
    // Also drops the key and value left behind when the limit ends the loop early.
    lua_settop(L, t);
}
