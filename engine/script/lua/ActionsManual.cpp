/*
 * Gives scripts create functions that take a variable number of actions, as arguments or in one
 * table. Each checks the list first, then builds the composite in a helper and pushes the result.
 */
#include "engine/script/lua/ManualBindingSupport.h"

#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/script/LuaBindingSupport.h"

namespace engine {

namespace {

template <class Composite>
Composite* buildComposite(lua_State* L, int first)
{
    // The vector is gone when this returns, so an error raised during the later push cannot leak
    // it.
    return Composite::create(readObjectList<FiniteTimeAction>(L, first));
}

// engine.Sequence:create(a, b, ...) or engine.Sequence:create({a, b, ...})
int sequenceCreate(lua_State* L)
{
    // Index 1 holds the class from the colon call. Both create() and create({}) count 0 actions
    // and raise the error.
    if (checkObjectList(L, 2, "engine::FiniteTimeAction", "Sequence:create") < 1)
        return luaL_error(L, "Sequence:create: no actions");
    Sequence* sequence = buildComposite<Sequence>(L, 2);
    luaPushObject(L, sequence, "engine::Sequence");
    return 1;
}

int spawnCreate(lua_State* L)
{
    if (checkObjectList(L, 2, "engine::FiniteTimeAction", "Spawn:create") < 1)
        return luaL_error(L, "Spawn:create: no actions");
    Spawn* spawn = buildComposite<Spawn>(L, 2);
    luaPushObject(L, spawn, "engine::Spawn");
    return 1;
}

}  // namespace

void luaOpenActionsManual(lua_State* L)
{
    addMethod(L, "engine::Sequence", "create", sequenceCreate);
    addMethod(L, "engine::Spawn", "create", spawnCreate);
}

}  // namespace engine
