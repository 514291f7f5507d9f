/*
 * Checks the balance tools on small inputs whose results can be worked out by hand. Made-up rounds
 * go by pointer into makeCurve and summarize, and the resulting figures, CSV rows and table text
 * are compared with expected values. The last test feeds the text from makeLoader to a real Lua
 * state and reads back globals and error messages, so it covers what the loader does when run as
 * well as how it looks.
 */
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <string>
#include <vector>

#include "tools/balance/Curves.h"
#include "tools/balance/PairedSummary.h"
#include "tools/balance/Variant.h"

using namespace balance;

namespace {

RoundResult round(long seed, double survival, bool limit, double killsPerTenSeconds)
{
    RoundResult r;
    r.variant = "v";
    r.mode = "normal";
    r.seed = seed;
    r.ok = true;
    r.survival = survival;
    r.reachedLimit = limit;
    // Samples fall on whole tens up to the survival time: 34.5 s gives 10, 20 and 30. There is
    // none at 0.
    for (int t = 10; t <= survival; t += 10) r.samples[t].kills = killsPerTenSeconds * t / 10;
    r.kills = killsPerTenSeconds * survival / 10;
    return r;
}

}  // namespace

// Means are over the rounds still going at each time; where none is, the
// figures are missing, not zero; a round ending at the limit is still
// going there.
TEST(BalanceCurves, AverageOverTheRoundsStillGoing)
{
    // At 20 s the first round is over, so the mean is (8 + 12) / 2 = 10 over two rounds; at 10 s
    // it is (2 + 4 + 6) / 3 = 4 over three.
    const RoundResult a = round(1, 15.0, false, 2), b = round(2, 34.5, false, 4), c = round(3, 40.0, true, 6);
    const Curve curve = makeCurve("v", "normal", {&a, &b, &c}, 40);
    ASSERT_EQ(5u, curve.points.size());
    // Column meaning: time, rounds running, mean kills (NaN: missing).
    const struct {
        int time, running;
        double kills;
    } expected[] = {{0, 3, 0.0}, {10, 3, 4.0}, {20, 2, 10.0}, {30, 2, 15.0}, {40, 1, 24.0}};
    for (const auto& e : expected) {
        const CurvePoint& p = curve.points[static_cast<size_t>(e.time / 10)];
        EXPECT_EQ(e.running, p.running) << e.time;
        EXPECT_TRUE(p.hasMeans) << e.time;
        EXPECT_DOUBLE_EQ(e.kills, p.kills) << e.time;
        EXPECT_DOUBLE_EQ(e.running / 3.0, p.aliveShare) << e.time;
        EXPECT_LE(p.aliveLow, p.aliveShare);
        EXPECT_GE(p.aliveHigh, p.aliveShare);
    }

    // Both rounds end before 40 s, so the last point has nobody running and its means are written
    // as NA.
    const Curve ended = makeCurve("v", "difficult", {&a, &b}, 40);
    EXPECT_FALSE(ended.points[4].hasMeans);
    EXPECT_EQ(0, ended.points[4].running);
    EXPECT_EQ("v,difficult,40,0,0.000,0.000,0.000,NA,NA,NA,NA", curveRows(ended)[4]);
}

