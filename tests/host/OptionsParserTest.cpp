/*
 * Runs argument lists through the command line parser and checks the options it fills in or the
 * message it gives on refusal. Accepted lines are compared field by field, refused ones by pieces
 * of text the message must contain. The larger sets of cases sit in tables, where each row gets
 * its own options and error string, so nothing carries over from one row to the next. Some rows
 * test a single value, others a clash between two flags that would each be fine alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/OptionsParser.h"

using host::OptionsParser;
using host::PlayerOptions;

namespace {

// Builds a new parser for each call, with a made-up package path that is expected back as
// projectDir when no --project is given. The result is true on success; on failure the reason is
// left in error.
bool parse(const std::vector<std::string>& args, PlayerOptions& options, std::string& error)
{
    return OptionsParser("/default/package").parse(args, options, error);
}

}  // namespace

TEST(OptionsParser, DefaultsWithoutFlags)
{
    PlayerOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error)) << error;
    EXPECT_EQ(o.projectDir, "/default/package");
    EXPECT_FALSE(o.headless);
    // Zero stands for "not given" here and in fixedDt: the parser refuses 0 as a value for either
    // flag, so the two cases cannot be confused. A seed has no such spare value, hence the
    // separate hasSeed.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.fixedDt, 0.0);
    EXPECT_FALSE(o.hasSeed);
    EXPECT_EQ(o.frameWidth, 854);
    EXPECT_EQ(o.frameHeight, 480);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_FALSE(o.stats);
}

TEST(OptionsParser, EveryFlagInBothSpellings)
{
    PlayerOptions o;
    std::string error;
    // Mixes "--flag value" with "--flag=value", and gives --screenshot once in each form to show
    // that repeats add up in order. The seed's minus sign must not make it look like another flag.
    std::vector<std::string> args = {"--project", "pkg",        "--headless",         "--frames=300",
                                     "--fixed-dt", "0.02",      "--seed=-7",          "--frame",
                                     "1280x720",  "--data-dir", "/tmp/d",             "--screenshot",
                                     "10:a.png",  "--screenshot=300:dir/b:c.png",     "--input",
                                     "t.txt",     "--exec-at",  "5:x = 1 print(\"a:b\")", "--stats",
                                     "--fps=30"};
    ASSERT_TRUE(parse(args, o, error)) << error;
    EXPECT_EQ(o.projectDir, "pkg");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 300);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.frameWidth, 1280);
    EXPECT_EQ(o.frameHeight, 720);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 10);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    EXPECT_EQ(o.screenshots[1].frame, 300);
    EXPECT_EQ(o.screenshots[1].path, "dir/b:c.png");  // only the first colon splits
    EXPECT_EQ(o.inputFile, "t.txt");
    // Script code follows the same rule as a path: the split is at the first colon, so the one
    // inside "a:b" stays in the code.
    ASSERT_EQ(o.execs.size(), 1u);
    EXPECT_EQ(o.execs[0].frame, 5);
    EXPECT_EQ(o.execs[0].code, "x = 1 print(\"a:b\")");
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.fps, 30);
    // The list is kept as it was given, both spellings included, not rewritten into one form.
    EXPECT_EQ(o.arguments, args);
}

TEST(OptionsParser, HelpIsAFlagAndUsageNamesEveryFlag)
{
    PlayerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    std::string usage = OptionsParser::usage();
    // The space after "--frame" matters: without it the search would be satisfied by "--frames"
    // and a missing --frame would go unnoticed.
    for (const char* flag : {"--project", "--headless", "--frames", "--fixed-dt", "--seed", "--frame ", "--data-dir",
                             "--screenshot", "--input", "--exec-at", "--stats", "--fps", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// Each bad command line fails with a message that names the flag and, where
// there is one, the bad value.
TEST(OptionsParser, BadValuesAreRejectedWithAClearMessage)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    // Rows cover text that is no number, values just past a limit (1001 for a top of 1000),
    // missing or empty values, and flags that clash. Some depend on two flags together: with
    // --frames 100, a screenshot at frame 101 could never be taken, so the message names both
    // numbers.
    const Case cases[] = {
        {{"--frames", "abc"}, {"--frames", "'abc'"}},
        {{"--frames", "0"}, {"--frames", "'0'"}},
        {{"--frames", "12x"}, {"--frames"}},
        {{"--frames"}, {"--frames needs a value"}},
        {{"--fixed-dt", "0"}, {"--fixed-dt", "'0'"}},
        {{"--fixed-dt", "-0.1"}, {"--fixed-dt"}},
        {{"--fixed-dt", "2"}, {"--fixed-dt"}},
        {{"--fixed-dt", "nan"}, {"--fixed-dt"}},
        {{"--seed", "1.5"}, {"--seed", "'1.5'"}},
        {{"--fps", "0"}, {"--fps", "'0'"}},
        {{"--fps", "1001"}, {"--fps", "1 to 1000"}},
        {{"--fps", "59.94"}, {"--fps"}},
        {{"--frame", "854"}, {"--frame", "'854'"}},
        {{"--frame", "0x480"}, {"--frame"}},
        {{"--frame", "854x-1"}, {"--frame"}},
        {{"--frame", "99999x480"}, {"--frame"}},
        {{"--screenshot", "a.png"}, {"--screenshot", "'a.png'"}},
        {{"--screenshot", "0:a.png"}, {"--screenshot"}},
        {{"--screenshot", "5:"}, {"--screenshot"}},
        {{"--exec-at", "x:print(1)"}, {"--exec-at"}},
        {{"--exec-at", "3:"}, {"--exec-at"}},
        {{"--project", ""}, {"--project"}},
        {{"--data-dir="}, {"--data-dir"}},
        {{"--headless=yes"}, {"--headless takes no value"}},
        {{"--no-draw", "--screenshot", "5:a.png"}, {"--screenshot cannot go with --no-draw"}},
        {{"--bot-seconds", "0"}, {"--bot-seconds", "'0'"}},
        {{"--fly"}, {"unknown option '--fly'"}},
        {{"extra"}, {"unknown option 'extra'"}},
        {{"--frames", "100", "--screenshot", "101:late.png"}, {"--screenshot", "101", "(100)"}},
        {{"--frames", "100", "--exec-at", "200:print(1)"}, {"--exec-at", "200", "(100)"}},
        {{"--frames", "1000000001"}, {"--frames", "1 to 1000000000"}},
        {{"--exec-at", "1000000001:print(1)"}, {"--exec-at", "1 to 1000000000"}},
        {{"--screenshot", "1000000001:a.png"}, {"--screenshot", "1 to 1000000000"}},
        {{"--bot-rounds", "1000001"}, {"--bot-rounds", "0 to 1000000"}},
        // Control bytes of a value are shown escaped, never sent to the terminal.
        {{"--frames", "1\x1b[2J"}, {"'1\\x1b[2J'"}},
        {{"--fl\ty"}, {"unknown option '--fl\\x09y'"}},
    };
    for (const Case& c : cases) {
        PlayerOptions o;
        std::string error;
        std::string line;
        // The joined arguments only label a failed check, so that the row can be told from the
        // others.
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_FALSE(parse(c.args, o, error)) << line;
        // A message has to fit on one line and hold no raw escape byte, whatever the arguments
        // contained.
        EXPECT_EQ(error.find('\n'), std::string::npos) << line;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << line;
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << line << "-> " << error;
    }
}

// Column meaning: arguments, whether they parse, what the message names
// (or the frame size they give).
TEST(OptionsParser, DevicesRecordingAndReplay)
{
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string expect;
    };
    // A row that sets no size expects the default 854x480, while "--device hd" alone gives
    // 1280x720. With --replay, the flags for seed, device, fixed step and recording are refused,
    // but --frames, --headless and --exec-at still go through.
    const Case cases[] = {
        {{"--device", "hd"}, true, "1280x720"},
        {{"--device=hvga"}, true, "480x320"},
        {{"--device", "nokia"}, false, "--device: expected one of hvga, wvga, fwvga"},
        {{"--device", "hd", "--frame", "800x480"}, false, "--device and --frame both set the frame size"},
        {{"--record", "r.txt", "--input", "t.txt", "--seed", "3"}, true, "854x480"},
        {{"--record="}, false, "--record: expected a file"},
        {{"--replay", "r.txt", "--frames", "10", "--headless", "--exec-at", "5:x = 1"}, true, "854x480"},
        {{"--replay", "r.txt", "--seed=3"}, false, "--seed cannot go with --replay"},
        {{"--replay", "r.txt", "--device", "hd"}, false, "--device cannot go with --replay"},
        {{"--replay", "r.txt", "--fixed-dt", "0.02"}, false, "--fixed-dt cannot go with --replay"},
        {{"--replay", "r.txt", "--record", "again.txt"}, false, "--record cannot go with --replay"},
    };
    for (const Case& c : cases) {
        PlayerOptions o;
        std::string error;
        const bool ok = parse(c.args, o, error);
        EXPECT_EQ(ok, c.ok) << c.args[0] << ": " << error;
        // An accepted row must match the size exactly. A refused one needs only to contain the
        // text, so the list of device names may run on after "fwvga", as it must to include "hd".
        if (ok) {
            EXPECT_EQ(std::to_string(o.frameWidth) + "x" + std::to_string(o.frameHeight), c.expect) << c.args[0];
        } else {
            EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        }
    }
}

// --no-draw is a headless run without any context; the bot's limit is in
// seconds of game time.
TEST(OptionsParser, NoDrawImpliesHeadlessAndTheBotLimitIsGameTime)
{
    PlayerOptions o;
    std::string error;
    // --headless is left out on purpose, so its being set below can come only from --no-draw. The
    // limit has a fraction to show that it is not cut to whole seconds.
    ASSERT_TRUE(parse({"--no-draw", "--bot", "--bot-seconds=180.5"}, o, error)) << error;
    EXPECT_TRUE(o.noDraw);
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(180.5, o.bot.roundSeconds);
}
