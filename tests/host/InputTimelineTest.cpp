/*
 * Feeds InputTimeline scripts as text and checks the events, header and error messages that come
 * out. A parse reads each line, orders the events by frame and checks that touches form down,
 * move, up or cancel sequences inside the frame size. Queries such as eventsAt() and lastFrame()
 * then answer from that sorted list. The later tests cover the lines a recording adds, and send
 * events through format() and back through parse() to show that nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/InputTimeline.h"
#include "host/PlayerOptions.h"

using host::InputEvent;
using host::InputKind;
using host::InputTimeline;

TEST(InputTimeline, ParsesEveryEventSortedByFrameInWrittenOrder)
{
    InputTimeline timeline(854, 480);
    std::string error;
    // Frames 20 to 35 are written after 40 and 41 so that the parser has to sort. The touch-up at
    // 854 480 lies exactly on the far corner, which still counts as inside the frame.
    const char* text =
        "# a round\n"
        "10 tilt 0.5 -0.25\n"
        "\n"
        "40 touch-down 100 200   # the pause button\n"
        "40 touch-move 110.5 201\n"
        "  41 touch-up 854 480\n"
        "20 background\n"
        "30 foreground\n"
        "35 context-lost\n";
    ASSERT_TRUE(timeline.parse(text, error)) << error;
    ASSERT_EQ(timeline.events().size(), 7u);
    // Sorted by frame this is 10, 20, 30, 35, 40, 40, 41. The two events of frame 40 must keep
    // their written order, or the move would come before its touch-down.
    const InputKind order[] = {InputKind::Tilt,      InputKind::Background, InputKind::Foreground,
                               InputKind::ContextLost, InputKind::TouchDown, InputKind::TouchMove,
                               InputKind::TouchUp};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(timeline.events()[i].kind, order[i]) << i;
    EXPECT_FLOAT_EQ(timeline.events()[0].x, 0.5f);
    EXPECT_FLOAT_EQ(timeline.events()[0].y, -0.25f);
    EXPECT_EQ(timeline.events()[0].line, 2);

    auto at40 = timeline.eventsAt(40);
    ASSERT_EQ(at40.size(), 2u);
    EXPECT_EQ(at40[0].kind, InputKind::TouchDown);
    EXPECT_FLOAT_EQ(at40[1].x, 110.5f);
    // Frame 39 falls between the events at 35 and 40; eventsAt() matches the exact frame and does
    // not fall back to an earlier one.
    EXPECT_TRUE(timeline.eventsAt(39).empty());
    EXPECT_EQ(timeline.lastFrame(), 41);
}

// A bad line fails the whole file with its line number and what is wrong.
TEST(InputTimeline, BadLinesNameTheirLine)
{
    struct Case {
        std::string text;
        std::string mention;
    };
    const Case cases[] = {
        {"1 tilt 0 0\nten tilt 0 0\n", "line 2: the frame must be a whole number"},
        {"0 background\n", "line 1: the frame"},
        {"-3 background\n", "line 1: the frame"},
        // The same last frame as --frames, --screenshot and --exec-at.
        {"1000000001 background\n", "line 1: the frame must be a whole number from 1 to 1000000000"},
        {"9223372036854775807 background\n", "line 1: the frame"},
        // Unprintable bytes are shown escaped, so the message is whole.
        {std::string("5 jump\0er\n", 11), "line 1: unknown event 'jump\\x00er'"},
        {"\x01\x1b[2J tilt 0 0\n", "got '\\x01\\x1b[2J'"},
        {"5 tilt 0\x7f 0\n", "got '0\\x7f' '0'"},
        {"5\n", "line 1: an event must follow"},
        {"5 jump\n", "line 1: unknown event 'jump'"},
        {"5 tilt 0.1\n", "line 1: tilt needs X and Y"},
        {"5 touch-down 1 2 3\n", "line 1: touch-down needs X and Y"},
        {"5 tilt a b\n", "line 1: tilt: X and Y must be numbers"},
        {"5 tilt 3 0\n", "line 1: tilt X and Y are in g"},
        {"5 background now\n", "line 1: background takes nothing"},
        {"5 touch-down 900 10\n", "line 1: touch-down at (900, 10) lies outside the 854x480 frame"},
        {"5 touch-down -1 10\n", "line 1: touch-down at"},
        {"\n\n5 touch-move 1 1\n", "line 3: touch-move without a touch-down"},
        {"5 touch-down 1 1\n6 touch-down 2 2\n", "line 2: touch-down while the finger is already down"},
        {"5 touch-down 1 1\n6 touch-up 1 1\n7 touch-up 1 1\n", "line 3: touch-up without a touch-down"},
        {"5 touch-down 1 1\n6 touch-cancel 1 1\n7 touch-move 1 1\n", "line 3: touch-move without a touch-down"},
        {"5 touch-cancel 1 1\n", "line 1: touch-cancel without a touch-down"},
        {"5 touch-down 1 1\n6 touch-cancel 855 1\n", "line 2: touch-cancel at (855, 1) lies outside"},
    };
    for (const Case& c : cases) {
        InputTimeline timeline(854, 480);
        std::string error;
        EXPECT_FALSE(timeline.parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.mention), std::string::npos) << c.text << " -> " << error;
        // Holds even where earlier lines were good, as with the first touch-down of the "already
        // down" case: a failed parse leaves no partial list.
        EXPECT_TRUE(timeline.events().empty());
    }
}

TEST(InputTimeline, TouchOrderIsCheckedAfterSorting)
{
    // Written out of order, but down (frame 5) comes before up (frame 9).
    InputTimeline timeline(854, 480);
    std::string error;
    // Checked in written order, the touch-up on the first line would fail as one without a
    // touch-down.
    EXPECT_TRUE(timeline.parse("9 touch-up 3 3\n5 touch-down 3 3\n", error)) << error;
}

TEST(InputTimeline, TheLastFrameAnyOptionMayNameIsAccepted)
{
    InputTimeline timeline(854, 480);
    std::string error;
    // The largest frame accepted; 1000000001 is refused in BadLinesNameTheirLine. Comparing with
    // kMaxFrameNumber ties the limit in the text to the shared constant.
    ASSERT_TRUE(timeline.parse("1000000000 background\n", error)) << error;
    EXPECT_EQ(timeline.lastFrame(), host::kMaxFrameNumber);
}

TEST(InputTimeline, MissingFileIsAnError)
{
    InputTimeline timeline(854, 480);
    std::string error;
    EXPECT_FALSE(timeline.load("/nonexistent/timeline.txt", error));
    // The message must name the path, since there is no line number to point to.
    EXPECT_NE(error.find("/nonexistent/timeline.txt"), std::string::npos);
}

// A recording's header lines say how the session ran; --input skips them
// but a replay reads them, and checks touches against the frame they name.
TEST(InputTimeline, ReadsARecordingsHeaderAndFrameDts)
{
    InputTimeline timeline(854, 480);
    // Makes the script's own frame line replace the 854x480 given above as the bounds for touches.
    // Without it the touch at 1200, 700 would be refused. The setting outlasts a parse, and the
    // last bad case below relies on that.
    timeline.setUseHeaderFrame(true);
    std::string error;
    ASSERT_TRUE(timeline.parse("seed -42\nframe 1280x720\nmeasured-dt\n1 dt 0.0166666675\n"
                               "2 touch-down 1200 700\n3 touch-up 1200 700\nframes 3\n",
                               error))
        << error;
    const host::RecordingHeader& h = timeline.header();
    EXPECT_TRUE(h.hasSeed && h.hasFrame && h.hasDtMode);
    EXPECT_EQ(h.seed, -42);
    EXPECT_EQ(h.frameWidth, 1280);
    EXPECT_EQ(h.frameHeight, 720);
    // With measured-dt there is no fixed step: hasDtMode says that a mode was named, and fixedDt
    // stays 0.
    EXPECT_EQ(h.fixedDt, 0.0);
    EXPECT_EQ(h.frames, 3);
    ASSERT_EQ(timeline.events().size(), 3u);
    EXPECT_EQ(timeline.events()[0].kind, InputKind::Dt);
    // Compared exactly, not within a tolerance, because a replay needs the very same float. A dt
    // event carries its seconds in x.
    EXPECT_EQ(timeline.events()[0].x, 0.0166666675f);

    // Parsing again with the same object starts from a fresh header, so the seed of the first text
    // must be gone.
    ASSERT_TRUE(timeline.parse("fixed-dt 0.016667\n", error)) << error;
    EXPECT_DOUBLE_EQ(timeline.header().fixedDt, 0.016667);
    EXPECT_FALSE(timeline.header().hasSeed);

    // Column meaning: text, what the message names.
    const std::pair<const char*, const char*> bad[] = {
        {"seed x\n", "line 1: seed needs a whole number"},
        {"frame 0x480\n", "line 1: frame needs WIDTHxHEIGHT"},
        {"fixed-dt 2\n", "line 1: fixed-dt needs seconds above 0 and at most 1"},
        {"measured-dt now\n", "line 1: measured-dt takes nothing"},
        {"frames 0\n", "line 1: frames needs a whole number"},
        {"5 dt 0\n", "line 1: dt needs the frame's seconds"},
        {"5 dt 0.1 0.2\n", "line 1: dt needs the frame's seconds"},
        {"frame 800x480\n5 touch-down 850 10\n", "line 2: touch-down at (850, 10) lies outside the 800x480 frame"},
    };
    // In the last case x = 850 would fit the constructor's 854 but not the 800 of the frame line,
    // so the error shows which width was used.
    for (const auto& c : bad) {
        EXPECT_FALSE(timeline.parse(c.first, error)) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first << " -> " << error;
    }
}

// What the recorder writes reads back bit for bit.
TEST(InputTimeline, FormattedEventsReadBackExactly)
{
    // Values such as 0.1f / 3.f have no short decimal form, so a format with too few digits would
    // change them. The events are already in frame order and form valid touches, so parse()
    // accepts them and index i means the same event on both sides. Frame 9 lifts the finger and
    // puts it down again, which works only if the order within a frame survives.
    const InputEvent events[] = {
        {7, InputKind::Tilt, 0.1f / 3.f, -1.f / 7.f, 0},
        {8, InputKind::TouchDown, 427.123456f, 1.f / 3.f, 0},
        {8, InputKind::TouchMove, 853.999f, 479.5f, 0},
        {9, InputKind::TouchUp, 0.f, 480.f, 0},
        {9, InputKind::TouchDown, 5.f, 6.f, 0},
        {9, InputKind::TouchCancel, 7.25f, 8.f, 0},
        {9, InputKind::Dt, 0.0123456789f, 0.f, 0},
        {10, InputKind::Background, 0.f, 0.f, 0},
        {11, InputKind::Foreground, 0.f, 0.f, 0},
        {12, InputKind::ContextLost, 0.f, 0.f, 0},
    };
    std::string text;
    // format() gives the line without its end, so the newline is added here.
    for (const InputEvent& e : events) text += InputTimeline::format(e) + "\n";
    InputTimeline timeline(854, 480);
    std::string error;
    ASSERT_TRUE(timeline.parse(text, error)) << error << "\n" << text;
    ASSERT_EQ(timeline.events().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        // The line field is left out of the comparison: it is 0 in the source events, while
        // parse() fills in where each one stood.
        const InputEvent& e = timeline.events()[i];
        EXPECT_EQ(e.frame, events[i].frame) << i;
        EXPECT_EQ(e.kind, events[i].kind) << i;
        EXPECT_EQ(e.x, events[i].x) << i;
        // A dt line has a single value, so there is no y to read back.
        if (e.kind != InputKind::Dt) {
            EXPECT_EQ(e.y, events[i].y) << i;
        }
    }
}
