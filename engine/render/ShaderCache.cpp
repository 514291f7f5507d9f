/*
 * Keeps shader programs in a map by key and builds the built-in ones from the sources below.
 * getProgram() looks in the map first and falls back on makeBuiltin(), storing what it makes, so
 * later lookups return the same object. loadDefaultShaders() fills in the missing built-ins at
 * once, and reloadDefaultShaders() does that before rebuilding every entry. The map holds a
 * reference to each program, while callers receive bare pointers.
 */
#include "engine/render/ShaderCache.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {
ShaderCache* g_cache = nullptr;

// The texture coordinate is mediump because lowp may resolve only steps of 1/256, too coarse to
// address the texels of a large picture.
const char* kVertexPositionTextureColor = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kFragmentPositionTextureColor = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

const char* kFragmentPositionTextureColorAlphaTest = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alpha_value;
void main()
{
    vec4 texColor = texture2D(u_texture, v_texCoord);
    if (texColor.a <= u_alpha_value) discard;
    gl_FragColor = texColor * v_color;
}
)";

const char* kVertexPositionColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
}
)";

const char* kFragmentPositionColor = R"(
precision lowp float;
varying vec4 v_color;
void main()
{
    gl_FragColor = v_color;
}
)";

const char* kVertexPositionTexture = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* kFragmentPositionTexture = R"(
precision lowp float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

const char* kFragmentPositionTextureUColor = R"(
precision lowp float;
uniform vec4 u_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * u_color;
}
)";

struct Builtin {
    const char* key;
    const char* vertex;
    const char* fragment;
};

// key, vertex source, fragment source
const Builtin kBuiltins[] = {
    {ShaderCache::kPositionTextureColor, kVertexPositionTextureColor, kFragmentPositionTextureColor},
    {ShaderCache::kPositionColor, kVertexPositionColor, kFragmentPositionColor},
    {ShaderCache::kPositionTexture, kVertexPositionTexture, kFragmentPositionTexture},
    {ShaderCache::kPositionTextureUColor, kVertexPositionTexture, kFragmentPositionTextureUColor},
    {ShaderCache::kPositionTextureColorAlphaTest, kVertexPositionTextureColor, kFragmentPositionTextureColorAlphaTest},
};
}  // namespace

// After destroyInstance() the next call starts a new, empty cache.
ShaderCache* ShaderCache::getInstance()
{
    if (!g_cache) g_cache = new ShaderCache();
    return g_cache;
}

void ShaderCache::destroyInstance()
{
    delete g_cache;
    g_cache = nullptr;
}

ShaderCache::~ShaderCache() = default;

// Null only for a key that is not a built-in. A program that fails to build is still returned, and
// so gets stored under its key.
ShaderProgram* ShaderCache::makeBuiltin(const std::string& key) const
{
    for (const Builtin& b : kBuiltins) {
        if (key != b.key) continue;
        ShaderProgram* program = ShaderProgram::create();
        if (program->initWithSources(b.vertex, b.fragment) && program->link()) program->updateUniforms();
        return program;
    }
    return nullptr;
}

void ShaderCache::loadDefaultShaders()
{
    // A program already stored under a built-in's key is left in place.
    for (const Builtin& b : kBuiltins)
        if (!m_programs.count(b.key)) addProgram(makeBuiltin(b.key), b.key);
}

void ShaderCache::reloadDefaultShaders()
{
    loadDefaultShaders();
    // A failed rebuild is logged and the loop goes on, so one bad program does not keep the others
    // from being restored.
    for (auto& entry : m_programs)
        if (!entry.second->reload()) log("shader", "program \"%s\" failed to rebuild", entry.first.c_str());
}

ShaderProgram* ShaderCache::getProgram(const char* key)
{
    // The map's std::less<> compares a string_view with its string keys directly, which avoids the
    // temporary string. The key must not be null.
    auto it = m_programs.find(std::string_view(key));
    if (it != m_programs.end()) return it->second.get();
    // The explicit std::string selects the other overload; passing key as it is would recurse
    // without end.
    return getProgram(std::string(key));
}

ShaderProgram* ShaderCache::getProgram(const std::string& key)
{
    auto it = m_programs.find(key);
    if (it != m_programs.end()) return it->second.get();
    ShaderProgram* builtin = makeBuiltin(key);
    if (builtin) addProgram(builtin, key);
    return builtin;
}

ShaderProgram* ShaderCache::oneColourProgram(ShaderProgram* program, float r, float g, float b, float a)
{
    // Compares the object, not the key, so a replacement stored under that key is the one that
    // matches.
    if (!program || program != getProgram(kPositionTextureColor)) return nullptr;
    // White at half opacity, premultiplied to 0.5 in all four, is not caught here and takes the
    // tinted path.
    if (r == 1.f && g == 1.f && b == 1.f && a == 1.f) return getProgram(kPositionTexture);
    ShaderProgram* tinted = getProgram(kPositionTextureUColor);
    if (!tinted) return nullptr;
    // use() must come first, since setting a uniform acts on the current program. The colour stays
    // in the shared program until the next call, so draw before asking for another one.
    tinted->use();
    tinted->setUniform4f(tinted->getUniformLocation(kUniformColor), r, g, b, a);
    return tinted;
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key)
{
    if (!program) return;
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        // Releases the earlier program; a bare pointer to it from getProgram() may dangle unless
        // its holder retained it.
        it->second = program;
    } else {
        m_programs.emplace(key, program);
    }
}

// Unknown keys are ignored. A removed built-in is made afresh by the next getProgram() for its
// key.
void ShaderCache::removeProgram(const std::string& key)
{
    auto it = m_programs.find(key);
    if (it == m_programs.end()) return;
    m_programs.erase(it);
}

}  // namespace engine
