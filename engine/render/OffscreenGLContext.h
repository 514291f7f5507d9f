// A GL ES 2.0 context without a window: Mesa's surfaceless EGL platform,
// made current with no surface and drawing into a framebuffer object of a
// given size. Headless players, tests and benchmarks draw through it;
// create() marks GLContext available, destroy() withdraws it.
#pragma once

#include <string>
#include <vector>

namespace engine {

class OffscreenGLContext {
public:
    OffscreenGLContext() = default;
    ~OffscreenGLContext();
    OffscreenGLContext(const OffscreenGLContext&) = delete;
    OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;

    // Creates the context and a width x height RGBA framebuffer, makes both
    // current and sets the viewport. False (reason in error()) when EGL or
    // GL ES 2.0 is not to be had.
    bool create(int width, int height);
    // Drops the context and its framebuffer; the display stays open for the
    // next create() until this object goes.
    void destroy();
    bool isValid() const { return m_context != nullptr; }
    const std::string& error() const { return m_error; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Binds this context's framebuffer again (after someone bound another).
    void bindFramebuffer() const;

    // Draws what the sprite batcher holds, waits for GL and reads the
    // framebuffer: RGBA8, rows from the TOP of the picture (y flipped from
    // GL's bottom-up order), premultiplied as rendered.
    std::vector<unsigned char> readPixels() const;
    // readPixels() written as a PNG.
    bool savePNG(const std::string& path) const;

private:
    // The steps of create(); each sets error() when it fails.
    bool openDisplay();
    bool makeContextCurrent();
    bool attachFramebuffer(int width, int height);

    void* m_display = nullptr;
    void* m_config = nullptr;
    void* m_context = nullptr;
    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_error;
};

}  // namespace engine
