// Files read relative to one package directory, turned into engine
// resources, and above all Lua scripts run with a traceback handler. The
// start-up data scripts reach it through LuaEx::runscript.
#pragma once

#include <string>

struct lua_State;

namespace engine {
class Image;
class ScriptEngine;
class ShaderProgram;
class Texture2D;
}

// A byte buffer passed by value; whoever holds it frees it with drop().
struct vorn_buffer_wrapper {
    unsigned char* data = nullptr;
    int length = 0;

    // Frees the data; the wrapper is empty afterwards.
    void drop();
    // The data becomes a copy one byte longer, ending in a zero byte.
    void addEndSymbol();
};

class VornModule {
public:
    // The directory every file name is taken relative to: dir + "/" + name.
    static void package(const char* dir);
    static const std::string& getPackage();
    static void group(const char* name);
    static const std::string& getGroup();

    // The package path of a file name.
    static std::string pathOf(const char* filepath);

    // The whole file, or an empty wrapper when it cannot be read. A null
    // name or one shorter than 2 characters stops the program (assertion).
    static vorn_buffer_wrapper getWrapper(const char* filepath);

    // An image decoded from the file (format from the data); the caller
    // owns it (one reference: release it). Null for a missing file or data
    // that is no picture.
    static engine::Image* ccImage(const char* filepath);
    // The texture of a picture, cached under its package path without the
    // extension (cut at the last dot); loaded once.
    static engine::Texture2D* ccTexture(const char* name);
    // A sprite-frame list, bound to the texture cached under its path
    // without the extension (cut at the first dot); without one there the
    // frame cache finds the list's texture itself.
    static bool ccFrameXml(const char* name);
    // name.vsh and name.fsh as the shader program cached under name (an
    // existing one is rebuilt); null when a file is missing or the sources
    // do not build.
    static engine::ShaderProgram* ccShader(const char* name);
    // Preloads a sound effect.
    static void sfx(const char* name);

    // The texture key of a path (without its extension, cut at the last
    // dot) and the frame-list texture key (cut at the first dot).
    static std::string textureKey(const std::string& path);
    static std::string frameListTextureKey(const std::string& path);

    // Runs a script with the current script engine of the manager.
    static void runScript(const char* filepath);
    // Loads the file as the chunk "VORNLUA [filepath]" and runs it with the
    // traceback handler. A load or run error is logged and its message is
    // left on the Lua stack for the next operation that empties it.
    static void runScript(const char* filepath, engine::ScriptEngine* engine);

    // Message handler: the error message followed by debug.traceback from
    // one level above the handler; a non-text message, or no debug.traceback,
    // returns the message unchanged.
    static int traceback(lua_State* L);

    static std::string chunkName(const char* filepath);

private:
    static std::string s_Package;
    static std::string s_Group;
};
