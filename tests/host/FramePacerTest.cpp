#include <gtest/gtest.h>

#include <cmath>

#include "host/FramePacer.h"

using host::FramePacer;

namespace {

// Runs `frames` frames that each take `work` seconds to make and show,
// sleeping as the pacer says; returns the mean frame period of the last
// half and whether pacing started.
struct PacedRun {
    double meanPeriod;
    bool paced;
};

PacedRun play(FramePacer& pacer, double work, int frames)
{
    double now = 100.0;
    double halfStart = 0.0;
    for (int i = 0; i < frames; ++i) {
        if (i == frames / 2) halfStart = now;
        now += work;
        now += pacer.delayAfterFrame(now);
    }
    return {(now - halfStart) / (frames - frames / 2), pacer.isPacing()};
}

}  // namespace

TEST(FramePacer, PacesOnlyWhereFramesOutrunTheDisplay)
{
    struct Case {
        double work;    // seconds per frame without waiting
        bool forced;
        bool paced;
        double period;  // expected mean period once settled
    } cases[] = {
        {1.0 / 450, false, true, 1.0 / 60},  // the swap does not wait: paced to 60
        {1.0 / 60, false, false, 1.0 / 60},  // vsync holds the frames: left alone
        {1.0 / 58, false, false, 1.0 / 58},  // a slow machine: never slowed further
        {1.0 / 30, false, false, 1.0 / 30},
        {1.0 / 450, true, true, 1.0 / 60},   // an explicit rate
        {1.0 / 20, true, true, 1.0 / 20},    // frames slower than the rate: no wait, no burst
    };
    for (const Case& c : cases) {
        FramePacer pacer(60, c.forced);
        PacedRun run = play(pacer, c.work, 10 * FramePacer::kProbeFrames);
        EXPECT_EQ(run.paced, c.paced) << c.work;
        EXPECT_NEAR(run.meanPeriod, c.period, 1e-6) << c.work;
    }
}

TEST(FramePacer, SaysOnceThatPacingStartedAndIgnoresTimeAway)
{
    FramePacer pacer(50, false);
    double now = 0.0;
    int notices = 0;
    for (int i = 0; i < 3 * FramePacer::kProbeFrames; ++i) {
        now += 0.001;
        now += pacer.delayAfterFrame(now);
        if (pacer.takeStartedNotice()) ++notices;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_DOUBLE_EQ(pacer.fps(), 50.0);
    // Back from ten minutes away: the next frame follows at once, then the
    // rate holds (no burst to make up for the time away).
    now += 600.0;
    pacer.restart();
    EXPECT_EQ(pacer.delayAfterFrame(now), 0.0);
    EXPECT_NEAR(pacer.delayAfterFrame(now + 0.001), 0.019, 1e-9);
}
