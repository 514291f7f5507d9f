/*
 * Feeds known frame times, node counts and splits into one collector and checks the figures and
 * the exact JSON text it gives back, for a filled run and for an empty one.
 */
#include <gtest/gtest.h>

#include "host/FrameStats.h"

using host::FrameStats;

TEST(FrameStats, MeanNearestRankPercentileMaxAndPeaks)
{
    FrameStats stats;
    // Times go in from longest to shortest, so the percentile cannot lean on arrival order: rank
    // 99 of the 100 sorted values is 99.
    for (int i = 100; i >= 1; --i) {
        stats.countFrame();
        stats.addFrame(i);
    }
    stats.countFrame();  // a frame in the background, not timed
    stats.sampleNodeCount(12);
    stats.sampleNodeCount(40);
    stats.sampleNodeCount(7);
    stats.addSplit(1.0, 2.0, 6.0, 3);
    stats.addSplit(2.0, 4.0, 0.5, 9);
    // The first mark wins: 12.5 is reported below, not 13.0.
    stats.markFirstFrame(12.5);
    stats.markFirstFrame(13.0);
    EXPECT_EQ(stats.frames(), 101);
    EXPECT_DOUBLE_EQ(stats.meanMs(), 50.5);
    EXPECT_DOUBLE_EQ(stats.p99Ms(), 99.0);
    EXPECT_DOUBLE_EQ(stats.maxMs(), 100.0);
    EXPECT_EQ(stats.peakNodes(), 40u);
    // Splits come out as means over the two samples, such as swap (6.0 + 0.5) / 2 = 3.25.
    EXPECT_EQ(stats.toJson(2048),
              "{\"frames\":101,\"mean_ms\":50.500,\"p99_ms\":99.000,\"max_ms\":100.000,\"peak_nodes\":40,"
              "\"peak_rss_kb\":2048,\"logic_ms\":1.500,\"draw_ms\":3.000,\"swap_ms\":3.250,\"draw_calls\":6.0,"
              "\"max_draw_calls\":9,\"first_frame_clock_s\":12.500000}");
}

TEST(FrameStats, EmptyRunReportsZeros)
{
    FrameStats stats;
    EXPECT_EQ(stats.toJson(0),
              "{\"frames\":0,\"mean_ms\":0.000,\"p99_ms\":0.000,\"max_ms\":0.000,\"peak_nodes\":0,\"peak_rss_kb\":0,"
              "\"logic_ms\":0.000,\"draw_ms\":0.000,\"swap_ms\":0.000,\"draw_calls\":0.0,\"max_draw_calls\":0,"
              "\"first_frame_clock_s\":0.000000}");
    EXPECT_GT(FrameStats::peakResidentKb(), 0);
}
