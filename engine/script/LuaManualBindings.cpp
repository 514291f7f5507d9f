#include "engine/script/LuaManualBindings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/actions/Spawn.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/script/LuaBindingSupport.h"
#include "engine/ui/Menu.h"

// Every function here follows one order: check and read the arguments
// (tolua errors may long-jump here, while no C++ object is alive), do the
// work in a plain helper whose objects are gone when it returns, push.

namespace engine {

namespace {

// Arguments from `first` on, or the elements of a table at `first`, all of
// bound type `type`. Raises a script error otherwise.
int checkObjectList(lua_State* L, int first, const char* type, const char* function)
{
    tolua_Error err;
    if (lua_istable(L, first) && !tolua_isusertype(L, first, type, 0, &err)) {
        int n = static_cast<int>(lua_objlen(L, first));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, first, i);
            bool ok = tolua_isusertype(L, lua_gettop(L), type, 0, &err);
            lua_pop(L, 1);
            if (!ok) return luaL_error(L, "%s: element %d of the table is not a %s", function, i, type);
        }
        return n;
    }
    int top = lua_gettop(L);
    for (int i = first; i <= top; ++i)
        if (!tolua_isusertype(L, i, type, 0, &err))
            return luaL_error(L, "%s: argument %d is not a %s", function, i - first + 1, type);
    return top - first + 1;
}

template <class T>
std::vector<T*> readObjectList(lua_State* L, int first)
{
    std::vector<T*> out;
    if (lua_istable(L, first)) {
        int n = static_cast<int>(lua_objlen(L, first));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, first, i);
            out.push_back(static_cast<T*>(tolua_tousertype(L, lua_gettop(L), nullptr)));
            lua_pop(L, 1);
        }
    } else {
        for (int i = first; i <= lua_gettop(L); ++i) out.push_back(static_cast<T*>(tolua_tousertype(L, i, nullptr)));
    }
    return out;
}

template <class Composite>
Composite* buildComposite(lua_State* L, int first)
{
    return Composite::create(readObjectList<FiniteTimeAction>(L, first));
}

Menu* buildMenu(lua_State* L, int first)
{
    Menu* menu = Menu::create();
    for (MenuItem* item : readObjectList<MenuItem>(L, first)) menu->addItem(item);
    return menu;
}

// engine.Sequence:create(a, b, ...) or engine.Sequence:create({a, b, ...})
int sequenceCreate(lua_State* L)
{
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

// engine.Menu:createWithItems({item1, item2, ...}) or (item1, item2, ...)
int menuCreateWithItems(lua_State* L)
{
    checkObjectList(L, 2, "engine::MenuItem", "Menu:createWithItems");
    Menu* menu = buildMenu(L, 2);
    luaPushObject(L, menu, "engine::Menu");
    return 1;
}

// A copy the caller frees, so no std::string outlives the helper.
char* copySetting(SettingsStore* store, const char* key, const char* defaultValue, size_t* length)
{
    std::string value = store->getStringForKey(key, defaultValue);
    *length = value.size();
    char* copy = static_cast<char*>(std::malloc(value.size() + 1));
    if (copy) std::memcpy(copy, value.c_str(), value.size() + 1);
    return copy;
}

// store:getStringForKey(key [, default])
int settingsGetString(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "engine::SettingsStore", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
        !tolua_isstring(L, 3, 1, &err) || !tolua_isnoobj(L, 4, &err)) {
        tolua_error(L, "#ferror in function 'getStringForKey'.", &err);
        return 0;
    }
    auto* store = static_cast<SettingsStore*>(tolua_tousertype(L, 1, nullptr));
    const char* key = tolua_tostring(L, 2, nullptr);
    const char* defaultValue = tolua_tostring(L, 3, "");
    if (!store) return luaL_error(L, "invalid 'self' in function 'getStringForKey'");
    size_t length = 0;
    char* value = copySetting(store, key, defaultValue, &length);
    if (!value) return luaL_error(L, "getStringForKey: out of memory");
    lua_pushlstring(L, value, length);
    std::free(value);
    return 1;
}

// self of a method taking no more than `maxArgs` further arguments.
template <class T>
T* checkSelf(lua_State* L, const char* type, const char* function, int maxArgs)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, type, 0, &err) || !tolua_isnoobj(L, 2 + maxArgs, &err)) {
        char message[128];
        std::snprintf(message, sizeof message, "#ferror in function '%s'.", function);
        tolua_error(L, message, &err);
        return nullptr;
    }
    auto* self = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (!self) luaL_error(L, "invalid 'self' in function '%s'", function);
    return self;
}

// label:getString()
int labelBMFontGetString(lua_State* L)
{
    auto* label = checkSelf<LabelBMFont>(L, "engine::LabelBMFont", "getString", 0);
    const std::string& text = label->getString();
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int labelTTFGetString(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "getString", 0);
    const std::string& text = label->getString();
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int labelTTFGetFontName(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "getFontName", 0);
    const std::string& name = label->getFontName();
    lua_pushlstring(L, name.data(), name.size());
    return 1;
}

int labelTTFSetHorizontalAlignment(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "setHorizontalAlignment", 1);
    static const char* const names[] = {"left", "center", "right", nullptr};
    static const TextHAlignment values[] = {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right};
    label->setHorizontalAlignment(values[luaL_checkoption(L, 2, nullptr, names)]);
    return 0;
}

