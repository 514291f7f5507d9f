/*
 * Opens the native modules on a Lua state one after another and guards the functions in the global
 * tables they leave. Each guard call follows the opening of its module, since the tables are
 * looked up by name and must exist by then. A module that gains a table needs its name added to
 * the matching list here.
 */
#include "app/GameBindings.h"

#include "app/LinkBinding.h"
#include "attacks/AttacksBinding.h"
#include "attacks/ShotBinding.h"
#include "enemies/EnemyProbe.h"
#include "engine/script/LuaBindingSupport.h"
#include "player/HeroScript.h"
#include "scene/RoundProbe.h"
#include "tutorial/TutorialProbe.h"
#include "world/PickupProbe.h"

namespace {

// The global tables each module leaves, to be guarded once it is open.
const char* const kRoundTables[] = {"RoundProbe"};
const char* const kEnemiesTables[] = {"EnemyProbe"};
const char* const kPickupsTables[] = {"PickupProbe"};
const char* const kHeroTables[] = {"Hero"};
const char* const kShotTables[] = {"Shot"};
const char* const kTutorialTables[] = {"TutorialProbe"};
const char* const kAttacksTables[] = {"DogSkill", "PlayerSimpleBody", "PlayerCannonBody", "DiYuTanKeBody",
                                      "GeLingJiQiangBody"};

// Taking the array by reference lets N be deduced, so a name added to a list is covered without a
// separate count.
template <size_t N>
void guard(lua_State* L, const char* const (&tables)[N])
{
    for (const char* table : tables) engine::luaGuardNativeFunctions(L, table);
}

}  // namespace

void openGameBindings(lua_State* L)
{
    LinkBinding::open(L);
    luaopen_Round(L);
    guard(L, kRoundTables);
    luaopen_Attacks(L);
    guard(L, kAttacksTables);
    luaopen_Enemies(L);
    guard(L, kEnemiesTables);
    luaopen_Pickups(L);
    guard(L, kPickupsTables);
    luaopen_Hero(L);
    guard(L, kHeroTables);
    luaopen_Shot(L);
    guard(L, kShotTables);
    luaopen_Tutorial(L);
    guard(L, kTutorialTables);
}
