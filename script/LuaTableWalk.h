// Indexing steps on the Lua stack that never raise: a global, or a key of
// the value below, read the way Lua would (metamethods apply) but with a
// non-indexable value or a failing metamethod giving nil. The readers of
// script tables use it so that a wrong table shape reads as a missing value
// instead of an unprotected Lua error.
#pragma once

struct lua_State;

class LuaTableWalk {
public:
    // Pushes the global `name` (nil for a null name).
    static void pushGlobal(lua_State* L, const char* name);
    // [.., container, key] -> [.., container, container[key]].
    static void index(lua_State* L);
    // The same without metamethods; nil unless the container is a table.
    static void rawIndex(lua_State* L);
    // [.., container, key, value] -> [..]: container[key] = value, the way
    // Lua assigns (metamethods apply); false (nothing stored) when the
    // container cannot take it.
    static bool setField(lua_State* L);
    // Ensures room for n more values; false (logged) when the stack cannot grow.
    static bool reserve(lua_State* L, int n);
};
