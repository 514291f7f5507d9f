// A window with an OpenGL ES 2.0 context through SDL2.
#pragma once

#include <string>

#include "host/PlayerGLContext.h"

struct SDL_Window;

namespace host {

class SdlGLContext : public PlayerGLContext {
public:
    SdlGLContext(int width, int height, std::string title);
    ~SdlGLContext() override;

    bool create(std::string& error) override;
    void destroy() override;
    void present() override;
    void bindFramebuffer() override;
    int width() const override { return m_width; }
    int height() const override { return m_height; }

    SDL_Window* window() const { return m_window; }
    // Whether the driver accepted a swap interval of 1 (it may still not wait).
    bool swapIntervalSet() const { return m_swapIntervalSet; }
    // The display's refresh rate in Hz, 0 when unknown.
    int refreshRate() const;
    // Window coordinates (mouse) to frame pixels.
    void windowToFrame(int wx, int wy, float& fx, float& fy) const;

private:
    // SDL fell back to a video driver without a display.
    static bool isOffscreenFallback();

    int m_width;
    int m_height;
    std::string m_title;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    bool m_swapIntervalSet = false;
};

}  // namespace host
