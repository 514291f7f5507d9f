// The window's picture: the game draws into a framebuffer object of the
// frame size, shown stretched over the whole window, so the exact-fit
// picture fills a window of any size or a full screen, and screenshots
// always have the frame's pixels.
#pragma once

#include <string>

#include "host/GLProgram.h"

namespace host {

class WindowFrameBuffer {
public:
    WindowFrameBuffer() = default;
    WindowFrameBuffer(const WindowFrameBuffer&) = delete;
    WindowFrameBuffer& operator=(const WindowFrameBuffer&) = delete;

    // In the current context. False with a message.
    bool create(int width, int height, std::string& error);
    // Frees the GL objects (the context is still current).
    void destroy();
    void bind() const;
    // Draws the frame over the window's framebuffer of that size.
    void show(int windowWidth, int windowHeight);

private:
    unsigned m_framebuffer = 0;
    unsigned m_texture = 0;
    unsigned m_depthStencil = 0;
    GLProgram m_program;
};

}  // namespace host
