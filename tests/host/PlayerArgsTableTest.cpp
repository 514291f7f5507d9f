/*
 * Checks how parsed player options become a flat list of typed fields, each found by a dotted
 * path. Both tests hand PlayerArgsTable::fields a set of options and two directory strings, then
 * look entries up through the local field helper, which renders kind and value into one comparable
 * string. The first test fills in most options, the second leaves them at their defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/PlayerArgsTable.h"

using host::PlayerArgField;
using host::PlayerArgsTable;
using host::PlayerOptions;

namespace {

// The field at path as "kind:value" ("" when there is none).
std::string field(const std::vector<PlayerArgField>& fields, const std::string& path)
{
    // The first entry with the path decides the result; a later one with the same path is not
    // looked at.
    for (const PlayerArgField& f : fields) {
        if (f.path != path) continue;
        switch (f.kind) {
        case GAME_ARG_TEXT:
            return "text:" + f.text;
        case GAME_ARG_NUMBER:
            // std::to_string prints six decimals: 300 becomes "300.000000", and 1/60 would be
            // rounded to "0.016667", which is why fixed_dt is compared as a number below.
            return "number:" + std::to_string(f.number);
        case GAME_ARG_FLAG:
            // A flag has no member of its own; it travels in number, where nonzero means true.
            return f.number != 0.0 ? "flag:true" : "flag:false";
        default:
            return "table";
        }
    }
    return "";
}

}  // namespace

TEST(PlayerArgsTable, FieldsSayWhatTheCommandLineMeans)
{
    PlayerOptions o;
    o.headless = true;
    o.frames = 300;
    o.fixedDt = 1.0 / 60.0;
    o.hasSeed = true;
    o.seed = 42;
    o.frameWidth = 1280;
    o.frameHeight = 720;
    o.inputFile = "in.txt";
    o.stats = true;
    o.screenshots.push_back({300, "shot \"one\".png"});
    o.screenshots.push_back({310, "two.png"});

    const std::vector<PlayerArgField> f = PlayerArgsTable::fields(o, "/pkg/dir", "/data/dir");
    EXPECT_EQ(field(f, "project"), "text:/pkg/dir");
    EXPECT_EQ(field(f, "data_dir"), "text:/data/dir");
    EXPECT_EQ(field(f, "headless"), "flag:true");
    EXPECT_EQ(field(f, "stats"), "flag:true");
    EXPECT_EQ(field(f, "frames"), "number:300.000000");
    EXPECT_EQ(field(f, "seed"), "number:42.000000");
    EXPECT_EQ(field(f, "frame_width") + " " + field(f, "frame_height"), "number:1280.000000 number:720.000000");
    EXPECT_EQ(field(f, "input"), "text:in.txt");
    for (const PlayerArgField& one : f) {
        if (one.path == "fixed_dt") {
            EXPECT_EQ(one.number, 1.0 / 60.0);  // exactly, not as printed
        }
    }
    EXPECT_EQ(field(f, "screenshots"), "table");
    // Paths count the shots from 1, so the one pushed first is screenshots.1, and the quotes in
    // its name must come through unescaped.
    EXPECT_EQ(field(f, "screenshots.1.frame") + " " + field(f, "screenshots.1.path"),
              "number:300.000000 text:shot \"one\".png");
    EXPECT_EQ(field(f, "screenshots.2.path"), "text:two.png");
}

TEST(PlayerArgsTable, AbsentValuesHaveNoFieldAndTheShotListIsAlwaysThere)
{
    const std::vector<PlayerArgField> f = PlayerArgsTable::fields(PlayerOptions(), "/p", "/d");
    // The helper's "" stands for no entry at all, which is different from a false flag or an empty
    // table.
    for (const char* absent : {"seed", "input", "device", "record", "replay", "screenshots.1.frame"}) {
        EXPECT_EQ(field(f, absent), "") << absent;
    }
    EXPECT_EQ(field(f, "headless"), "flag:false");
    EXPECT_EQ(field(f, "screenshots"), "table");
}
