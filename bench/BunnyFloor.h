// The floor the sprite engine is measured against: bouncing bunnies drawn
// by the fewest GL calls that can draw them. One shader (position and
// texture coordinate, nothing else), one vertex buffer orphaned and filled
// once a frame, one index buffer, one draw call; the same texture,
// filtering, blend function, clear and view size as the bunnymark.
#pragma once

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/HeadlessBench.h"

namespace bench {

class BunnyFloor {
public:
    // Builds the program and buffers for `n` bunnies of a w x h premultiplied
    // RGBA picture; false (with a line on stderr) when GL refuses.
    bool init(int n, const unsigned char* rgba, int w, int h)
    {
        if (!strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_element_index_uint")) {
            std::fprintf(stderr, "floor: GL_OES_element_index_uint is needed for one draw call\n");
            return false;
        }
        m_w = static_cast<float>(w);
        m_h = static_cast<float>(h);
        m_program = link();
        if (!m_program) return false;
        glUseProgram(m_program);
        // Points to clip space, the engine's orthographic projection.
        const float proj[16] = {2.f / kWidth, 0, 0, 0, 0, 2.f / kHeight, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(glGetUniformLocation(m_program, "u_mvp"), 1, GL_FALSE, proj);
        glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);

        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

        m_bodies.resize(static_cast<size_t>(n));
        for (Bouncer& b : m_bodies) b = Bouncer::random();
        m_vertices.resize(static_cast<size_t>(n) * 16);
        std::vector<GLuint> indices(static_cast<size_t>(n) * 6);
        for (GLuint i = 0; i < static_cast<GLuint>(n); ++i) {
            const GLuint q[6] = {i * 4, i * 4 + 1, i * 4 + 2, i * 4 + 3, i * 4 + 2, i * 4 + 1};
            std::memcpy(&indices[i * 6], q, sizeof q);
        }
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0.2f, 0.3f, 0.4f, 1.f);
        return glGetError() == GL_NO_ERROR;
    }

    // One frame: move, fill the buffer, clear, draw, wait for GL.
    void frame()
    {
        float* v = m_vertices.data();
        for (Bouncer& b : m_bodies) {
            b.step();
            // Anchored at the centre like a sprite.
            const float x1 = b.x - m_w * 0.5f, y1 = b.y - m_h * 0.5f, x2 = x1 + m_w, y2 = y1 + m_h;
            const float quad[16] = {x1, y1, 0, 1, x2, y1, 1, 1, x1, y2, 0, 0, x2, y2, 1, 0};
            std::memcpy(v, quad, sizeof quad);
            v += 16;
        }
        const GLsizeiptr bytes = static_cast<GLsizeiptr>(m_vertices.size() * sizeof(float));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_vertices.data());
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_bodies.size() * 6), GL_UNSIGNED_INT, nullptr);
        glFinish();
    }

private:
    static GLuint compile(GLenum type, const char* source)
    {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[512] = {};
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
            std::fprintf(stderr, "floor: shader: %s\n", log);
        }
        return shader;
    }

    static GLuint link()
    {
        const char* vs =
            "attribute vec4 a_position; attribute vec2 a_texCoord; uniform mat4 u_mvp;"
            "varying mediump vec2 v_texCoord;"
            "void main() { gl_Position = u_mvp * a_position; v_texCoord = a_texCoord; }";
        const char* fs =
            "precision lowp float; varying mediump vec2 v_texCoord; uniform sampler2D u_texture;"
            "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
        GLuint program = glCreateProgram();
        glAttachShader(program, compile(GL_VERTEX_SHADER, vs));
        glAttachShader(program, compile(GL_FRAGMENT_SHADER, fs));
        glBindAttribLocation(program, 0, "a_position");
        glBindAttribLocation(program, 1, "a_texCoord");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::fprintf(stderr, "floor: the program does not link\n");
            return 0;
        }
        return program;
    }

    std::vector<Bouncer> m_bodies;
    std::vector<float> m_vertices;
    float m_w = 0.f, m_h = 0.f;
    GLuint m_program = 0, m_texture = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
};

}  // namespace bench
