/*
 * Keeps an off-screen colour texture with depth and stencil for the game to draw into, and paints
 * that texture over the window with a full-screen quad. After create the buffer is left bound, so
 * drawing lands in it straight away. All objects live in the current context: destroy must run
 * before that context goes, and create again in the next one.
 */
#include "host/WindowFrameBuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "host/GLStateSnapshot.h"

namespace host {

namespace {

// Corners run from -1 to 1 and texture coordinates from 0 to 1, so -1 maps to 0 and 1 to 1.
const char kVertexShader[] = "attribute vec2 a_position;\n"
                             "varying vec2 v_uv;\n"
                             "void main() {\n"
                             "    v_uv = a_position * 0.5 + 0.5;\n"
                             "    gl_Position = vec4(a_position, 0.0, 1.0);\n"
                             "}\n";

// Alpha is forced to 1, so what blending left in the frame's alpha does not reach the window.
const char kFragmentShader[] = "precision mediump float;\n"
                               "uniform sampler2D u_frame;\n"
                               "varying vec2 v_uv;\n"
                               "void main() { gl_FragColor = vec4(texture2D(u_frame, v_uv).rgb, 1.0); }\n";

}  // namespace

bool WindowFrameBuffer::create(int width, int height, std::string& error)
{
    // Frees what an earlier create made, so calling it twice leaks nothing.
    destroy();
    if (!m_program.build(kVertexShader, kFragmentShader, {"a_position"}, error)) return false;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // A null pointer reserves storage without uploading pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear: a stretched picture stays smooth; the frame's own pixels
    // (screenshots) are read from the framebuffer, not through this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));

    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    // One packed buffer serves both depth and stencil, hence the two attachments of the same
    // object below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);

    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the window's frame buffer is incomplete (status " + std::to_string(status) + ")";
        destroy();
        return false;
    }
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    // New texture storage has undefined contents; clearing makes a frame shown before any drawing
    // black.
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void WindowFrameBuffer::destroy()
{
    if (m_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_framebuffer);
    }
    if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    if (m_texture) glDeleteTextures(1, &m_texture);
    // Zero means no object, which makes a repeated destroy harmless and turns show into a no-op.
    m_framebuffer = m_depthStencil = m_texture = 0;
    m_program.release();
}

void WindowFrameBuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

void WindowFrameBuffer::show(int windowWidth, int windowHeight)
{
    if (!m_framebuffer) return;
    // Taken before the first change below, since the bindings, viewport and blending touched here
    // are also the game's.
    GLStateSnapshot keep;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_BLEND);
    glUseProgram(m_program.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glUniform1i(m_program.uniform("u_frame"), 0);
    static const GLfloat corners[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    // With no buffer bound, the pointer below is read as an address in client memory; with one
    // bound it would be an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
    // The program reads only attribute 0, so an array left enabled on 1 should not be fetched by
    // this draw.
    glDisableVertexAttribArray(1);
    // As a strip, the four corners make two triangles that cover the window.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace host