int labelTTFSetVerticalAlignment(lua_State* L)
{
    auto* label = checkSelf<LabelTTF>(L, "engine::LabelTTF", "setVerticalAlignment", 1);
    static const char* const names[] = {"top", "center", "bottom", nullptr};
    static const TextVAlignment values[] = {TextVAlignment::Top, TextVAlignment::Center, TextVAlignment::Bottom};
    label->setVerticalAlignment(values[luaL_checkoption(L, 2, nullptr, names)]);
    return 0;
}

// node:addEnterFrameListener(fn) -> id for removeEnterFrameListener(id)
int nodeAddEnterFrameListener(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "engine::Node", 0, &err) || !luaIsFunctionArg(L, 2, "LUA_FUNCTION", 0, &err) ||
        !tolua_isnoobj(L, 3, &err)) {
        tolua_error(L, "#ferror in function 'addEnterFrameListener'.", &err);
        return 0;
    }
    auto* node = static_cast<Node*>(tolua_tousertype(L, 1, nullptr));
    if (!node) return luaL_error(L, "invalid 'self' in function 'addEnterFrameListener'");
    lua_pushvalue(L, 2);
    int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    node->addEnterFrameListener(handler);
    lua_pushinteger(L, handler);
    return 1;
}

// node:scheduleUpdateWithScriptHandler(fn [, priority]): the script
// update handler plus a scheduled walk from this node.
int nodeScheduleUpdateWithScriptHandler(lua_State* L)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "engine::Node", 0, &err) || !luaIsFunctionArg(L, 2, "LUA_FUNCTION", 0, &err) ||
        !tolua_isnumber(L, 3, 1, &err) || !tolua_isnoobj(L, 4, &err)) {
        tolua_error(L, "#ferror in function 'scheduleUpdateWithScriptHandler'.", &err);
        return 0;
    }
    auto* node = static_cast<Node*>(tolua_tousertype(L, 1, nullptr));
    int priority = static_cast<int>(tolua_tonumber(L, 3, 0));
    if (!node) return luaL_error(L, "invalid 'self' in function 'scheduleUpdateWithScriptHandler'");
    lua_pushvalue(L, 2);
    int handler = luaL_ref(L, LUA_REGISTRYINDEX);
    node->registerScriptUpdateHandler(handler);
    node->scheduleUpdateWithPriority(priority);
    return 0;
}

// Weak-keyed: a view userdata -> the userdata whose memory it points into.
char g_viewOwnersKey;

// rect.origin / rect.size: tolua hands out a pointer into the rect, which
// the collector may free while the script still holds the field. The view
// keeps its rect alive instead (writes through it still reach the rect).
int rectFieldKeepingTheRect(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    if (lua_isuserdata(L, 1) && lua_isuserdata(L, -1)) {
        lua_pushlightuserdata(L, &g_viewOwnersKey);
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_pushvalue(L, 1);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
    return 1;
}

void keepRectAliveThroughItsFields(lua_State* L)
{
    lua_pushlightuserdata(L, &g_viewOwnersKey);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushstring(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);

    luaL_getmetatable(L, "engine::Rect");
    if (lua_istable(L, -1)) {
        lua_pushstring(L, ".get");
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            for (const char* field : {"origin", "size"}) {
                lua_pushstring(L, field);
                lua_rawget(L, -2);
                if (lua_isfunction(L, -1)) {
                    lua_pushcclosure(L, rectFieldKeepingTheRect, 1);
                    lua_pushstring(L, field);
                    lua_insert(L, -2);
                    lua_rawset(L, -3);
                } else {
                    lua_pop(L, 1);
                }
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// engine.log(tag, text): one line on the platform log, as the engine's own.
int engineLog(lua_State* L)
{
    const char* tag = luaL_checkstring(L, 1);
    const char* text = luaL_checkstring(L, 2);
    log(tag, "%s", text);
    return 0;
}

void addMethod(lua_State* L, const char* className, const char* name, lua_CFunction fn)
{
    luaL_getmetatable(L, className);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, name);
        lua_pushcfunction(L, fn);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

}  // namespace

void luaOpenManualBindings(lua_State* L)
{
    addMethod(L, "engine::Sequence", "create", sequenceCreate);
    addMethod(L, "engine::Spawn", "create", spawnCreate);
    addMethod(L, "engine::Menu", "createWithItems", menuCreateWithItems);
    addMethod(L, "engine::SettingsStore", "getStringForKey", settingsGetString);
    addMethod(L, "engine::LabelBMFont", "getString", labelBMFontGetString);
    addMethod(L, "engine::LabelTTF", "getString", labelTTFGetString);
    addMethod(L, "engine::LabelTTF", "getFontName", labelTTFGetFontName);
    addMethod(L, "engine::LabelTTF", "setHorizontalAlignment", labelTTFSetHorizontalAlignment);
    addMethod(L, "engine::LabelTTF", "setVerticalAlignment", labelTTFSetVerticalAlignment);
    addMethod(L, "engine::Node", "addEnterFrameListener", nodeAddEnterFrameListener);
    addMethod(L, "engine::Node", "scheduleUpdateWithScriptHandler", nodeScheduleUpdateWithScriptHandler);
    keepRectAliveThroughItsFields(L);
    lua_getglobal(L, "engine");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, engineLog);
        lua_setfield(L, -2, "log");
    }
    lua_pop(L, 1);
}

}  // namespace engine
