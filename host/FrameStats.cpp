/*
 * Collects frame timings and peaks during a run and reduces them to one JSON line at the end.
 * Whole-frame times are kept one by one, because the percentile needs them all, while the logic,
 * draw and swap split is only summed. The two have separate counts, so their means may cover
 * different numbers of frames.
 */
#include "host/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace host {

void FrameStats::addFrame(double milliseconds) { m_times.push_back(milliseconds); }

void FrameStats::addSplit(double logicMs, double drawMs, double swapMs, unsigned drawCalls)
{
    ++m_splitFrames;
    m_logicMs += logicMs;
    m_drawMs += drawMs;
    m_swapMs += swapMs;
    m_drawCalls += drawCalls;
    m_maxDrawCalls = std::max(m_maxDrawCalls, drawCalls);
}

void FrameStats::sampleNodeCount(size_t nodes) { m_peakNodes = std::max(m_peakNodes, nodes); }

double FrameStats::meanMs() const
{
    if (m_times.empty()) return 0.0;
    return std::accumulate(m_times.begin(), m_times.end(), 0.0) / static_cast<double>(m_times.size());
}

double FrameStats::p99Ms() const
{
    if (m_times.empty()) return 0.0;
    std::vector<double> sorted(m_times);
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1, hence the minus one: 150 frames give ceil(148.5) = 149, which is
    // index 148. Sorting a copy leaves m_times in recorded order.
    size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

double FrameStats::maxMs() const
{
    return m_times.empty() ? 0.0 : *std::max_element(m_times.begin(), m_times.end());
}

std::string FrameStats::toJson(long peakResidentKb) const
{
    // Without split frames the divisor is 1, so the means print as 0 rather than as NaN, which
    // JSON cannot hold.
    const double n = m_splitFrames > 0 ? static_cast<double>(m_splitFrames) : 1.0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"frames\":%ld,\"mean_ms\":%.3f,\"p99_ms\":%.3f,\"max_ms\":%.3f,\"peak_nodes\":%zu,"
                  "\"peak_rss_kb\":%ld,\"logic_ms\":%.3f,\"draw_ms\":%.3f,\"swap_ms\":%.3f,\"draw_calls\":%.1f,"
                  "\"max_draw_calls\":%u,\"first_frame_clock_s\":%.6f}",
                  m_frames, meanMs(), p99Ms(), maxMs(), m_peakNodes, peakResidentKb, m_logicMs / n, m_drawMs / n,
                  m_swapMs / n, static_cast<double>(m_drawCalls) / n, m_maxDrawCalls, m_firstFrameClock);
    return line;
}

void FrameStats::markFirstFrame(double monotonicSeconds)
{
    // Zero stands for "not set yet", so the first nonzero time stays.
    if (m_firstFrameClock == 0.0) m_firstFrameClock = monotonicSeconds;
}

long FrameStats::peakResidentKb()
{
    struct rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace host
