// Builds the scripts' global table PLAYER_ARGS with the Lua C API, not as
// source text, so every byte of an argument (a carriage return of a pasted
// chunk too) arrives as given and no argument can become code.
#pragma once

#include "app/host/PlayerBridge.h"

struct lua_State;

class PlayerArgsBuilder {
public:
    // Replaces PLAYER_ARGS with argv as its list and the named fields; a
    // field with a bad path is logged and left out. Leaves the stack as it was.
    static void build(lua_State* L, int argc, const char* const* argv, int fieldCount, const GamePlayerArg* fields);

private:
    // Sets one field in the table on top of the stack.
    static bool setField(lua_State* L, const GamePlayerArg& field);
};
