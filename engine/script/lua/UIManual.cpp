/*
 * Adds a Lua constructor that builds a Menu from a table or an argument list of items.
 */
#include "engine/script/lua/ManualBindingSupport.h"

#include "engine/script/LuaBindingSupport.h"
#include "engine/ui/Menu.h"

namespace engine {

namespace {

// The item list lives and dies in this function, so it is destroyed before the caller pushes the
// menu to Lua.
Menu* buildMenu(lua_State* L, int first)
{
    Menu* menu = Menu::create();
    for (MenuItem* item : readObjectList<MenuItem>(L, first)) menu->addItem(item);
    return menu;
}

// engine.Menu:createWithItems({item1, item2, ...}) or (item1, item2, ...)
int menuCreateWithItems(lua_State* L)
{
    checkObjectList(L, 2, "engine::MenuItem", "Menu:createWithItems");
    // Items start at index 2, since index 1 is the class the method is called on.
    Menu* menu = buildMenu(L, 2);
    luaPushObject(L, menu, "engine::Menu");
    return 1;
}

}  // namespace

void luaOpenUIManual(lua_State* L)
{
    addMethod(L, "engine::Menu", "createWithItems", menuCreateWithItems);
}

}  // namespace engine
