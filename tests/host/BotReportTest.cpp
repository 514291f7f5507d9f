#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "host/BotReport.h"

using host::BotReport;

namespace {

std::unique_ptr<GameRoundView> view(float time)
{
    auto v = std::make_unique<GameRoundView>();
    v->hasRound = 1;
    v->gameTime = time;
    return v;
}

void add(GameViewObject* list, int& count, int kind, int state, float x, float y)
{
    GameViewObject& o = list[count++];
    o.kind = kind;
    o.state = state;
    o.x = x;
    o.y = y;
}

}  // namespace

// Kinds 4 and 5 have no counter of their own: a dying one that leaves the
// field is a kill, one still dying is not yet, a living one leaving is not.
// A prop that moves a little is the same prop; one that vanishes was taken.
TEST(BotReport, CountsKillsOfKindsWithoutCountersAndPropsTaken)
{
    BotReport report("normal", 5);
    auto a = view(1.f);
    add(a->monsters, a->monsterCount, 4, 42, 100.f, 100.f);
    add(a->monsters, a->monsterCount, 4, 42, 100.f, 100.f);  // two on the same spot
    add(a->monsters, a->monsterCount, 5, 42, 300.f, 100.f);
    add(a->monsters, a->monsterCount, 5, 21, 500.f, 100.f);
    add(a->props, a->propCount, 12, -1, 200.f, 200.f);
    add(a->props, a->propCount, 30, -1, 400.f, 200.f);
    report.observe(*a, 0);
    EXPECT_EQ(1, report.current().monstersAlive);

    auto b = view(1.02f);
    add(b->monsters, b->monsterCount, 4, 42, 100.f, 100.f);  // one of the two left
    add(b->monsters, b->monsterCount, 5, 42, 300.f, 100.f);  // still dying
    add(b->props, b->propCount, 12, -1, 201.3f, 199.f);      // moved
    report.observe(*b, 0);
    EXPECT_EQ(1, report.current().killsByKind[4]);
    EXPECT_EQ(0, report.current().killsByKind[5]);
    EXPECT_EQ(1, report.current().propsTaken);

    auto c = view(1.04f);  // the rest is gone; the living kind 5 walked off
    c->killMonster = 9;
    c->killShiSheng = 2;
    c->killShiTouRen = 1;
    report.observe(*c, 0);
    const host::BotFigures& f = report.current();
    EXPECT_EQ(2, f.killsByKind[4]);
    EXPECT_EQ(1, f.killsByKind[5]);
    EXPECT_EQ(2, f.killsByKind[1]);
    EXPECT_EQ(1, f.killsByKind[6]);
    EXPECT_EQ(9, f.kills);
    EXPECT_EQ(2, f.propsTaken);
}

// A sample row at every 10 s of game time (two at once after a long
// frame), a round row at the end, and the CSV with its header.
TEST(BotReport, SamplesEveryTenSecondsAndWritesTheRounds)
{
    BotReport report("difficult", 42);
    for (float t : {0.5f, 9.99f, 10.0f, 15.f, 31.f}) {
        auto v = view(t);
        v->coins = static_cast<int>(t);
        report.observe(*v, 1234);
    }
    report.endRound("died", 1, 3, 2345);
    ASSERT_EQ(4u, report.rows().size());
    EXPECT_EQ("sample,difficult,42,1,10.00,0,0,0,0,0,0,0,10,0,0,0,,1234", report.rows()[0]);
    EXPECT_EQ(0u, report.rows()[1].find("sample,difficult,42,1,20.00,"));
    EXPECT_EQ(0u, report.rows()[2].find("sample,difficult,42,1,30.00,"));
    EXPECT_EQ("round,difficult,42,1,31.00,0,0,0,0,0,0,0,31,0,0,1,died,2345", report.rows()[3]);
    EXPECT_NE(std::string::npos, report.lastSummary().find("ended at 31.0 s: died"));

    // A second round starts its clock and counts again.
    report.observe(*view(12.f), 0);
    EXPECT_EQ(2, report.roundsDone());
    EXPECT_EQ(0u, report.rows().back().find("sample,difficult,42,2,10.00,"));

    char dir[] = "/tmp/botreport-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string path = std::string(dir) + "/r.csv";
    std::string error;
    ASSERT_TRUE(report.writeTo(path, error)) << error;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(0u, text.str().find(BotReport::header() + "\nsample,difficult,42,1,10.00,"));
    std::remove(path.c_str());
    rmdir(dir);

    EXPECT_FALSE(report.writeTo(std::string(dir) + "/missing/r.csv", error));
    EXPECT_NE(std::string::npos, error.find("cannot write the bot report"));
}
