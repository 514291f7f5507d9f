// A resizable window with an OpenGL ES 2.0 context through SDL2. The game
// draws into a frame-sized buffer that each present stretches over the
// whole window (see WindowFrameBuffer), so the frame stays the device's
// whatever the window's size.
#pragma once

#include <string>

#include "host/PlayerGLContext.h"
#include "host/WindowFrameBuffer.h"

struct SDL_Window;

namespace host {

class FrameTimeOverlay;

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
    // Window coordinates (mouse) to frame pixels, within the frame.
    void windowToFrame(int wx, int wy, float& fx, float& fy) const;
    // Window coordinates to frame pixels for a window of that size: the
    // picture is stretched over the whole window; points outside it are
    // brought to its edge (a finger cannot leave the screen).
    static void windowToFrame(int wx, int wy, int windowWidth, int windowHeight, int frameWidth, int frameHeight,
                              float& fx, float& fy);
    // The window's first size: the frame's, scaled down (keeping its
    // shape) to fit the display's usable area when it is larger.
    static void initialWindowSize(int frameWidth, int frameHeight, int usableWidth, int usableHeight, int& width,
                                  int& height);

    // F11: fullscreen on the window's display and back. Returns whether
    // fullscreen is now on.
    bool toggleFullscreen();
    // Drawn over each shown frame (null: none). Not owned.
    void setOverlay(FrameTimeOverlay* overlay) { m_overlay = overlay; }

private:
    // SDL fell back to a video driver without a display.
    static bool isOffscreenFallback();

    int m_width;
    int m_height;
    std::string m_title;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    bool m_swapIntervalSet = false;
    bool m_fullscreen = false;
    WindowFrameBuffer m_frame;
    FrameTimeOverlay* m_overlay = nullptr;
};

}  // namespace host
