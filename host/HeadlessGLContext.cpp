#include "host/HeadlessGLContext.h"

#include <GLES2/gl2.h>


namespace host {

bool HeadlessGLContext::create(std::string& error)
{
    if (m_context.create(m_width, m_height)) return true;
    error = "cannot create the off-screen OpenGL ES 2.0 context: " + m_context.error();
    return false;
}

void HeadlessGLContext::present()
{
    if (!m_context.isValid()) return;
    // Nothing to show; waiting for the frame keeps frame times honest.
    glFinish();
}

}  // namespace host
