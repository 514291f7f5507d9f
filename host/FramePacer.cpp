#include "host/FramePacer.h"

namespace host {

namespace {
// Vsync holds frames near the display period; much shorter ones mean the
// swap did not wait.
constexpr double kVsyncShare = 0.75;
}  // namespace

FramePacer::FramePacer(double fps, bool forced) : m_period(1.0 / (fps > 0.0 ? fps : 60.0)), m_pacing(forced) {}

void FramePacer::restart()
{
    m_probeStart = -1.0;
    m_probeFrames = 0;
    m_nextFrame = -1.0;
}

bool FramePacer::takeStartedNotice()
{
    bool notice = m_notice;
    m_notice = false;
    return notice;
}

double FramePacer::delayAfterFrame(double now)
{
    if (!m_pacing) {
        if (m_probeStart < 0.0) {
            m_probeStart = now;
            return 0.0;
        }
        if (++m_probeFrames < kProbeFrames) return 0.0;
        const double mean = (now - m_probeStart) / m_probeFrames;
        m_probeStart = now;
        m_probeFrames = 0;
        if (mean >= kVsyncShare * m_period) return 0.0;
        m_pacing = true;
        m_notice = true;
    }
    // Frames are due on a fixed grid; a frame that overran by more than a
    // period starts the grid again instead of a burst that catches up.
    double due = m_nextFrame < 0.0 ? now : m_nextFrame;
    if (now > due + m_period) due = now;
    m_nextFrame = due + m_period;
    return due > now ? due - now : 0.0;
}

}  // namespace host
