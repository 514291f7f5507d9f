/*
 * Reads a set of GL state on construction and writes it back on destruction, so a scope that holds
 * the object can draw freely within that set. Construction also switches off four tests that would
 * disturb plain drawing. The same context must be current at both ends, and state that is not read
 * here, such as the clear colour or texture units other than 0, is not restored.
 */
#include "host/GLStateSnapshot.h"

#include <GLES2/gl2.h>

namespace host {

namespace {

void setEnabled(GLenum cap, bool on)
{
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

}  // namespace

GLStateSnapshot::GLStateSnapshot()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
    // The 2D binding belongs to the active unit, so the active unit is saved before switching to
    // unit 0, whose texture is read next. Unit 0 stays active for the drawing that follows.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &m_activeTexture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_arrayBuffer);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    m_blend = glIsEnabled(GL_BLEND);
    m_depthTest = glIsEnabled(GL_DEPTH_TEST);
    m_scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    m_stencilTest = glIsEnabled(GL_STENCIL_TEST);
    m_cullFace = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_BLEND_SRC_RGB, &m_blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &m_blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_blendSrcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &m_blendDstAlpha);
    for (int i = 0; i < kAttribs; ++i) {
        Attrib& a = m_attribs[i];
        const GLuint index = static_cast<GLuint>(i);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &a.buffer);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalized);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
        glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &a.pointer);
    }
    // The player draws plain, whatever the game left switched on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
}

GLStateSnapshot::~GLStateSnapshot()
{
    for (int i = 0; i < kAttribs; ++i) {
        const Attrib& a = m_attribs[i];
        const GLuint index = static_cast<GLuint>(i);
        // glVertexAttribPointer records whichever array buffer is bound at the call, so the
        // attribute's own buffer has to be bound first. With buffer 0 the saved pointer is a
        // client address, otherwise an offset into the buffer.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(a.buffer));
        // The type is still 0 only if the query wrote nothing, and then there is no pointer setup
        // to put back.
        if (a.type != 0) {
            glVertexAttribPointer(index, a.size, static_cast<GLenum>(a.type), a.normalized ? GL_TRUE : GL_FALSE,
                                  a.stride, a.pointer);
        }
        if (a.enabled) {
            glEnableVertexAttribArray(index);
        } else {
            glDisableVertexAttribArray(index);
        }
    }
    // The loop above has changed this binding, so it can only be restored after it.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_arrayBuffer));
    glBlendFuncSeparate(static_cast<GLenum>(m_blendSrcRgb), static_cast<GLenum>(m_blendDstRgb),
                        static_cast<GLenum>(m_blendSrcAlpha), static_cast<GLenum>(m_blendDstAlpha));
    setEnabled(GL_BLEND, m_blend);
    setEnabled(GL_DEPTH_TEST, m_depthTest);
    setEnabled(GL_SCISSOR_TEST, m_scissorTest);
    setEnabled(GL_STENCIL_TEST, m_stencilTest);
    setEnabled(GL_CULL_FACE, m_cullFace);
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    // This goes to the active unit, which must still be unit 0, so the saved unit is selected only
    // afterwards. Drawing code that switches units has to return to unit 0 before the snapshot
    // ends.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_texture));
    glActiveTexture(static_cast<GLenum>(m_activeTexture));
    glUseProgram(static_cast<GLuint>(m_program));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_framebuffer));
}

}  // namespace host
