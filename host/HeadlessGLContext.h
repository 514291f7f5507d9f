// The --headless context: the engine's off-screen GL ES 2.0 context
// (Mesa's surfaceless EGL, drawing into a framebuffer object), no window.
#pragma once

#include "engine/render/OffscreenGLContext.h"
#include "host/PlayerGLContext.h"

namespace host {

class HeadlessGLContext : public PlayerGLContext {
public:
    HeadlessGLContext(int width, int height) : m_width(width), m_height(height) {}

    bool create(std::string& error) override;
    void destroy() override { m_context.destroy(); }
    void present() override;
    void bindFramebuffer() override { m_context.bindFramebuffer(); }
    int width() const override { return m_width; }
    int height() const override { return m_height; }

private:
    int m_width;
    int m_height;
    engine::OffscreenGLContext m_context;
};

}  // namespace host
