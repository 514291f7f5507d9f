#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <GLES2/gl2.h>

#include "host/HeadlessGLContext.h"

namespace {

// What a game does with each new context: a program, a draw, a wait.
void drawOnce()
{
    const char* vs = "attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }";
    const char* fs = "precision mediump float; void main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); }";
    GLuint program = glCreateProgram();
    for (GLenum kind : {GLenum(GL_VERTEX_SHADER), GLenum(GL_FRAGMENT_SHADER)}) {
        GLuint shader = glCreateShader(kind);
        const char* source = kind == GL_VERTEX_SHADER ? vs : fs;
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    glUseProgram(program);
    const float triangle[] = {-1.f, -1.f, 1.f, -1.f, 0.f, 1.f};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, triangle);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    glDeleteProgram(program);
}

// The process's address space in kB (VmSize of /proc/self/status).
long addressSpaceKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
    }
    return -1;
}

}  // namespace

// A phone loses its GL context again and again (each trip to the
// background); the headless player must not grow with each loss.
TEST(HeadlessGLContext, ContextLossesDoNotGrowTheProcess)
{
    host::HeadlessGLContext context(64, 32);
    std::string error;
    if (!context.create(error)) GTEST_SKIP() << "no off-screen GL: " << error;
    // The first losses may still settle the driver's caches.
    for (int i = 0; i < 3; ++i) {
        context.destroy();
        ASSERT_TRUE(context.create(error)) << error;
        drawOnce();
    }
    const long before = addressSpaceKb();
    ASSERT_GT(before, 0);
    const int losses = 30;
    for (int i = 0; i < losses; ++i) {
        context.destroy();
        ASSERT_TRUE(context.create(error)) << "loss " << i << ": " << error;
        drawOnce();
    }
    const long grownKb = addressSpaceKb() - before;
    // Well under the ~10 MB a loss once left behind.
    EXPECT_LT(grownKb, 1024L * losses / 4) << grownKb << " kB after " << losses << " losses";
    context.present();
}
