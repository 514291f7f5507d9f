// The F3 overlay in the window's top-left corner: a bar per recent frame
// (its work time, green within a 60 Hz frame, yellow within two, red
// beyond) over a line at 16.7 ms, and "FPS", the mean and the worst of
// the last frames in a small block font. Drawn over the stretched
// picture, never into the frame (screenshots stay the game's).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/GLProgram.h"

namespace host {

class FrameTimeOverlay {
public:
    static constexpr size_t kHistory = 120;

    struct Box {
        float x, y, w, h;  // window pixels, origin top-left
        float r, g, b, a;
    };

    // A frame's work (input to swap, without waiting for vsync) and the
    // time since the previous frame began.
    void addFrame(double workMs, double intervalMs);
    void toggle() { m_visible = !m_visible; }
    bool isVisible() const { return m_visible; }

    // The text line, such as "60 FPS  4.2 MS  MAX 9.8".
    std::string text() const;
    // What the overlay draws, for a window of this height (the panel
    // grows with large windows so it stays readable).
    std::vector<Box> layout(int windowHeight) const;
    // Boxes of the text in the block font (3x5 cells of `cell` pixels).
    static void layoutText(const std::string& text, float x, float y, float cell, std::vector<Box>& out);

    // In the current context, over framebuffer 0 of the window's size.
    void draw(int windowWidth, int windowHeight);
    // Before its context goes (still current).
    void releaseGL() { m_program.release(); }

private:
    std::deque<double> m_work;
    std::deque<double> m_intervals;
    bool m_visible = false;
    GLProgram m_program;
    bool m_programFailed = false;
};

}  // namespace host
