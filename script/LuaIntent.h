// A key/value bag (integers, strings, integer lists) kept in a script
// table in the Lua registry, for handing data between native code and
// scripts. Every operation leaves the Lua stack empty.
#pragma once

#include <vector>

struct lua_State;

class LuaIntent {
public:
    LuaIntent();
    explicit LuaIntent(int tag);
    ~LuaIntent();
    LuaIntent(const LuaIntent&) = delete;
    LuaIntent& operator=(const LuaIntent&) = delete;

    // A null key is ignored by every operation.
    void putInt(const char* key, int value);
    // -1 for a nil field.
    int getInt(const char* key);
    void putString(const char* key, const char* value);
    // "" for a nil field or one without a text form; valid until the frame ends.
    const char* getString(const char* key);
    bool hasKey(const char* key);
    void removeKey(const char* key);

    // Field key becomes a new empty integer list.
    void createVectorInt(const char* key);
    // Appends at length + 1, creating the list when the field is nil; a
    // field holding something else is left alone (logged).
    void putVectorInt(const char* key, int value);
    // The list's elements 1..length; empty for a nil field.
    void getVectorInt(const char* key, std::vector<int>& out);

    // The registry reference of the bag's table (scripts can be handed it).
    int getRef() const { return m_Ref; }
    int getTag() const { return m_Tag; }

private:
    void initialize();
    lua_State* state() const;
    // Pushes the bag's table and its field key; false when there is none.
    bool pushField(lua_State* L, const char* key);
    void setField(lua_State* L, const char* key);

    int m_Ref = 0;
    int m_Tag = 0;
    lua_State* m_RefState = nullptr;
};