// The same rounds give no difference; a change by the same amount on every
// seed gives exactly it; noise gives an interval around the estimate.
TEST(BalancePairedSummary, DifferencesFromTheBaselineOverPairedSeeds)
{
    std::vector<RoundResult> base, same, longer, noisy;
    for (long seed = 1; seed <= 8; ++seed) {
        base.push_back(round(seed, 50.0 + 10 * seed, false, 3));
        same.push_back(base.back());
        longer.push_back(round(seed, 60.0 + 10 * seed, false, 3));
        // Odd seeds gain 9 s and even ones lose 3, while the kill rate rises by 1, 2 or 0
        // depending on the seed, so the paired differences have a spread.
        noisy.push_back(round(seed, 50.0 + 10 * seed + (seed % 2 ? 9 : -3), false, 3 + seed % 3));
    }
    // The pointers refer to the caller's elements, so the vectors must outlive them and not grow
    // meanwhile.
    auto pointers = [](const std::vector<RoundResult>& v) {
        std::vector<const RoundResult*> out;
        for (const RoundResult& r : v) out.push_back(&r);
        return out;
    };
    const VariantSummary s = summarize("same", "normal", pointers(base), pointers(same), false);
    EXPECT_EQ(8, s.pairedSeeds);
    // The mean of 60, 70, up to 130 s.
    EXPECT_DOUBLE_EQ(95.0, s.metrics[0].value);
    EXPECT_DOUBLE_EQ(0.0, s.metrics[0].difference.low);
    EXPECT_DOUBLE_EQ(0.0, s.metrics[0].difference.high);

    const VariantSummary l = summarize("longer", "normal", pointers(base), pointers(longer), false);
    EXPECT_DOUBLE_EQ(10.0, l.metrics[0].difference.estimate);
    // Every seed differs by the same 10 s, so the interval shrinks to a point.
    EXPECT_DOUBLE_EQ(10.0, l.metrics[0].difference.low);
    EXPECT_DOUBLE_EQ(10.0, l.metrics[0].difference.high);
    EXPECT_DOUBLE_EQ(18.0, l.metrics[1].value);  // 3 kills every 10 s
    EXPECT_DOUBLE_EQ(0.0, l.metrics[1].difference.estimate);

    const VariantSummary n = summarize("noisy", "normal", pointers(base), pointers(noisy), false);
    const Interval& d = n.metrics[1].difference;
    EXPECT_LT(d.low, d.estimate);
    EXPECT_GT(d.high, d.estimate);
    EXPECT_NE(std::string::npos, summaryTable("normal", {s, l, n}, 300).find("longer"));
}

// A variant's code, whatever bytes it holds, runs as written from a loader
// of one line, and its faults name its file.
TEST(BalanceVariant, LoaderRunsTheCodeFromOneLine)
{
    // Mixes quotes, escapes, a raw newline inside a long string and a UTF-8 character. The comment
    // before z ends in a backslash: if the newline after it were lost, z = 1 would become part of
    // the comment and stay unset.
    const std::string code =
        "-- a comment\nx = \"a\\\"b\" .. '\\t' .. [[a\n]] .. '\\0011'\ny = '\xc3\xa9' -- \\\n\tz = 1\n";
    const std::string loader = makeLoader(code, "variants/odd.lua");
    EXPECT_EQ(std::string::npos, loader.find_first_of("\n\t\r"));
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    ASSERT_EQ(0, luaL_dostring(L, loader.c_str())) << lua_tostring(L, -1);
    lua_getglobal(L, "x");
    EXPECT_EQ(std::string("a\"b\ta\n\0011"), lua_tostring(L, -1));
    lua_getglobal(L, "y");
    EXPECT_EQ(std::string("\xc3\xa9"), lua_tostring(L, -1));
    lua_getglobal(L, "z");
    EXPECT_EQ(1, lua_tointeger(L, -1));
    lua_settop(L, 0);

    // This chunk compiles and fails while running, on its second line; the next one fails to
    // compile. Both errors must come out through the loader with the variant's own file and line.
    EXPECT_NE(0, luaL_dostring(L, makeLoader("a = 1\nb = nil + 1\n", "variants/bad.lua").c_str()));
    EXPECT_NE(std::string::npos, std::string(lua_tostring(L, -1)).find("variants/bad.lua:2:"));
    EXPECT_NE(0, luaL_dostring(L, makeLoader("a = = 1", "variants/syntax.lua").c_str()));
    EXPECT_NE(std::string::npos, std::string(lua_tostring(L, -1)).find("variants/syntax.lua:1:"));
    lua_close(L);
}
