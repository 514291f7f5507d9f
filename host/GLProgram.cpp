/*
 * Compiles two shaders, links them into a program and owns the result. A build first drops the
 * program held before and stores the new one only after a successful link, so after a failure the
 * object counts as not built and the caller has the GL log in the error text. Each failing path
 * deletes the GL objects made up to there.
 */
#include "host/GLProgram.h"

#include <GLES2/gl2.h>

namespace host {

namespace {

GLuint compile(GLenum type, const char* source, std::string& error)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("a player shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool GLProgram::build(const char* vertexSource, const char* fragmentSource, const std::vector<const char*>& attributes,
                      std::string& error)
{
    release();
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    for (size_t i = 0; i < attributes.size(); ++i) glBindAttribLocation(program, static_cast<GLuint>(i), attributes[i]);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("a player shader does not link: ") + log;
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    return true;
}

void GLProgram::release(bool contextCurrent)
{
    // Without its context the id must not reach GL, where it could name another context's program;
    // it is only forgotten.
    if (m_program && contextCurrent) glDeleteProgram(m_program);
    m_program = 0;
}

int GLProgram::uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

}  // namespace host
