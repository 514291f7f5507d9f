/*
 * Builds a windowless GL context in steps that rely on each other: openDisplay finds a display and
 * a config, makeContextCurrent creates a context on them, and attachFramebuffer gives it a target
 * to draw into. create drops any former context first and reports GL as available only after all
 * steps have worked. destroy takes the context down but keeps the display. Both invalidate the
 * sprite batcher and the state cache, whose contents belong to one context.
 */
#include "engine/render/OffscreenGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

namespace {
// Matches whole names in a space-separated list. Looking for "GL_OES_rgb8" in "GL_OES_rgb8_rgba8"
// finds the text, but the next character is '_', so the search goes on. A null list, which EGL
// returns for a failed query, counts as empty.
bool hasExtension(const char* list, const char* name)
{
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}
}  // namespace

OffscreenGLContext::~OffscreenGLContext()
{
    // The context goes first, while its display is still initialised.
    destroy();
    if (m_display) eglTerminate(static_cast<EGLDisplay>(m_display));
}

bool OffscreenGLContext::openDisplay()
{
    // Once per object: terminating and initialising the display on every
    // context loss leaves what Mesa mapped for it behind (about 10 MB each).
    if (m_display) {
        // Still initialised, unless another user of the same display ended it.
        if (eglQueryString(static_cast<EGLDisplay>(m_display), EGL_VENDOR)) return true;
        // The config belongs to the ended display, so both are dropped and looked up again below.
        m_display = nullptr;
        m_config = nullptr;
    }
    // Asked without a display, because this extension decides whether the display can be opened at
    // all.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        m_error = "EGL_MESA_platform_surfaceless is not offered";
        return false;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        m_error = "eglGetPlatformDisplayEXT missing";
        return false;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        m_error = "cannot initialise the surfaceless EGL display";
        return false;
    }
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        // m_display is not set yet and the destructor would not end this display, so each failure
        // from here on terminates it itself.
        eglTerminate(display);
        m_error = "EGL_KHR_surfaceless_context is not offered";
        return false;
    }
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configAttribs, &config, 1, &configs) || configs < 1) {
        // Surfaceless configs need not claim pbuffer support.
        const EGLint anyAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        if (!eglChooseConfig(display, anyAttribs, &config, 1, &configs) || configs < 1) {
            eglTerminate(display);
            m_error = "no GL ES 2.0 EGL config";
            return false;
        }
    }
    // Stored only once both are known, so a non-null m_display implies a usable m_config.
    m_display = display;
    m_config = config;
    return true;
}

bool OffscreenGLContext::create(int width, int height)
{
    destroy();
    m_error.clear();
    if (width <= 0 || height <= 0) {
        m_error = "framebuffer size must be positive";
        return false;
    }
    // A failure here leaves no context behind, so there is nothing to undo.
    if (!openDisplay() || !makeContextCurrent()) return false;
    m_width = width;
    m_height = height;
    if (!attachFramebuffer(width, height)) {
        // The context exists by now and has to be taken down. destroy leaves m_error alone, so the
        // reason survives.
        destroy();
        return false;
    }
    glViewport(0, 0, width, height);
    // A new context starts with GL's default state; remembered values from the old one could
    // suppress calls that are needed.
    GLStateCache::invalidate();
    SpriteBatcher::invalidate();
    // Comes last, since drawing code such as LabelBMFont::draw takes this flag as leave to call
    // GL.
    GLContext::setAvailable(true);
    return true;
}

bool OffscreenGLContext::makeContextCurrent()
{
    auto display = static_cast<EGLDisplay>(m_display);
    // Picks the API that eglCreateContext uses on this thread.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        m_error = "cannot bind the GL ES API";
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, static_cast<EGLConfig>(m_config), EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        m_error = "eglCreateContext failed";
        return false;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // Destroyed right here, because m_context is still null and destroy would return without
        // touching it.
        eglDestroyContext(display, context);
        m_error = "cannot make the context current without a surface";
        return false;
    }
    m_context = context;
    return true;
}

bool OffscreenGLContext::attachFramebuffer(int width, int height)
{
    GLuint fbo = 0, rbo = 0;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &rbo);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo);
    // RGBA8 where offered (Mesa does), else the one colour format ES 2.0 guarantees.
    const char* glExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    GLenum format = hasExtension(glExtensions, "GL_OES_rgb8_rgba8") ? 0x8058 /* GL_RGBA8_OES */ : GL_RGBA4;
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo);
    // Stored before the completeness check, so that destroy can delete both objects if it fails.
    m_framebuffer = fbo;
    m_colorBuffer = rbo;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_error = "offscreen framebuffer incomplete";
        return false;
    }
    return true;
}

void OffscreenGLContext::destroy()
{
    // Makes repeated calls harmless, and lets create call this on a fresh object.
    if (!m_context) return;
    auto display = static_cast<EGLDisplay>(m_display);
    // Buffers die with the context; the next one starts clean.
    SpriteBatcher::invalidate();
    // GL deletes act on the current context, so they come before it is released.
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
    m_framebuffer = m_colorBuffer = 0;
    // Released before it is destroyed, since EGL puts off destroying a context that is still
    // current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(m_context));
    m_context = nullptr;
    GLContext::setAvailable(false);
    GLStateCache::invalidate();
}

void OffscreenGLContext::bindFramebuffer() const
{
    if (m_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

std::vector<unsigned char> OffscreenGLContext::readPixels() const
{
    std::vector<unsigned char> pixels;
    if (!m_context) return pixels;
    // Quads still waiting in the batcher would otherwise be absent from the picture.
    SpriteBatcher::flush();
    glFinish();
    const size_t rowBytes = static_cast<size_t>(m_width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * static_cast<size_t>(m_height));
    // Rows are width * 4 bytes, always a multiple of 4, so this alignment adds no padding: width 3
    // gives 12 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reads whichever framebuffer is bound; after binding another, call bindFramebuffer before
    // reading.
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.resize(bottomUp.size());
    // With height 3, rows 0, 1 and 2 come from rows 2, 1 and 0.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * rowBytes],
                    &bottomUp[static_cast<size_t>(m_height - 1 - y) * rowBytes], rowBytes);
    return pixels;
}

bool OffscreenGLContext::savePNG(const std::string& path) const
{
    std::vector<unsigned char> pixels = readPixels();
    // Empty without a context; no file is written then.
    if (pixels.empty()) return false;
    return Image::savePixelsToPNG(path, pixels.data(), m_width, m_height);
}

}  // namespace engine
