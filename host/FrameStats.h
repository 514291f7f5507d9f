// Frame timings and peaks of a run, printed as one JSON line by --stats.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

class FrameStats {
public:
    // One frame the director ran, taking `milliseconds` of wall time.
    void addFrame(double milliseconds);
    // Frames the loop went through, run by the director or not.
    void countFrame() { ++m_frames; }
    void sampleNodeCount(size_t nodes);
    // Where a timed frame went: the game's logic step, its drawing (the
    // GL calls) and the swap (which waits for the rendering).
    void addSplit(double logicMs, double drawMs, double swapMs, unsigned drawCalls);
    // When the first frame ended (its swap done), in seconds of the
    // monotonic clock (CLOCK_MONOTONIC), so a caller that timed the exec
    // knows the start-up time. Later calls are ignored.
    void markFirstFrame(double monotonicSeconds);

    long frames() const { return m_frames; }
    double meanMs() const;
    // Nearest-rank 99th percentile.
    double p99Ms() const;
    double maxMs() const;
    size_t peakNodes() const { return m_peakNodes; }

    // {"frames":..,"mean_ms":..,"p99_ms":..,"max_ms":..,"peak_nodes":..,"peak_rss_kb":..,
    //  "logic_ms":..,"draw_ms":..,"swap_ms":..,"draw_calls":..,"max_draw_calls":..,
    //  "first_frame_clock_s":..}
    // (the split as means per split frame; the clock 0 when no frame ran)
    std::string toJson(long peakResidentKb) const;
    // The process's peak resident set so far, in KiB.
    static long peakResidentKb();

private:
    long m_frames = 0;
    std::vector<double> m_times;
    size_t m_peakNodes = 0;
    long m_splitFrames = 0;
    double m_logicMs = 0.0, m_drawMs = 0.0, m_swapMs = 0.0;
    unsigned long long m_drawCalls = 0;
    unsigned m_maxDrawCalls = 0;
    double m_firstFrameClock = 0.0;
};

}  // namespace host
