/*
 * Fills one new Lua table from the argument list and the named fields, then stores it as a global
 * in a single step. Arguments go in first and fields after them in array order, so a field can
 * replace an argument or an earlier field at the same path. Raw table access is used throughout,
 * so no metamethod runs. Each field restores the stack height it found, which keeps the new table
 * on top for the next one.
 */
#include "app/host/PlayerArgsBuilder.h"

extern "C" {
#include <lua.h>
}

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// A list position needs no more digits than an int holds.
constexpr size_t kMaxIndexDigits = 9;

// Keeps empty parts, so "a..b" gives "a", "" and "b", and an empty path gives one empty part. The
// result therefore has at least one entry, which setField() relies on for its last key.
std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

bool isIndex(const std::string& part)
{
    // Nine digits reach 999999999 at most, so the conversion in pushKey() cannot overflow; a
    // longer run of digits becomes a string key.
    if (part.empty() || part.size() > kMaxIndexDigits) return false;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void pushKey(lua_State* L, const std::string& part)
{
    if (isIndex(part)) {
        // Leading zeros vanish here: "01" and "1" name the same list position.
        lua_pushinteger(L, static_cast<lua_Integer>(std::stol(part)));
    } else {
        lua_pushlstring(L, part.data(), part.size());
    }
}

void pushValue(lua_State* L, const GamePlayerArg& field)
{
    switch (field.kind) {
    case GAME_ARG_TEXT:
        lua_pushstring(L, field.text ? field.text : "");
        break;
    case GAME_ARG_NUMBER:
        lua_pushnumber(L, field.number);
        break;
    case GAME_ARG_FLAG:
        lua_pushboolean(L, field.number != 0.0);
        break;
    default:
        // Only the table kind gets here, since setField() has already refused kinds outside the
        // enum.
        lua_newtable(L);
        break;
    }
}

}  // namespace

void PlayerArgsBuilder::build(lua_State* L, int argc, const char* const* argv, int fieldCount,
                              const GamePlayerArg* fields)
{
    const int top = lua_gettop(L);
    // Six slots are used at the deepest point: the global's name, the new table, setField()'s copy
    // of it, a new inner table, its key and a second reference to it.
    if (!lua_checkstack(L, 8)) {
        engine::log("app", "no room on the Lua stack for PLAYER_ARGS");
        return;
    }
    lua_pushstring(L, "PLAYER_ARGS");
    lua_createtable(L, argc > 0 ? argc : 0, fieldCount > 0 ? fieldCount : 0);
    for (int i = 0; i < argc; ++i) {
        // A null entry becomes "" rather than nil, so the list has no hole and later arguments
        // keep their positions.
        lua_pushstring(L, argv && argv[i] ? argv[i] : "");
        lua_rawseti(L, -2, i + 1);
    }
    for (int i = 0; fields && i < fieldCount; ++i) {
        if (!setField(L, fields[i])) {
            engine::log("app", "PLAYER_ARGS: left out the field \"%s\"", fields[i].path ? fields[i].path : "(none)");
        }
    }
    // Raw: a script's guard on new globals cannot raise outside a protected call.
    lua_rawset(L, LUA_GLOBALSINDEX);
    lua_settop(L, top);
}

bool PlayerArgsBuilder::setField(lua_State* L, const GamePlayerArg& field)
{
    if (!field.path || field.kind < GAME_ARG_TEXT || field.kind > GAME_ARG_TABLE) return false;
    const std::vector<std::string> parts = split(field.path);
    for (const std::string& part : parts) {
        if (part.empty()) return false;
    }
    const int top = lua_gettop(L);
    // The walk replaces this second reference with each inner table in turn, while the caller's
    // table stays below it.
    lua_pushvalue(L, -1);
    // For "screenshots.1.frame" this steps into "screenshots" and then into position 1, making
    // either table if it is nil; "frame" is left for the final store.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        pushKey(L, parts[i]);
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            pushKey(L, parts[i]);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        } else if (!lua_istable(L, -1)) {
            // A newly made table is empty, so a clash can only be met before any table has been
            // made, and a refused field leaves nothing behind.
            lua_settop(L, top);  // a value is in the way: it stays
            return false;
        }
        lua_remove(L, -2);
    }
    pushKey(L, parts.back());
    pushValue(L, field);
    lua_rawset(L, -3);
    lua_settop(L, top);
    return true;
}
