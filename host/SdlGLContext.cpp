#include "host/SdlGLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <utility>

namespace host {

SdlGLContext::SdlGLContext(int width, int height, std::string title)
    : m_width(width), m_height(height), m_title(std::move(title))
{
}

SdlGLContext::~SdlGLContext()
{
    destroy();
    if (m_window) {
        SDL_DestroyWindow(m_window);
        // Only video: the library's audio runs on SDL too and ends on its own.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlGLContext::create(std::string& error)
{
    if (!m_window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start SDL video (no display? try --headless): ") + SDL_GetError();
            return false;
        }
        if (isOffscreenFallback()) {
            // SDL found no display and would draw nowhere, for ever.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            error = "no display; use --headless";
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        m_window = SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width,
                                    m_height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!m_window) {
            error = std::string("cannot open a window (try --headless): ") + SDL_GetError();
            return false;
        }
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("cannot create an OpenGL ES 2.0 context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context)) != 0) {
        error = std::string("cannot make the OpenGL ES context current: ") + SDL_GetError();
        destroy();
        return false;
    }
    // One frame per vsync, as on the phone; not every driver can (the
    // player paces frames itself where the swap does not wait).
    m_swapIntervalSet = SDL_GL_SetSwapInterval(1) == 0;
    glViewport(0, 0, m_width, m_height);
    return true;
}

bool SdlGLContext::isOffscreenFallback()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    // Asked for by name, it is the user's choice.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return !(wanted && name == wanted);
}

int SdlGLContext::refreshRate() const
{
    SDL_DisplayMode mode{};
    if (m_window && SDL_GetWindowDisplayMode(m_window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 0;
}

void SdlGLContext::destroy()
{
    if (!m_context) return;
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    m_context = nullptr;
}

void SdlGLContext::present()
{
    if (m_window && m_context) SDL_GL_SwapWindow(m_window);
}

void SdlGLContext::bindFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void SdlGLContext::windowToFrame(int wx, int wy, float& fx, float& fy) const
{
    int ww = m_width;
    int wh = m_height;
    if (m_window) SDL_GetWindowSize(m_window, &ww, &wh);
    fx = ww > 0 ? static_cast<float>(wx) * m_width / ww : static_cast<float>(wx);
    fy = wh > 0 ? static_cast<float>(wy) * m_height / wh : static_cast<float>(wy);
}

}  // namespace host
