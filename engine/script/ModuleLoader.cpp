#include "engine/script/ModuleLoader.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/platform/FileUtils.h"
#include "engine/script/LuaStack.h"

namespace engine {

namespace {

enum SearchResult { kFound, kNotFound, kLoadFailed };

void appendMessage(char* buffer, size_t size, const std::string& text)
{
    size_t used = std::strlen(buffer);
    // A full buffer drops further text; otherwise the text is cut to fit, with room kept for the
    // terminator.
    if (used + 1 >= size) return;
    std::strncat(buffer, text.c_str(), size - used - 1);
}

// Plain C++ work of the loader; leaves the chunk on the stack when found,
// or writes why not into `message`.
SearchResult findModule(lua_State* L, LuaStack* stack, const char* name, const char* path, char* message,
                        size_t messageSize)
{
    std::string fileName(name);
    for (char& c : fileName)
        if (c == '.') c = '/';
    const FileUtils& files = *FileUtils::getInstance();
    std::string templates(path);
    size_t start = 0;
    while (start <= templates.size()) {
        size_t end = templates.find(';', start);
        if (end == std::string::npos) end = templates.size();
        std::string candidate = templates.substr(start, end - start);
        start = end + 1;
        if (candidate.empty()) continue;
        for (size_t q = candidate.find('?'); q != std::string::npos; q = candidate.find('?', q + fileName.size()))
            candidate.replace(q, 1, fileName);
        std::vector<unsigned char> data;
        if (!files.isFileExist(candidate) || !files.readFile(candidate, data)) {
            appendMessage(message, messageSize, "\n\tno file '" + files.fullPathForFilename(candidate) + "'");
            continue;
        }
        // From the package's root, so error messages keep the file's name.
        std::string chunkName = "@" + files.nameInPackage(candidate);
        const int status = stack->loadBuffer(reinterpret_cast<const char*>(data.data()), data.size(),
                                             chunkName.c_str());
        if (status != 0) {
            message[0] = '\0';
            const char* err = lua_tostring(L, -1);
            // Lua's memory error names no chunk.
            if (status == LUA_ERRMEM) appendMessage(message, messageSize, files.fullPathForFilename(candidate) + ": ");
            appendMessage(message, messageSize, err ? err : "cannot load " + candidate);
            lua_pop(L, 1);
            return kLoadFailed;
        }
        return kFound;
    }
    return kNotFound;
}

int fileUtilsLoader(lua_State* L)
{
    // Arguments first, while nothing with a destructor is alive.
    const char* name = luaL_checkstring(L, 1);
    auto* stack = static_cast<LuaStack*>(lua_touserdata(L, lua_upvalueindex(1)));
    lua_pushstring(L, "package");
    lua_rawget(L, LUA_GLOBALSINDEX);
    const char* path = "";
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "path");
        // The path string stays on the Lua stack, which keeps this pointer valid throughout
        // findModule().
        if (lua_isstring(L, -1)) path = lua_tostring(L, -1);
    }
    // A plain array, since luaL_error() below leaves the function without running destructors.
    char message[2048] = "";
    // An exception leaves this value in place, so its text is raised as a load error.
    SearchResult result = kLoadFailed;
    // No C++ exception may unwind through Lua's frames above this one.
    try {
        result = findModule(L, stack, name, path, message, sizeof message);
    } catch (const std::exception& e) {
        std::snprintf(message, sizeof message, "%s", e.what());
    }
    if (result == kFound) return 1;
    if (result == kNotFound) {
        // require() joins such strings from its loaders into the final "module not found" error.
        lua_pushstring(L, message);
        return 1;
    }
    return luaL_error(L, "error loading module '%s':\n\t%s", name, message);
}

}  // namespace

void ModuleLoader::install(lua_State* L, LuaStack* stack)
{
    lua_pushstring(L, "package");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_getfield(L, -1, "loaders");
    if (lua_istable(L, -1)) {
        // Replaces the plain file loader: same search, read through FileUtils.
        lua_pushlightuserdata(L, stack);
        lua_pushcclosure(L, fileUtilsLoader, 1);
        // Slot 2 is Lua 5.1's file loader; slot 1 looks in package.preload, so preloaded chunks
        // still win over files.
        lua_rawseti(L, -2, 2);
    }
    lua_pop(L, 2);
}

}  // namespace engine
