// Keeps the windowed player to a frame rate where the swap does not wait
// for vsync (as under Xvfb), instead of spinning hundreds of frames a
// second. It watches the frame period: when frames come much faster than
// the display rate, vsync is not in effect and pacing starts (and stays).
// Given an explicit rate, it paces from the first frame. Times in seconds.
#pragma once

namespace host {

class FramePacer {
public:
    // Frames measured before judging whether vsync is in effect.
    static constexpr int kProbeFrames = 30;

    // fps: the rate to keep; forced: pace whether or not vsync works.
    FramePacer(double fps, bool forced);

    // Called when a frame has been shown, with the time then; returns how
    // long to wait before the next frame starts.
    double delayAfterFrame(double now);
    // Time passed that was no frame (the game was in the background).
    void restart();

    bool isPacing() const { return m_pacing; }
    double fps() const { return 1.0 / m_period; }
    // True once, when detection has just switched pacing on.
    bool takeStartedNotice();

private:
    double m_period;
    bool m_pacing;
    bool m_notice = false;
    double m_probeStart = -1.0;
    int m_probeFrames = 0;
    double m_nextFrame = -1.0;
};

}  // namespace host
