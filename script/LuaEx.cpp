/*
 * Reads numbers and text out of nested global script tables and calls global script functions. The
 * getInt, getFloat and getString overloads only pack their path into a Key array; readInt,
 * readFloat and readString then walk it, convert the value on top of the stack and empty the
 * stack. The invokeFunc variants pack integer arguments the same way for invoke. Everything runs
 * on the single Lua state returned by state(), so any value a caller still has in the current
 * stack frame is gone after a call.
 */
#include "script/LuaEx.h"

#include <cmath>
#include <set>
#include <string>

extern "C" {
#include <lua.h>
}

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "script/LuaTableWalk.h"
#include "sources/module/VornModule.h"

lua_State* LuaEx::state() { return engine::LuaEngine::getInstance()->getLuaStack()->getLuaState(); }

// Each step leaves its container below the new value, so the stack grows by one slot per key. For
// table "T" and keys {3, "hp"} it ends as name, T, T[3], T[3].hp: four slots used out of the eight
// reserved.
bool LuaEx::walk(lua_State* L, const char* table, const Key* keys, int count)
{
    // Name, global, one value per key.
    if (!LuaTableWalk::reserve(L, count + 6)) return false;
    lua_pushstring(L, table);
    LuaTableWalk::pushGlobal(L, table);
    for (int i = 0; i < count; ++i) {
        if (keys[i].isIndex)
            lua_pushinteger(L, keys[i].index);
        else
            lua_pushstring(L, keys[i].name);
        // Swaps the key for the value found. A missing step gives nil, and indexing nil gives nil
        // again, so the loop needs no early exit and walk still returns true.
        LuaTableWalk::index(L);
    }
    return true;
}

bool LuaEx::isUsableNumber(lua_State* L, const char* table, const Key* keys, int count)
{
    // A value with no numeric form, such as nil or a table, converts to 0 here. It therefore
    // counts as usable and is not logged.
    const double number = lua_tonumber(L, -1);
    if (std::isfinite(number)) return true;
    // The path is rebuilt as text only for a bad number, so ordinary reads don't pay for it: "T"
    // with {3, "hp"} becomes "T[3].hp".
    std::string path = table ? table : "";
    for (int i = 0; i < count; ++i)
        path += keys[i].isIndex ? "[" + std::to_string(keys[i].index) + "]" : std::string(".") + keys[i].name;
    // Read every frame, perhaps: once per path is enough.
    static std::set<std::string> reported;
    // insert() reports true only for a path not yet in the set, which holds back repeated lines.
    if (reported.insert(path).second)
        engine::log("script", "%s is %s, not a number the game can use; it reads as 0", path.c_str(),
                    std::isnan(number) ? "NaN" : "infinite");
    return false;
}

int LuaEx::readInt(const char* table, const Key* keys, int count)
{
    lua_State* L = state();
    int value = 0;
    // The check has to come before the conversion, because NaN and infinity have no integer value
    // to convert to. If walk fails, nothing was pushed for the path and value stays 0.
    if (walk(L, table, keys, count) && isUsableNumber(L, table, keys, count))
        value = static_cast<int>(lua_tointeger(L, -1));
    lua_settop(L, 0);
    return value;
}

float LuaEx::readFloat(const char* table, const Key* keys, int count)
{
    lua_State* L = state();
    float value = 0.f;
    if (walk(L, table, keys, count) && isUsableNumber(L, table, keys, count))
        value = static_cast<float>(lua_tonumber(L, -1));
    lua_settop(L, 0);
    return value;
}

engine::StringObject* LuaEx::readString(const char* table, const Key* keys, int count)
{
    lua_State* L = state();
    // A number is accepted too: lua_tolstring turns the stack slot into text, while the table
    // keeps its number.
    const char* text = walk(L, table, keys, count) ? lua_tolstring(L, -1, nullptr) : nullptr;
    // The string object must be made before the stack is emptied. Text converted from a number is
    // held only by its stack slot, and Lua may free it afterwards.
    engine::StringObject* result = engine::StringObject::create(text ? text : "");
    lua_settop(L, 0);
    return result;
}

int LuaEx::getInt(const char* table, int i)
{
    const Key keys[] = {i};
    return readInt(table, keys, 1);
}
int LuaEx::getInt(const char* table, const char* k)
{
    const Key keys[] = {k};
    return readInt(table, keys, 1);
}
// The argument order picks the path: ("T", "k", 2) reads T.k[2], while the next overload, ("T", 2,
// "k"), reads T[2].k.
int LuaEx::getInt(const char* table, const char* k, int i)
{
    const Key keys[] = {k, i};
    return readInt(table, keys, 2);
}
int LuaEx::getInt(const char* table, int i, const char* k)
{
    const Key keys[] = {i, k};
    return readInt(table, keys, 2);
}
int LuaEx::getInt(const char* table, const char* k1, const char* k2)
{
    const Key keys[] = {k1, k2};
    return readInt(table, keys, 2);
}
int LuaEx::getInt(const char* table, int i, int j, const char* k)
{
    const Key keys[] = {i, j, k};
    return readInt(table, keys, 3);
}
int LuaEx::getInt(const char* table, const char* k1, int i, const char* k2)
{
    const Key keys[] = {k1, i, k2};
    return readInt(table, keys, 3);
}
int LuaEx::getInt(const char* table, int i, const char* k1, const char* k2)
{
    const Key keys[] = {i, k1, k2};
    return readInt(table, keys, 3);
}
int LuaEx::getInt(const char* table, int i, int j, const char* k1, const char* k2)
{
    const Key keys[] = {i, j, k1, k2};
    return readInt(table, keys, 4);
}
// ("T", 1, "k", 2, "m") reads T[1].k[2].m.
int LuaEx::getInt(const char* table, int i, const char* k1, int j, const char* k2)
{
    const Key keys[] = {i, k1, j, k2};
    return readInt(table, keys, 4);
}

