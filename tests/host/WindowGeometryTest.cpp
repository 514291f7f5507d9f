#include <gtest/gtest.h>

#include "host/SdlGLContext.h"

using host::SdlGLContext;

// The frame is stretched over the whole window: a window point maps to
// the same share of the frame, and points outside the window (a drag that
// left it) stay on the frame's edge.
TEST(WindowGeometry, WindowPointsMapOntoTheStretchedFrame)
{
    struct Case {
        int wx, wy, ww, wh;
        float fx, fy;
    };
    const Case cases[] = {
        {0, 0, 854, 480, 0.f, 0.f},           {427, 240, 854, 480, 427.f, 240.f}, {500, 350, 1000, 700, 427.f, 240.f},
        {1000, 700, 1000, 700, 854.f, 480.f}, {-20, 30, 1708, 960, 0.f, 15.f},    {5000, -3, 1708, 960, 854.f, 0.f},
    };
    for (const Case& c : cases) {
        float fx = -1.f;
        float fy = -1.f;
        SdlGLContext::windowToFrame(c.wx, c.wy, c.ww, c.wh, 854, 480, fx, fy);
        EXPECT_FLOAT_EQ(fx, c.fx) << c.wx << "," << c.wy << " in " << c.ww << "x" << c.wh;
        EXPECT_FLOAT_EQ(fy, c.fy) << c.wx << "," << c.wy << " in " << c.ww << "x" << c.wh;
    }
}

// A device larger than the display opens scaled down to fit, its shape kept.
TEST(WindowGeometry, FirstWindowFitsTheDisplay)
{
    struct Case {
        int fw, fh, uw, uh, w, h;
    };
    const Case cases[] = {
        {854, 480, 1920, 1050, 854, 480},   // fits
        {854, 480, 0, 0, 854, 480},         // display unknown
        {2400, 1080, 1024, 768, 922, 415},  // 0.9 of the width
        {1280, 720, 1366, 500, 800, 450},   // 0.9 of the height
    };
    for (const Case& c : cases) {
        int w = 0;
        int h = 0;
        SdlGLContext::initialWindowSize(c.fw, c.fh, c.uw, c.uh, w, h);
        EXPECT_EQ(w, c.w) << c.fw << "x" << c.fh;
        EXPECT_EQ(h, c.h) << c.fw << "x" << c.fh;
    }
}
