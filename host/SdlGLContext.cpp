/*
 * Owns an SDL window and the GL context inside it, with the window outliving the context so that
 * destroy followed by create imitates a lost surface. The game draws into a frame-sized buffer;
 * present stretches that over the window, adds the overlay and swaps. Mouse positions take the
 * opposite way, from window size back to frame size. The GL objects belong to the context, so they
 * are freed before it and made again after it.
 */
#include "host/SdlGLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/FrameTimeOverlay.h"

namespace host {

SdlGLContext::SdlGLContext(int width, int height, std::string title)
    : m_width(width), m_height(height), m_title(std::move(title))
{
}

SdlGLContext::~SdlGLContext()
{
    // The context goes before the window it was made for.
    destroy();
    if (m_window) {
        SDL_DestroyWindow(m_window);
        // Only video: the library's audio runs on SDL too and ends on its own.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlGLContext::create(std::string& error)
{
    // Made on the first call only; a later create reuses the window and builds just the context
    // and its objects.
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
        // SDL reads these attributes when the window and context are created, so they have to be
        // set before both.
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
        SDL_Rect usable{0, 0, 0, 0};
        // A zero size stands for unknown bounds and makes initialWindowSize keep the frame's size.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
        int width = m_width;
        int height = m_height;
        initialWindowSize(m_width, m_height, usable.w, usable.h, width, height);
        m_window = SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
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
    // Needs the context made current above, as it creates GL objects.
    if (!m_frame.create(m_width, m_height, error)) {
        destroy();
        return false;
    }
    return true;
}

void SdlGLContext::initialWindowSize(int frameWidth, int frameHeight, int usableWidth, int usableHeight, int& width,
                                     int& height)
{
    width = frameWidth;
    height = frameHeight;
    if (usableWidth <= 0 || usableHeight <= 0) return;
    // A little room for the window's frame and the desktop's panels.
    const double fit = std::min(0.9 * usableWidth / frameWidth, 0.9 * usableHeight / frameHeight);
    // The tighter axis decides, and a frame that fits is never enlarged. A 1920x1080 frame on a
    // usable 1280x720 gives 0.6 on both axes, so the window opens at 1152x648.
    if (fit >= 1.0) return;
    width = std::max(1, static_cast<int>(std::lround(frameWidth * fit)));
    height = std::max(1, static_cast<int>(std::lround(frameHeight * fit)));
}

bool SdlGLContext::toggleFullscreen()
{
    if (!m_window) return false;
    const Uint32 flags = m_fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On failure the flag keeps its value, so the caller still learns the mode the window is in.
    if (SDL_SetWindowFullscreen(m_window, flags) != 0) {
        SDL_Log("fullscreen: %s", SDL_GetError());
        return m_fullscreen;
    }
    m_fullscreen = !m_fullscreen;
    return m_fullscreen;
}

bool SdlGLContext::isOffscreenFallback()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    // Asked for by name, it is the user's choice.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // Naming the offscreen or dummy driver in SDL_VIDEODRIVER keeps it from counting as a
    // fallback.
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
    // Both releases delete GL objects and so must run while the context is still current.
    m_frame.destroy();
    if (m_overlay) m_overlay->releaseGL();
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    m_context = nullptr;
}

void SdlGLContext::present()
{
    if (!m_window || !m_context) return;
    int width = m_width;
    int height = m_height;
    // Asked for at each present, since the window can be resized, and in pixels, which can differ
    // from window coordinates on high-density displays.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    m_frame.show(width, height);
    // Drawn after the frame, which would otherwise cover it, and in the window rather than the
    // frame buffer, so screenshots of the frame leave it out.
    if (m_overlay) m_overlay->draw(width, height);
    SDL_GL_SwapWindow(m_window);
}

void SdlGLContext::bindFramebuffer() { m_frame.bind(); }

void SdlGLContext::windowToFrame(int wx, int wy, float& fx, float& fy) const
{
    int ww = m_width;
    int wh = m_height;
    // Mouse events come in window coordinates, so this takes the window size and not the drawable
    // size used for drawing.
    if (m_window) SDL_GetWindowSize(m_window, &ww, &wh);
    windowToFrame(wx, wy, ww, wh, m_width, m_height, fx, fy);
}

void SdlGLContext::windowToFrame(int wx, int wy, int windowWidth, int windowHeight, int frameWidth, int frameHeight,
                                 float& fx, float& fy)
{
    // A window of no size yet shows the frame as it is.
    const int ww = windowWidth > 0 ? windowWidth : frameWidth;
    const int wh = windowHeight > 0 ? windowHeight : frameHeight;
    // The far edge is included, so a result can equal the frame's width or height.
    const float x = static_cast<float>(std::min(std::max(wx, 0), ww));
    const float y = static_cast<float>(std::min(std::max(wy, 0), wh));
    // In a window 1708 wide showing an 854 wide frame, x 427 becomes 213.5.
    fx = x * static_cast<float>(frameWidth) / static_cast<float>(ww);
    fy = y * static_cast<float>(frameHeight) / static_cast<float>(wh);
}

}  // namespace host
