// Reads of the global script tables every tunable lives in, and plain
// calls of script functions. A path of one to four keys (integer indices
// or field names) leads from a global table to the value; a missing value,
// or a path through something that is not a table, reads as 0, 0.0 or "";
// so does NaN or infinity, which is also logged.
// Every operation leaves the current Lua stack frame empty, so a caller
// inside a script-called native function must read its arguments first.
#pragma once

struct lua_State;

namespace engine {
class StringObject;
}

class LuaEx {
public:
    LuaEx() = default;
    ~LuaEx() = default;

    // The script engine's Lua state.
    static lua_State* state();

    // [i], .k, .k[i], [i].k, .k1.k2, [i][j].k, .k1[i].k2, [i].k1.k2,
    // [i][j].k1.k2, [i].k1[j].k2
    static int getInt(const char* table, int i);
    static int getInt(const char* table, const char* k);
    static int getInt(const char* table, const char* k, int i);
    static int getInt(const char* table, int i, const char* k);
    static int getInt(const char* table, const char* k1, const char* k2);
    static int getInt(const char* table, int i, int j, const char* k);
    static int getInt(const char* table, const char* k1, int i, const char* k2);
    static int getInt(const char* table, int i, const char* k1, const char* k2);
    static int getInt(const char* table, int i, int j, const char* k1, const char* k2);
    static int getInt(const char* table, int i, const char* k1, int j, const char* k2);

    // .k, [i].k, [i].k1.k2, [i].k1[j].k2
    static float getFloat(const char* table, const char* k);
    static float getFloat(const char* table, int i, const char* k);
    static float getFloat(const char* table, int i, const char* k1, const char* k2);
    static float getFloat(const char* table, int i, const char* k1, int j, const char* k2);

    // A copy of the text, autoreleased (retain it to keep it past the frame).
    // [i], .k, [i].k, .k1.k2, [i][j].k, [i].k1.k2, [i][j].k1.k2, [i].k1[j].k2
    static engine::StringObject* getString(const char* table, int i);
    static engine::StringObject* getString(const char* table, const char* k);
    static engine::StringObject* getString(const char* table, int i, const char* k);
    static engine::StringObject* getString(const char* table, const char* k1, const char* k2);
    static engine::StringObject* getString(const char* table, int i, int j, const char* k);
    static engine::StringObject* getString(const char* table, int i, const char* k1, const char* k2);
    static engine::StringObject* getString(const char* table, int i, int j, const char* k1, const char* k2);
    static engine::StringObject* getString(const char* table, int i, const char* k1, int j, const char* k2);

    // Sets the resource module's package directory to dir (it stays set)
    // and runs dir/file.
    static void runscript(const char* dir, const char* file);
    // The global function `func` with no arguments, through the script
    // engine; its result as the engine converts it.
    static int callFunc(const char* func);
    // The global `func` with `text` as its one argument; result discarded.
    static void callParseJsonFunc(const char* func, const char* text);

    // table.func called as a plain function (no self); errors are dropped.
    static void invokeFunc(const char* table, const char* func);
    // Its first result as an int (0 after an error).
    static int invokeFunc_ArgInt_RetInt(const char* table, const char* func, int a);
    static void invokeFunc_ArgIntInt_RetVoid(const char* table, const char* func, int a, int b);

    // One key of a path: an integer index or a field name.
    struct Key {
        Key(int i) : isIndex(true), index(i) {}  // NOLINT: keys read like the path
        Key(const char* k) : name(k) {}          // NOLINT
        bool isIndex = false;
        int index = 0;
        const char* name = nullptr;
    };

private:
    // Leaves the value at the end of the path on top of the stack; false
    // when the stack cannot hold the walk.
    static bool walk(lua_State* L, const char* table, const Key* keys, int count);
    // False, after a line on the log (once per path), for NaN or infinity
    // on top of the stack.
    static bool isUsableNumber(lua_State* L, const char* table, const Key* keys, int count);
    static int readInt(const char* table, const Key* keys, int count);
    static float readFloat(const char* table, const Key* keys, int count);
    static engine::StringObject* readString(const char* table, const Key* keys, int count);
    static int invoke(const char* table, const char* func, const int* args, int argCount, bool wantResult);
};
