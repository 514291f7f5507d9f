// A second way to read script data: walk to a table along a path of names,
// keep it on the Lua stack, then read several of its fields or walk a whole
// table into tagged values. Use: preKey(a).preKey(b).load(); pops; clean().
// Between load() and the last read nothing else may touch the stack below
// the saved height.
#pragma once

#include <string>
#include <vector>

#include "script/VariantMap.h"

struct lua_State;

class LuaParam {
public:
    // Nested tables deeper than this are not walked.
    static constexpr int kMaxTableDepth = 32;
    // A walk reads at most this many values in all: a table shared by many
    // fields is copied once per field, which could otherwise grow without end.
    static constexpr int kMaxTableValues = 100000;

    LuaParam& preKey(const char* name);
    // Empties the stack, pushes the global named first and each further
    // entry's raw field of the value below (nil through a non-table), and
    // saves the height.
    LuaParam& load();
    // Pushes the raw field `name` (or `index`) of the value on top.
    LuaParam& get(const char* name);
    LuaParam& get(int index);

    // Read field `key` of the value on top (metamethods apply) and cut the
    // stack back to the saved height.
    // The text, or "<null-str>" when it has none; valid until the frame ends.
    const char* popString(const char* key);
    int popInt(const char* key);
    float popFloat(const char* key);
    // A Lua boolean as it is, a number (or numeric text) as non-zero; any
    // other value or a missing field reads false.
    bool popBoolean(const char* key);
    // Walks field `key` (or, for a null or empty key, the value on top)
    // into map; numbers before strings, so numeric text becomes an integer.
    // A field holding a table that encloses it (a back link) is left out.
    void popTable(const char* key, VariantMap& map);
    VariantMap popTable(const char* key);

    void clean();

private:
    lua_State* state() const;
    // Pushes field key of the value on top.
    void pushField(lua_State* L, const char* key);
    void cut(lua_State* L);
    struct Walk;
    static void walkTable(lua_State* L, VariantMap& map, Walk& walk);
    static Variant* makeValue(lua_State* L, int index, Walk& walk);

    std::vector<std::string> m_Path;
    int m_Top = 0;
};
