/*
 * Loads pictures, textures, sprite frame lists, shaders, sound effects and Lua scripts from the
 * current package directory. pathOf joins a name to that directory, which is static state:
 * package() affects every later load until it is called again. Loaders that need raw bytes get
 * them from getWrapper as a malloc'd buffer and must drop it on each way out. Textures and shaders
 * are looked up in the engine's shared caches first, under keys derived from their names.
 */
#include "sources/module/VornModule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaStack.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/script/LuaEngine.h"

namespace {

[[noreturn]] void assertionFailed(const char* expression, int line)
{
    std::fprintf(stderr, "%s:%d: getWrapper: Assertion `%s' failed.\n", "jni/../../sources/module/VornModule", line,
                 expression);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

std::string VornModule::s_Package;
std::string VornModule::s_Group;

// Clearing the pointer and length lets drop() be called again, or on a buffer that was never
// filled, since free() ignores null.
void vorn_buffer_wrapper::drop()
{
    std::free(data);
    data = nullptr;
    length = 0;
}

// Appends a zero byte so the data can be read as a C string. The length counts that byte too:
// three bytes of text become length 4.
void vorn_buffer_wrapper::addEndSymbol()
{
    auto* longer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (!longer) return;
    if (length > 0) std::memcpy(longer, data, static_cast<size_t>(length));
    longer[length] = 0;
    std::free(data);
    data = longer;
    ++length;
}

void VornModule::package(const char* dir) { s_Package = dir ? dir : ""; }
const std::string& VornModule::getPackage() { return s_Package; }
void VornModule::group(const char* name) { s_Group = name ? name : ""; }
const std::string& VornModule::getGroup() { return s_Group; }

std::string VornModule::pathOf(const char* filepath) { return s_Package + "/" + (filepath ? filepath : ""); }

std::string VornModule::chunkName(const char* filepath) { return std::string("VORNLUA [") + filepath + "]"; }

// The caller owns the returned data and frees it with drop(). A null, empty or one-character name
// aborts the program; a file that yields no bytes only returns a wrapper without data, which
// callers must test.
vorn_buffer_wrapper VornModule::getWrapper(const char* filepath)
{
    // The module's one assertion; it holds in release builds too.
    if (!(filepath != NULL && strlen(filepath) > 1)) assertionFailed("filepath != NULL && strlen(filepath) > 1", 57);

    vorn_buffer_wrapper wrapper;
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getFileData(pathOf(filepath), "rb");
    if (bytes.empty()) return wrapper;
    wrapper.data = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (!wrapper.data) return wrapper;
    std::memcpy(wrapper.data, bytes.data(), bytes.size());
    wrapper.length = static_cast<int>(bytes.size());
    return wrapper;
}

// Cuts at the last dot: "ui/a.0.png" gives "ui/a.0". A dot at position 0 does not count as a
// suffix.
std::string VornModule::textureKey(const std::string& path)
{
    size_t dot = path.rfind('.');
    return dot != std::string::npos && dot != 0 ? path.substr(0, dot) : path;
}

// Cuts at the first dot instead, so "ui/hero.0.plist" gives "ui/hero", the key under which
// ccTexture stores "hero.png".
std::string VornModule::frameListTextureKey(const std::string& path)
{
    size_t dot = path.find('.');
    return dot != std::string::npos && dot != 0 ? path.substr(0, dot) : path;
}

engine::Image* VornModule::ccImage(const char* filepath)
{
    vorn_buffer_wrapper buffer = getWrapper(filepath);
    if (!buffer.data) return nullptr;
    engine::Image* image = engine::Image::create();
    bool decoded = image->initWithImageData(buffer.data, static_cast<size_t>(buffer.length));
    // The buffer is dropped before the result is tested, so both outcomes free it.
    buffer.drop();
    if (!decoded) {
        engine::log("VornModule", "%s is not a picture", pathOf(filepath).c_str());
        return nullptr;
    }
    // This reference belongs to the caller, who must release it as ccTexture does.
    image->retain();
    return image;
}

engine::Texture2D* VornModule::ccTexture(const char* name)
{
    std::string key = textureKey(pathOf(name));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache->textureForKey(key)) return cached;
    engine::Image* image = ccImage(name);
    if (!image) return nullptr;
    engine::Texture2D* texture = cache->addImage(image, key);
    image->release();
    return texture;
}

bool VornModule::ccFrameXml(const char* name)
{
    std::string path = pathOf(name);
    // If ccTexture has already loaded the matching picture, its texture is used for the frames;
    // otherwise the frame cache gets only the path.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(frameListTextureKey(path));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    return texture ? frames->addSpriteFramesWithFile(path, texture) : frames->addSpriteFramesWithFile(path);
}

engine::ShaderProgram* VornModule::ccShader(const char* name)
{
    std::string base = name ? name : "";
    vorn_buffer_wrapper vertex = getWrapper((base + ".vsh").c_str());
    vorn_buffer_wrapper fragment = getWrapper((base + ".fsh").c_str());
    // Either file may be the missing one, so both buffers are dropped.
    if (!vertex.data || !fragment.data) {
        vertex.drop();
        fragment.drop();
        return nullptr;
    }
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    engine::ShaderProgram* program = cache->getProgram(base);
    bool created = program == nullptr;
    // A cached program is reset and rebuilt in place, so pointers to it held elsewhere stay the
    // same object.
    if (created)
        program = engine::ShaderProgram::create();
    else
        program->reset();
    // initWithSources receives no lengths, so both sources need a terminating zero.
    vertex.addEndSymbol();
    fragment.addEndSymbol();
    bool built = program->initWithSources(reinterpret_cast<const char*>(vertex.data),
                                          reinterpret_cast<const char*>(fragment.data));
    vertex.drop();
    fragment.drop();
    // A program is only usable linked, with its built-in uniforms known.
    if (built) built = program->link();
    if (!built) {
        engine::log("VornModule", "shader %s does not build", base.c_str());
        return nullptr;
    }
    program->updateUniforms();
    // A new program enters the cache only once it is built and linked; a reused one is already
    // there.
    if (created) cache->addProgram(program, base);
    return program;
}

void VornModule::sfx(const char* name) { engine::AudioEngine::getInstance()->preloadEffect(pathOf(name)); }

void VornModule::runScript(const char* filepath)
{
    runScript(filepath, engine::ScriptEngineManager::getInstance()->getScriptEngine());
}

void VornModule::runScript(const char* filepath, engine::ScriptEngine* scriptEngine)
{
    // The cast gives null both for a missing engine and for one of another kind.
    auto* luaEngine = dynamic_cast<engine::LuaEngine*>(scriptEngine);
    if (!luaEngine) {
        engine::log("VornModule", "no Lua script engine to run %s", filepath ? filepath : "(null)");
        return;
    }
    vorn_buffer_wrapper buffer = getWrapper(filepath);
    if (!buffer.data) return;

    lua_State* L = luaEngine->getLuaStack()->getLuaState();
    // getWrapper has already stopped a null filepath, which chunkName could not take.
    std::string name = chunkName(filepath);
    int status = luaL_loadbuffer(L, reinterpret_cast<const char*>(buffer.data), static_cast<size_t>(buffer.length),
                                 name.c_str());
    if (status == 0) {
        // top is the loaded chunk's index. With the chunk at 3, the insert puts the handler at 3
        // and moves the chunk to 4, where pcall expects it. Removing slot 3 afterwards leaves an
        // error message, if there is one, on top.
        int top = lua_gettop(L);
        lua_pushcfunction(L, traceback);
        lua_insert(L, top);
        status = lua_pcall(L, 0, 0, top);
        lua_remove(L, top);
    }
    if (status != 0) {
        // A failed load and a failed run both leave their message on top, so one branch serves
        // both.
        const char* message = lua_tostring(L, -1);
        engine::log("VornModule", "%s failed: %s", name.c_str(), message ? message : "(no message)");
        // Also after a load that ran out of memory: the next script gets the budget back.
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    buffer.drop();
}

int VornModule::traceback(lua_State* L) { return engine::LuaStack::traceback(L); }
