// The GL ES 2.0 context the player renders into: a window's (SDL) or an
// off-screen one (EGL surfaceless). It can be thrown away and made again,
// as a phone does when its surface is lost.
#pragma once

#include <string>

namespace host {

class PlayerGLContext {
public:
    virtual ~PlayerGLContext() = default;

    // Makes a context of the frame size current; false with a message.
    virtual bool create(std::string& error) = 0;
    // Drops the context (a window stays open).
    virtual void destroy() = 0;
    // Shows the frame (swap) or, off-screen, waits for it to be drawn.
    virtual void present() = 0;
    // The framebuffer a screenshot reads (already bound while current).
    virtual void bindFramebuffer() = 0;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace host
