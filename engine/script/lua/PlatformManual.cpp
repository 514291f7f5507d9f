/*
 * Gives Lua scripts a getStringForKey method on engine::SettingsStore. The binding checks the
 * arguments, has a helper copy the setting into a malloc'd buffer, pushes that to Lua and frees
 * it. The std::string stays inside the helper because a Lua error can jump out of a C function
 * without running destructors.
 */
#include "engine/script/lua/ManualBindingSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

namespace {

// A copy the caller frees, so no std::string outlives the helper.
char* copySetting(SettingsStore* store, const char* key, const char* defaultValue, size_t* length)
{
    std::string value = store->getStringForKey(key, defaultValue);
    *length = value.size();
    // One extra byte holds the terminator: a value of 4 characters takes 5 bytes, while the
    // reported length stays 4.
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
    // The type check looks at the Lua type, so the object pointer needs its own test.
    if (!store) return luaL_error(L, "invalid 'self' in function 'getStringForKey'");
    size_t length = 0;
    char* value = copySetting(store, key, defaultValue, &length);
    if (!value) return luaL_error(L, "getStringForKey: out of memory");
    // Pushing by length keeps zero bytes inside the value.
    lua_pushlstring(L, value, length);
    std::free(value);
    return 1;
}

}  // namespace

void luaOpenPlatformManual(lua_State* L)
{
    addMethod(L, "engine::SettingsStore", "getStringForKey", settingsGetString);
}

}  // namespace engine
