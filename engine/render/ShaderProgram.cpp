/*
 * Carries a program from source text to a linked GL object and remembers how far it got.
 * initWithSources() compiles, link() binds the attributes and links, and updateUniforms() looks up
 * the locations; use() runs whichever of these steps are still due. m_program and m_linked record
 * the progress, while m_failed stops further attempts until new sources, reset() or reload() clear
 * it. Without a GL context the building steps only report whether both sources are present.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

namespace {
const char* const kTag = "shader";

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the terminating zero, so 1 means an empty log.
    if (length <= 1) return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

GLuint compile(GLenum type, const std::string& source)
{
    GLuint shader = glCreateShader(type);
    if (!shader) return 0;
    // GL ES 2.0 shaders written for desktop often lack a precision line.
    bool addPrecision = type == GL_FRAGMENT_SHADER && source.find("precision") == std::string::npos &&
                        source.find("#version") == std::string::npos;
    // The prefix is passed as a separate string, so the source itself is not altered. Sources with
    // a #version line get none, because that directive must come before any other code.
    const char* sources[2] = {addPrecision ? "precision mediump float;\n" : "", source.c_str()};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted.
        log(kTag, "%s shader failed to compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
            infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

ShaderProgram* ShaderProgram::create()
{
    return autoreleased(new ShaderProgram());
}

ShaderProgram* ShaderProgram::createWithSources(const std::string& vertexSource, const std::string& fragmentSource)
{
    auto* p = new ShaderProgram();
    if (!p->initWithSources(vertexSource, fragmentSource) || !p->link()) {
        // Not yet autoreleased at this point, so the only reference is given up directly.
        p->release();
        return nullptr;
    }
    p->updateUniforms();
    return autoreleased(p);
}

ShaderProgram::~ShaderProgram()
{
    if (GLContext::isAvailable()) {
        // Queued quads may still need this program, so they are drawn before its GL objects go.
        // Without a context there is nothing left to delete.
        SpriteBatcher::flush();
        if (m_vertexShader) glDeleteShader(m_vertexShader);
        if (m_fragmentShader) glDeleteShader(m_fragmentShader);
        GLStateCache::deleteProgram(m_program);
    }
}

// Drops the GL names without deleting them, so a caller whose context is alive must delete them
// first. The sources and m_failed are left alone. Location -1 is GL's "not found", which makes
// setUniformMVP() do nothing.
void ShaderProgram::forgetGLObjects()
{
    m_program = m_vertexShader = m_fragmentShader = 0;
    m_linked = false;
    m_uniformMVP = m_uniformTexture = -1;
    m_mvpKnown = false;
}

bool ShaderProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource)
{
    // Has to come before the new sources are stored, since reset() clears them.
    if (m_program || m_vertexShader || m_fragmentShader) reset();
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    // Sources read from files may carry their terminating zero byte.
    while (!m_vertexSource.empty() && m_vertexSource.back() == '\0') m_vertexSource.pop_back();
    while (!m_fragmentSource.empty() && m_fragmentSource.back() == '\0') m_fragmentSource.pop_back();
    // New sources earn a new attempt, even if the earlier ones failed.
    m_failed = false;
    if (!GLContext::isAvailable()) return hasSources();
    return compileShaders();
}

bool ShaderProgram::compileShaders()
{
    if (!hasSources()) {
        log(kTag, "no shader sources to compile");
        m_failed = true;
        return false;
    }
    m_vertexShader = compile(GL_VERTEX_SHADER, m_vertexSource);
    m_fragmentShader = compile(GL_FRAGMENT_SHADER, m_fragmentSource);
    // Both shaders are compiled before either is checked, so one run logs the errors of both. If
    // just one succeeded it is deleted, leaving no half-built pair.
    if (!m_vertexShader || !m_fragmentShader) {
        if (m_vertexShader) glDeleteShader(m_vertexShader);
        if (m_fragmentShader) glDeleteShader(m_fragmentShader);
        m_vertexShader = m_fragmentShader = 0;
        m_failed = true;
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, m_vertexShader);
    glAttachShader(m_program, m_fragmentShader);
    return true;
}

bool ShaderProgram::link()
{
    if (!GLContext::isAvailable()) return hasSources();
    // Covers a program initialised while headless: its sources are stored but not yet compiled.
    if (!m_program && !compileShaders()) return false;
    // Bindings take effect only at the next link, so they must precede glLinkProgram.
    glBindAttribLocation(m_program, GLStateCache::kAttribPosition, kAttributeNamePosition);
    glBindAttribLocation(m_program, GLStateCache::kAttribColor, kAttributeNameColor);
    glBindAttribLocation(m_program, GLStateCache::kAttribTexCoord, kAttributeNameTexCoord);
    glLinkProgram(m_program);
    // The shaders are not needed once linked.
    glDeleteShader(m_vertexShader);
    // GL keeps attached shaders until the program itself is deleted, and ignores a name of 0, as
    // on a second link.
    glDeleteShader(m_fragmentShader);
    m_vertexShader = m_fragmentShader = 0;
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log(kTag, "program failed to link: %s", infoLog(m_program, true).c_str());
        GLStateCache::deleteProgram(m_program);
        m_program = 0;
        m_failed = true;
        return false;
    }
    m_linked = true;
    // Linking resets the uniforms to zero, so the remembered matrix no longer matches and the next
    // one must be uploaded.
    m_mvpKnown = false;
    return true;
}

void ShaderProgram::updateUniforms()
{
    if (!m_linked) return;
    m_uniformMVP = glGetUniformLocation(m_program, kUniformNameMVPMatrix);
    m_uniformTexture = glGetUniformLocation(m_program, kUniformNameTexture);
    // Negative when the shaders do not use the texture, as in the position and colour program.
    // glUniform1i acts on the current program, so this one is made current first and stays so.
    if (m_uniformTexture >= 0) {
        GLStateCache::useProgram(m_program);
        glUniform1i(m_uniformTexture, 0);
    }
}

bool ShaderProgram::build()
{
    if (!compileShaders() || !link()) return false;
    updateUniforms();
    return true;
}

void ShaderProgram::use()
{
    if (!GLContext::isAvailable()) return;
    SpriteBatcher::flush();
    // Made while headless, or initialised but never linked: build now. A
    // program that failed once is not retried every frame.
    if (!m_linked && !m_failed) {
        // No program yet means compiling from the sources; otherwise the shaders were compiled by
        // initWithSources() and only linking remains.
        if (!m_program)
            build();
        else if (link())
            updateUniforms();
    }
    GLStateCache::useProgram(m_program);
}

void ShaderProgram::setUniformMVP(const Mat4& mvp)
{
    if (!GLContext::isAvailable() || m_uniformMVP < 0) return;
    // A uniform's value stays with its program while others are in use, so the comparison holds
    // across switches. Setting the matrix through setUniformMatrix4() instead would leave
    // m_lastMVP out of step. The program must be current for the upload below.
    if (m_mvpKnown && std::memcmp(m_lastMVP.m, mvp.m, sizeof mvp.m) == 0) return;
    m_lastMVP = mvp;
    m_mvpKnown = true;
    glUniformMatrix4fv(m_uniformMVP, 1, GL_FALSE, mvp.m);
}

void ShaderProgram::setUniformsForBuiltins() { setUniformMVP(MatrixStack::currentMVP()); }

// Gives -1 until the program is linked, so one made headless has to go through use() first.
// Locations can change with a new link and must be looked up again after reload().
int ShaderProgram::getUniformLocation(const char* name) const
{
    if (!GLContext::isAvailable() || !m_linked) return -1;
    return glGetUniformLocation(m_program, name);
}

int ShaderProgram::getAttribLocation(const char* name) const
{
    if (!GLContext::isAvailable() || !m_linked) return -1;
    return glGetAttribLocation(m_program, name);
}

void ShaderProgram::setUniform1i(int location, int value)
{
    // Like the other setters, skips a location of -1, so a uniform the shaders lack needs no check
    // by the caller.
    if (GLContext::isAvailable() && location >= 0) glUniform1i(location, value);
}

void ShaderProgram::setUniform1f(int location, float value)
{
    if (GLContext::isAvailable() && location >= 0) glUniform1f(location, value);
}

void ShaderProgram::setUniform4f(int location, float a, float b, float c, float d)
{
    if (GLContext::isAvailable() && location >= 0) glUniform4f(location, a, b, c, d);
}

void ShaderProgram::setUniformMatrix4(int location, const Mat4& m)
{
    if (GLContext::isAvailable() && location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void ShaderProgram::reset()
{
    // The GL objects are deleted while their names are still known; forgetGLObjects() then clears
    // them.
    if (GLContext::isAvailable()) {
        if (m_vertexShader) glDeleteShader(m_vertexShader);
        if (m_fragmentShader) glDeleteShader(m_fragmentShader);
        GLStateCache::deleteProgram(m_program);
    }
    forgetGLObjects();
    m_vertexSource.clear();
    m_fragmentSource.clear();
    m_failed = false;
}

bool ShaderProgram::reload()
{
    forgetGLObjects();
    // A program that failed in the old context is tried again. After a rebuild, uniforms other
    // than u_texture start at zero and must be set anew.
    m_failed = false;
    if (!GLContext::isAvailable()) return hasSources();
    return build();
}

}  // namespace engine
