#include <gtest/gtest.h>

#include <string>

#include "host/BotButtons.h"

using host::BotButtons;
using host::FramePoint;

// A button's centre in design points (y up) becomes a tap in frame pixels
// (y down) on frames of any size, in whole pixels; an answer that is not a
// point on the screen gives no tap.
TEST(BotButtonsTest, AnswersBecomeTapsInFramePixels)
{
    struct Case {
        const char* answer;
        int width, height;
        bool found;
        float x, y;
    } cases[] = {
        {"427.000 275.000 854.000 480.000", 854, 480, true, 427.f, 205.f},   // the title's Start
        {"316.600 120.000 854.000 480.000", 854, 480, true, 317.f, 360.f},   // rounded to a whole pixel
        {"427.000 275.000 854.000 480.000", 1920, 1080, true, 960.f, 461.f}, // stretched over a larger frame
        {"0.000 480.000 854.000 480.000", 854, 480, true, 0.f, 0.f},         // the top-left corner
        {"854.000 240.000 854.000 480.000", 854, 480, false, 0.f, 0.f},      // just off the right edge
        {"427.000 -5.000 854.000 480.000", 854, 480, false, 0.f, 0.f},       // below the screen
        {"", 854, 480, false, 0.f, 0.f},                                     // no button (nil)
        {"427 275", 854, 480, false, 0.f, 0.f},                              // no window size
        {"427 275 0 480", 854, 480, false, 0.f, 0.f},                        // an empty window
        {"427 275 854 480 x", 854, 480, false, 0.f, 0.f},                    // trailing text
        {"nan 275 854 480", 854, 480, false, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        FramePoint at;
        EXPECT_EQ(BotButtons::toFrame(c.answer, c.width, c.height, at), c.found) << c.answer;
        if (!c.found) continue;
        EXPECT_FLOAT_EQ(at.x, c.x) << c.answer;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.answer;
    }
}
