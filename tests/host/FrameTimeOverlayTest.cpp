#include <gtest/gtest.h>

#include "host/FrameTimeOverlay.h"

using host::FrameTimeOverlay;

// The text sums the recent frames up; only the last kHistory count.
TEST(FrameTimeOverlay, TextAndBarsFollowTheRecentFrames)
{
    FrameTimeOverlay overlay;
    EXPECT_EQ(overlay.text(), "0 FPS  0.0 MS  MAX 0.0");
    for (int i = 0; i < 500; ++i) overlay.addFrame(100.0, 1000.0);  // pushed out
    for (size_t i = 0; i < FrameTimeOverlay::kHistory; ++i) overlay.addFrame(i % 2 ? 6.0 : 2.0, 20.0);
    EXPECT_EQ(overlay.text(), "50 FPS  4.0 MS  MAX 6.0");

    // Panel, text cells, a bar per frame and the 60 Hz line; bars stand on
    // one baseline with heights in proportion to their times.
    const auto boxes = overlay.layout(480);
    std::vector<FrameTimeOverlay::Box> text;
    FrameTimeOverlay::layoutText(overlay.text(), 0.f, 0.f, 1.f, text);
    ASSERT_EQ(boxes.size(), 1 + text.size() + FrameTimeOverlay::kHistory + 1);
    const auto& shortBar = boxes[1 + text.size()];
    const auto& longBar = boxes[2 + text.size()];
    EXPECT_FLOAT_EQ(shortBar.y + shortBar.h, longBar.y + longBar.h);
    EXPECT_FLOAT_EQ(longBar.h, 3.f * shortBar.h);
    // A taller window gets a larger panel, not a smaller share.
    EXPECT_FLOAT_EQ(overlay.layout(960)[0].w, 2.f * boxes[0].w);
}

// Each glyph of the block font is a 3x5 pattern; unknown characters are blanks.
TEST(FrameTimeOverlay, BlockFontCells)
{
    std::vector<FrameTimeOverlay::Box> cells;
    FrameTimeOverlay::layoutText("8", 0.f, 0.f, 2.f, cells);
    EXPECT_EQ(cells.size(), 13u);
    cells.clear();
    FrameTimeOverlay::layoutText("1?.", 10.f, 0.f, 1.f, cells);
    ASSERT_EQ(cells.size(), 9u);                        // "1" has 8 cells, "." one, "?" none
    EXPECT_FLOAT_EQ(cells.back().x, 10.f + 8.f + 1.f);  // third glyph, middle column
}