float LuaEx::getFloat(const char* table, const char* k)
{
    const Key keys[] = {k};
    return readFloat(table, keys, 1);
}
float LuaEx::getFloat(const char* table, int i, const char* k)
{
    const Key keys[] = {i, k};
    return readFloat(table, keys, 2);
}
float LuaEx::getFloat(const char* table, int i, const char* k1, const char* k2)
{
    const Key keys[] = {i, k1, k2};
    return readFloat(table, keys, 3);
}
float LuaEx::getFloat(const char* table, int i, const char* k1, int j, const char* k2)
{
    const Key keys[] = {i, k1, j, k2};
    return readFloat(table, keys, 4);
}

engine::StringObject* LuaEx::getString(const char* table, int i)
{
    const Key keys[] = {i};
    return readString(table, keys, 1);
}
engine::StringObject* LuaEx::getString(const char* table, const char* k)
{
    const Key keys[] = {k};
    return readString(table, keys, 1);
}
engine::StringObject* LuaEx::getString(const char* table, int i, const char* k)
{
    const Key keys[] = {i, k};
    return readString(table, keys, 2);
}
engine::StringObject* LuaEx::getString(const char* table, const char* k1, const char* k2)
{
    const Key keys[] = {k1, k2};
    return readString(table, keys, 2);
}
engine::StringObject* LuaEx::getString(const char* table, int i, int j, const char* k)
{
    const Key keys[] = {i, j, k};
    return readString(table, keys, 3);
}
engine::StringObject* LuaEx::getString(const char* table, int i, const char* k1, const char* k2)
{
    const Key keys[] = {i, k1, k2};
    return readString(table, keys, 3);
}
engine::StringObject* LuaEx::getString(const char* table, int i, int j, const char* k1, const char* k2)
{
    const Key keys[] = {i, j, k1, k2};
    return readString(table, keys, 4);
}
engine::StringObject* LuaEx::getString(const char* table, int i, const char* k1, int j, const char* k2)
{
    const Key keys[] = {i, k1, j, k2};
    return readString(table, keys, 4);
}

void LuaEx::runscript(const char* dir, const char* file)
{
    // The directory must be set first, since runScript joins it to the file name: "ui" and
    // "main.lua" open "ui/main.lua".
    VornModule::package(dir);
    VornModule::runScript(file);
}

int LuaEx::callFunc(const char* func)
{
    int result = engine::LuaEngine::getInstance()->executeGlobalFunction(func);
    lua_settop(state(), 0);
    return result;
}

void LuaEx::callParseJsonFunc(const char* func, const char* text)
{
    engine::LuaStack* stack = engine::LuaEngine::getInstance()->getLuaStack();
    lua_State* L = stack->getLuaState();
    // Without room for the call nothing is run, but the stack is still emptied as on the normal
    // way out.
    if (!LuaTableWalk::reserve(L, 4)) {
        lua_settop(L, 0);
        return;
    }
    // The function has to lie below its argument; the 1 given to executeFunction counts the text
    // pushed above it.
    LuaTableWalk::pushGlobal(L, func);
    stack->pushString(text ? text : "");
    stack->executeFunction(1);
    stack->clean();
}

int LuaEx::invoke(const char* table, const char* func, const int* args, int argCount, bool wantResult)
{
    lua_State* L = state();
    int result = 0;
    if (LuaTableWalk::reserve(L, argCount + 4)) {
        LuaTableWalk::pushGlobal(L, table);
        lua_pushstring(L, func);
        // A raw read, so a function the table would only supply through an __index metamethod is
        // not found, and the call then fails on nil.
        LuaTableWalk::rawIndex(L);
        for (int i = 0; i < argCount; ++i) lua_pushinteger(L, args[i]);
        // Errors (a nil function included) are dropped with the stack.
        lua_pcall(L, argCount, wantResult ? 1 : 0, 0);
        // pcall leaves exactly one value here: the first result, nil if the function returned
        // none, or the error value. Nil and an ordinary error message both convert to 0.
        if (wantResult) result = static_cast<int>(lua_tointeger(L, -1));
    }
    lua_settop(L, 0);
    return result;
}

// The null argument array is never read, because the count is 0.
void LuaEx::invokeFunc(const char* table, const char* func) { invoke(table, func, nullptr, 0, false); }

int LuaEx::invokeFunc_ArgInt_RetInt(const char* table, const char* func, int a)
{
    const int args[] = {a};
    return invoke(table, func, args, 1, true);
}

void LuaEx::invokeFunc_ArgIntInt_RetVoid(const char* table, const char* func, int a, int b)
{
    const int args[] = {a, b};
    invoke(table, func, args, 2, false);
}
