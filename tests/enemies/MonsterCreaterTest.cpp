// The wave spawner: wave sizes over the round, the order of the random
// draws (checked against the recorded lrand48 sequence of a seed), the
// wave table and the boss rule, the formation schedule, the game modes,
// and the positions and headings of every formation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "enemies/EnemyRound.h"
#include "enemies/MonsterCreater.h"
#include "scene/MyGame.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"

namespace {

using engine::Vec2;
using Draws = std::vector<long>;

// The spawner with its clocks open to the test.
struct OpenCreater : MonsterCreater {
    // The object is autoreleased, so a test keeps a plain pointer, never deletes it, and may use
    // it only until the pool is drained.
    static OpenCreater* make()
    {
        auto* c = new OpenCreater();
        c->autorelease();
        return c;
    }
    // Jumps to a moment of the round without running the updates before it; wave size, wave table
    // and cross length depend on this clock.
    void setElapsed(float s) { m_Elapsed = s; }
    // At 0 the next call makes a wave at once; a huge value holds the random waves back.
    void setWaveTimer(float s) { m_WaveTimer = s; }
};

// Maps an lrand48 result, 0 to 2^31 - 1, onto 0 to 1 by multiplying with 2^-31; 1073741824 gives
// 0.5. It works in float so that positions computed from it can be compared with the spawner's.
float uniform(long r) { return static_cast<float>(r) * 4.656613e-10f; }

// A walker as laid out: where, heading where.
struct Walker {
    Vec2 at;
    float heading;
};

// The tests predict the spawner's random choices: they look for an lrand48 seed whose draws lead
// to the wanted case, compute the expected monsters from those draws, then let the spawner consume
// the same sequence. An added, dropped or reordered draw in the spawner therefore shifts the later
// ones and fails the comparison.
class MonsterCreaterTest : public testsupport::EnemyRound {
protected:
    // Must exceed the highest draw index a test reads; the cross at 100 s goes as far as index 13.
    static constexpr int kDraws = 64;
    static constexpr long kSeeds = 4096;

    void SetUp() override
    {
        EnemyRound::SetUp();
        creater = OpenCreater::make();
    }

    // Seeds lrand48 with the first seed whose coming draws satisfy wanted
    // and fills in those draws; false when no seed up to kSeeds does.
    // (The low bits of consecutive lrand48 results are tied together, so
    // some combinations of small remainders never come.)
    static bool trySeed(const std::function<bool(const Draws&)>& wanted, Draws* draws)
    {
        for (long seed = 1; seed <= kSeeds; ++seed) {
            srand48(seed);
            Draws d(kDraws);
            for (long& r : d) r = lrand48();
            if (!wanted(d)) continue;
            // Looking ahead used up the draws, so the generator is rewound to the same seed.
            // Nothing may draw between this point and the spawner call under test, or the
            // prediction no longer lines up.
            srand48(seed);
            *draws = d;
            return true;
        }
        return false;
    }
    static Draws seedWhere(const std::function<bool(const Draws&)>& wanted)
    {
        Draws d;
        EXPECT_TRUE(trySeed(wanted, &d)) << "no seed gives the wanted draws";
        return d;
    }

    // The monsters made since the list held `from`.
    static std::vector<Monster*> madeSince(size_t from)
    {
        std::vector<Monster*> made;
        for (size_t i = from; i < monsterCount(); ++i) made.push_back(monster(i));
        return made;
    }

    // Compares by index, so the order in which a formation places its walkers matters as much as
    // the positions. The position tolerance of 0.01 leaves room for tables rounded to three
    // decimals.
    static void expectWalkers(const std::vector<Walker>& expected, const char* what)
    {
        const std::vector<Monster*> made = madeSince(0);
        ASSERT_EQ(made.size(), expected.size()) << what;
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->m_Kind, MonsterKind::ShiSheng) << what;
            EXPECT_EQ(made[i]->getMoveAI(), MoveAI::lineMoveAi) << what;
            EXPECT_NEAR(made[i]->getPositionX(), expected[i].at.x, 1e-2) << what << " #" << i;
            EXPECT_NEAR(made[i]->getPositionY(), expected[i].at.y, 1e-2) << what << " #" << i;
            EXPECT_NEAR(made[i]->getMoveAngle(), expected[i].heading, 1e-3) << what << " #" << i;
        }
    }

    static void clearMonsters()
    {
        // The nodes are detached while the list still names them; emptying it first would leave
        // nothing to walk over and the monsters in the scene.
        for (engine::Ref* m : *world()->getMonsters()) static_cast<Monster*>(m)->removeFromParent();
        world()->getMonsters()->removeAllObjects();
    }

    // Made afresh for each test but shared by the loops inside one, which is why they set the
    // clocks again before each call.
    OpenCreater* creater = nullptr;
};

TEST_F(MonsterCreaterTest, WavesGrowByOneEvery30SecondsUpToTen)
{
    // The size is 1 plus the full 30 s spans, at most 10: 100 s gives 1 + 3 = 4, 269 s gives 1 + 8
    // = 9, and 300 s would give 11 but stays at 10.
    const std::pair<float, int> sizes[] = {{0.f, 1},  {29.9f, 1},  {30.f, 2},  {59.9f, 2},
                                           {100.f, 4}, {269.f, 9}, {270.f, 10}, {300.f, 10}};
    for (const auto& s : sizes) {
        EXPECT_EQ(MonsterCreater::waveSize(s.first), s.second) << s.first;
        clearMonsters();
        GameDataCount::getInstance()->setBossNumber(1);  // keep bosses out of the count's way
        creater->setElapsed(s.first);
        creater->setWaveTimer(0.f);
        // A step of 0 keeps the clock exactly on the boundary being tested.
        creater->randomCreaterLogic(0.f);
        EXPECT_EQ(monsterCount(), static_cast<size_t>(s.second)) << s.first;
        // the next wave 2-5 s later
        EXPECT_GE(creater->getWaveTimer(), 2.f);
        EXPECT_LT(creater->getWaveTimer(), 5.f);
    }
}

TEST_F(MonsterCreaterTest, AWaveDrawsRollSizeHeadingPointAndPauseInThatOrder)
{
    // A single-monster wave: the roll, the ShiSheng size class, the
    // heading of a straight walker, the point (x then y), the pause.
    struct Case {
        bool difficult;
        float elapsed;
        int lowRoll;
        int highRoll;
        int kind;
        int ai;
        bool heading;
    } cases[] = {
        {false, 0, 1, 10, MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, false},
        {false, 0, 11, 16, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
        {false, 50, 17, 19, MonsterKind::NanGuaGuai, MoveAI::moveToPlayerAI, false},
        {false, 50, 20, 22, MonsterKind::ZuoGui, MoveAI::getAwayAI_2, false},
        {false, 50, 23, 23, MonsterKind::TwoHitA, MoveAI::moveToPlayerAI, false},
        {false, 50, 24, 24, MonsterKind::ShiTouRen, MoveAI::moveToPlayerAI, false},
        {true, 0, 1, 5, MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, false},
        {true, 0, 6, 10, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
        {true, 0, 11, 16, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
        {true, 50, 20, 22, MonsterKind::ZuoGui, MoveAI::getAwayAI_2, false},
    };
    for (const Case& c : cases) {
        clearMonsters();
        // With no boss alive, a roll of 24 may bring one, as the ShiTouRen row expects.
        GameDataCount::getInstance()->setBossNumber(0);
        // Before 50 s the roll has 16 sides, from then on 24, so the rows with rolls above 16 need
        // elapsed = 50.
        const int die = c.elapsed < 50 ? 16 : 24;
        int at = 0;
        auto point = [](const Draws& d, int i) {
            // x falls in 40 to 774 and y in 60 to 380. Two draws of 0.5 give (407, 220).
            return Vec2(uniform(d[i]) * (814 - 80) + 40, uniform(d[i + 1]) * (440 - 120) + 60);
        };
        // A distance of 120 on one axis is enough. (407, 220) is 20 away on both and fails; seeds
        // whose first point is too near are passed over, so the draw positions counted here stay
        // fixed.
        auto far = [&](const Vec2& p) { return std::fabs(p.x - kHeroX) >= 120 || std::fabs(p.y - kHeroY) >= 120; };
        const Draws d = seedWhere([&](const Draws& d) {
            const int roll = static_cast<int>(d[0] % die) + 1;
            // Index of the point's x draw. A straight ShiSheng has roll, size class and heading
            // before it, so at = 3, the heading is d[2] and the pause d[5]; a NanGuaGuai has only
            // the roll, so at = 1. The value is captured by reference and used again after the
            // search.
            at = 1 + (c.kind == MonsterKind::ShiSheng) + c.heading;
            return roll >= c.lowRoll && roll <= c.highRoll && far(point(d, at));
        });
        creater->setElapsed(c.elapsed);
        creater->setWaveTimer(0.f);
        if (c.difficult)
            creater->randomCreaterLogic_difficult(0.f);
        else
            creater->randomCreaterLogic(0.f);

        // from 50 s a wave holds two; the first one's draws come first
        ASSERT_EQ(monsterCount(), c.elapsed < 30 ? 1u : 2u) << c.lowRoll;
        Monster* m = monster(0);
        EXPECT_EQ(m->m_Kind, c.kind) << c.lowRoll;
        EXPECT_EQ(m->getMoveAI(), c.ai) << c.lowRoll;
        if (c.heading) {
            // The draw just before the point, taken as whole degrees from 0 to 359.
            EXPECT_FLOAT_EQ(m->getMoveAngle(), static_cast<float>(d[at - 1] % 360)) << c.lowRoll;
        }
        EXPECT_EQ(m->getPosition(), point(d, at)) << c.lowRoll;
        // Only a wave of one leaves the pause directly after the point; in a larger wave the
        // second monster's draws come in between.
        if (c.elapsed < 30) {
            const float pause = c.difficult ? uniform(d[at + 2]) : 2.f + 3.f * uniform(d[at + 2]);
            EXPECT_FLOAT_EQ(creater->getWaveTimer(), pause) << c.lowRoll;
        }
    }
}

TEST_F(MonsterCreaterTest, WavesComeFromTheTableAwayFromTheHeroWithOneBossAtATime)
{
    // kind -> the move-AIs the table gives it
    const std::set<std::pair<int, int>> allowed = {
        {1, MoveAI::moveToPlayerAI}, {1, MoveAI::lineMoveAi}, {2, MoveAI::moveToPlayerAI},
        {3, MoveAI::getAwayAI_2},    {4, MoveAI::moveToPlayerAI}, {6, MoveAI::moveToPlayerAI},
    };
    // One time on each side of the 50 s mark where the larger table begins.
    for (float elapsed : {40.f, 200.f}) {
        clearMonsters();
        // Left at 0 and not reset between the waves, so that a boss from an early wave can block
        // later ones.
        GameDataCount::getInstance()->setBossNumber(0);
        creater->setElapsed(elapsed);
        std::set<int> kinds;
        // Wave sizes are 2 at 40 s and 7 at 200 s, so 200 waves give enough monsters for the rare
        // rolls to turn up as well.
        for (int wave = 0; wave < 200; ++wave) {
            creater->setWaveTimer(0.f);
            creater->randomCreaterLogic(0.f);
        }
        for (Monster* m : madeSince(0)) {
            kinds.insert(m->m_Kind);
            EXPECT_TRUE(allowed.count({m->m_Kind, m->getMoveAI()})) << m->m_Kind << " " << m->getMoveAI();
            const Vec2 p = m->getPosition();
            EXPECT_TRUE(p.x >= 40 && p.x < 774 && p.y >= 60 && p.y < 380) << p.x << "," << p.y;
            EXPECT_TRUE(std::fabs(p.x - kHeroX) >= 120 || std::fabs(p.y - kHeroY) >= 120) << p.x << "," << p.y;
        }
        if (elapsed < 50) {
            EXPECT_EQ(kinds, std::set<int>{1});
        } else {
            EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 6}));
            // one boss came and, being alive, kept every later 24 a ShiSheng
            EXPECT_EQ(GameDataCount::getInstance()->getBossNumber(), 1);
        }
    }
}

TEST_F(MonsterCreaterTest, TheFirstFormationComes500CallsAfter20Seconds)
{
    // The first call adds 1/60 s and passes 20 s, so all 500 calls count towards the formation.
    creater->setElapsed(19.99f);
    creater->setWaveTimer(1e9f);  // no random waves
    for (int call = 1; call < 500; ++call) creater->update(kDt);
    EXPECT_EQ(creater->getFormationCounter(), 499);
    EXPECT_EQ(monsterCount(), 0u);
    // The 500th call brings the formation and sets the counter back to 0 in the same step.
    creater->update(kDt);
    EXPECT_EQ(creater->getFormationCounter(), 0);
    EXPECT_GT(monsterCount(), 0u);
    for (Monster* m : madeSince(0)) {
        EXPECT_EQ(m->m_Kind, MonsterKind::ShiSheng);
        EXPECT_EQ(m->getMoveAI(), MoveAI::lineMoveAi);
    }
}

TEST_F(MonsterCreaterTest, TheGameModeChoosesTheWaveLogic)
{
    struct Case {
        int mode;
        bool practice;
        bool waves;
        float maxPause;
    } cases[] = {
        {MyGameMode_Normal, false, true, 5.f},
        {MyGameMode_Difficult, false, true, 1.f},
        {MyGameMode_JiaoCheng, false, false, 0.f},
        {MyGameMode_JiaoCheng, true, true, 1.f},
    };
    for (const Case& c : cases) {
        clearMonsters();
        // A new spawner per row, so that elapsed time and pause come from this single update and
        // not from the row before.
        OpenCreater* spawner = OpenCreater::make();
        spawner->m_PracticeMode = c.practice;
        // The mode belongs to the game, not the spawner, and has to be set before update chooses
        // the logic.
        game()->setMode(c.mode);
        spawner->update(kDt);
        EXPECT_EQ(monsterCount() > 0, c.waves) << c.mode;
        // Without waves the clock stands still too, as the JiaoCheng row without practice shows.
        EXPECT_FLOAT_EQ(spawner->getElapsed(), c.waves ? kDt : 0.f) << c.mode;
        if (c.waves) {
            EXPECT_LT(spawner->getWaveTimer(), c.maxPause) << c.mode;
            // The pause spans 3 s in the normal mode (2 to 5) and 1 s in the others (0 to 1), so
            // the lower bound is the upper one less that span.
            EXPECT_GE(spawner->getWaveTimer(), c.maxPause - (c.maxPause > 1 ? 3.f : 1.f)) << c.mode;
        }
    }
}

TEST_F(MonsterCreaterTest, LinesEnterFromEachEdge)
{
    // Each line starts near the middle of its edge and fans out to alternating sides in steps of
    // 65: 200, then 265 and 135, then 330 and 70, then 395. Headings point into the field, with 90
    // towards larger y.
    const std::vector<Walker> lines[] = {
        {{{60, 200}, 0}, {{60, 265}, 0}, {{60, 135}, 0}, {{60, 330}, 0}, {{60, 70}, 0}, {{60, 395}, 0}},
        {{{794, 210}, 180}, {{794, 275}, 180}, {{794, 145}, 180}, {{794, 340}, 180}, {{794, 80}, 180},
         {{794, 405}, 180}},
        {{{387, 380}, 270}, {{452, 380}, 270}, {{322, 380}, 270}, {{517, 380}, 270}, {{257, 380}, 270},
         {{582, 380}, 270}, {{192, 380}, 270}, {{647, 380}, 270}, {{127, 380}, 270}, {{712, 380}, 270},
         {{62, 380}, 270}, {{777, 380}, 270}},
        {{{467, 80}, 90}, {{402, 80}, 90}, {{532, 80}, 90}, {{337, 80}, 90}, {{597, 80}, 90},
         {{272, 80}, 90}, {{662, 80}, 90}, {{207, 80}, 90}, {{727, 80}, 90}, {{142, 80}, 90},
         {{792, 80}, 90}, {{77, 80}, 90}},
    };
    for (long variant = 0; variant < 4; ++variant) {
        clearMonsters();
        // Called for its seeding alone; the first draw modulo 4 picks the edge.
        seedWhere([&](const Draws& d) { return d[0] % 4 == variant; });
        creater->lineCreaterLogic(0.f);
        expectWalkers(lines[variant], "line");
    }
}

TEST_F(MonsterCreaterTest, ACrossIsTwoBarsWhoseLengthGrowsWithTime)
{
    // Bar 1: count, heading bit, its walkers' size draws; then bar 2.
    for (float elapsed : {20.f, 100.f}) {
        clearMonsters();
        creater->setElapsed(elapsed);
        // Accepts the first seed: a cross has no variant to pick, the draws only have to be known.
        const Draws d = seedWhere([](const Draws&) { return true; });
        // At 20 s the count is 4, at 100 s it lies between 4 and 9. Walkers come in pairs, so an
        // odd count is rounded up: 5 makes three passes and six points.
        const int count1 = static_cast<int>(uniform(d[0]) * elapsed / 20 + 4);
        const int passes1 = (count1 + 1) / 2;
        const float heading1 = d[1] % 2 == 1 ? 0.f : 180.f;
        // Skips the count, the heading bit and two size draws per pass of bar 1. With two passes
        // bar 2 starts at d[6].
        const int next = 2 + 2 * passes1;
        const int count2 = static_cast<int>(uniform(d[next]) * elapsed / 20 + 4);
        const float heading2 = d[next + 1] % 2 == 1 ? 90.f : 270.f;
        std::vector<Walker> expected;
        // Bar 1 stands upright at x = 427 and grows both ways from the middle: y = 240, 305, 175,
        // 370.
        for (int i = 0; i < passes1; ++i) {
            expected.push_back({{427, 240.f - 65 * i}, heading1});
            expected.push_back({{427, 240.f + 65 * (i + 1)}, heading1});
        }
        // Bar 2 lies at y = 260 in the same way, with x = 447, 382, 512, 317.
        for (int i = 0; i < (count2 + 1) / 2; ++i) {
            expected.push_back({{447.f + 65 * i, 260}, heading2});
            expected.push_back({{447.f - 65 * (i + 1), 260}, heading2});
        }
        // points outside the box are skipped one by one
        std::vector<Walker> inside;
        for (const Walker& w : expected)
            if (w.at.x >= 20 && w.at.x <= 834 && w.at.y >= 20 && w.at.y <= 460) inside.push_back(w);
        // Two bars of two passes make eight points, and at this length none of them leaves the
        // box.
        if (elapsed == 20.f) {
            EXPECT_EQ(inside.size(), 8u);
        }
        creater->crossCreaterLogic(0.f);
        expectWalkers(inside, "cross");
    }
}

TEST_F(MonsterCreaterTest, ARingBurstsOutwardsOrCollapsesInwards)
{
    for (long inwards = 0; inwards < 2; ++inwards) {
        clearMonsters();
        const Draws d = seedWhere([&](const Draws& d) { return d[2] % 2 == inwards; });
        // The radius lies between 70 and 120 and the ring has 8 to 14 walkers; the third draw
        // gives the direction.
        const double radius = d[0] % 51 + 70;
        const long count = d[1] % 7 + 8;
        const double h = inwards ? 180 : 0;
        std::vector<Walker> expected;
        for (long i = 0; i < count; ++i) {
            // Equal steps round the hero's position; eight walkers stand 45 degrees apart.
            const double a = i * 2 * M_PI / count;
            expected.push_back({Vec2(static_cast<float>(427 + radius * cos(a)), static_cast<float>(240 + radius * sin(a))),
                                static_cast<float>(a * 180 / M_PI + h)});
        }
        creater->roundCreaterLogic(0.f);
        expectWalkers(expected, inwards ? "ring inwards" : "ring outwards");
        // each heads straight away from the centre, or straight at it
        for (Monster* m : madeSince(0)) {
            // Degrees to radians.
            const float theta = m->getMoveAngle() * 0.017453292f;
            // The offset from the centre divided by the radius has length 1, so its dot product
            // with the heading is 1 for straight outwards and -1 for straight inwards. This checks
            // the geometry apart from the angle formula above.
            const Vec2 out = (m->getPosition() - Vec2(427, 240)) / static_cast<float>(radius);
            EXPECT_NEAR(out.x * cosf(theta) + out.y * sinf(theta), inwards ? -1.f : 1.f, 1e-4);
        }
    }
}

TEST_F(MonsterCreaterTest, TrianglesFlyInFromTheFourCorners)
{
    // Each triangle has ten walkers sharing one heading. The first four lie 50 apart on a slanted
    // side (35.355 on each axis), the next two 45 apart on an upright side, and the last four 45
    // apart on a level side.
    const std::pair<float, std::vector<Vec2>> triangles[] = {
        {18, {{146.750f, 100.000f}, {111.395f, 135.355f}, {182.105f, 64.645f}, {76.039f, 170.711f},
              {183.500f, 108.000f}, {183.500f, 153.000f}, {136.750f, 200.000f}, {91.750f, 200.000f},
              {181.750f, 200.000f}, {46.750f, 200.000f}}},
        {-18, {{106.750f, 340.000f}, {142.105f, 375.355f}, {71.395f, 304.645f}, {177.461f, 410.711f},
               {178.500f, 320.000f}, {178.500f, 365.000f}, {131.750f, 275.000f}, {86.750f, 275.000f},
               {176.750f, 275.000f}, {41.750f, 275.000f}}},
        {198, {{737.250f, 330.000f}, {701.895f, 365.355f}, {772.605f, 294.645f}, {666.539f, 400.711f},
               {665.500f, 305.000f}, {665.500f, 350.000f}, {757.250f, 260.000f}, {712.250f, 260.000f},
               {802.250f, 260.000f}, {667.250f, 260.000f}}},
        {163, {{717.250f, 90.000f}, {752.605f, 125.355f}, {681.895f, 54.645f}, {787.961f, 160.711f},
               {681.500f, 105.000f}, {681.500f, 150.000f}, {772.250f, 200.000f}, {727.250f, 200.000f},
               {817.250f, 200.000f}, {682.250f, 200.000f}}},
    };
    for (long variant = 0; variant < 4; ++variant) {
        clearMonsters();
        seedWhere([&](const Draws& d) { return d[0] % 4 == variant; });
        std::vector<Walker> expected;
        for (const Vec2& p : triangles[variant].second) expected.push_back({p, triangles[variant].first});
        creater->triangleCreaterLogic(0.f);
        expectWalkers(expected, "triangle");
    }
}

TEST_F(MonsterCreaterTest, BlocksMarchFromTheirAnchorsColumnsOutsideTheBoxSkipped)
{
    // choice (modulo 8) -> anchor, and the headings picked by the next draw
    struct Case {
        Vec2 anchor;
        std::vector<float> headings;
    } cases[] = {
        {{200, 70}, {0, 90}},         {{200, 170}, {0, 90, 270}}, {{200, 270}, {0, 270}},
        {{500, 270}, {0, 270, 180}},  {{800, 270}, {180, 270}},   {{800, 170}, {90, 270, 180}},
        {{800, 70}, {90, 180}},       {{500, 70}, {0, 90, 180}},
    };
    for (long choice = 0; choice < 8; ++choice) {
        const Case& c = cases[choice];
        // Counts the headings reached for this anchor. Unreachable ones are skipped, so without
        // this count an anchor could drop out of the test unnoticed.
        int picked = 0;
        for (size_t pick = 0; pick < c.headings.size(); ++pick) {
            clearMonsters();
            // five columns where the anchor at (200, 70) loses one
            const long wantColumns = choice == 0 ? 5 : 4 + static_cast<long>(pick % 2);
            Draws d;
            // lrand48 ties a random bit to the choice's parity: with the
            // draws in this order, some anchors only ever take some headings
            if (!trySeed(
                    [&](const Draws& d) {
                        // The draws in order: columns (4 or 5), anchor, heading. The heading is
                        // taken modulo the number this anchor offers, so the list's length and
                        // order both matter.
                        return d[0] % 2 + 4 == wantColumns && d[1] % 8 == choice &&
                               static_cast<size_t>(d[2] % static_cast<long>(c.headings.size())) == pick;
                    },
                    &d))
                continue;
            ++picked;
            std::vector<Walker> expected;
            for (long col = 0; col < wantColumns; ++col) {
                // Columns run to the left of the anchor, 60 apart.
                const float x = c.anchor.x - 60.f * col;
                // Only x needs the check: rows reach from y = 70 to 270 + 3 * 40 = 390, which is
                // inside the box for all eight anchors.
                if (x < 20 || x > 834) continue;
                for (int row = 0; row < 4; ++row) expected.push_back({{x, c.anchor.y + 40.f * row}, c.headings[pick]});
            }
            if (choice == 0) {
                EXPECT_EQ(expected.size(), 16u);  // x = 200, 140, 80, 20; not -40
            }
            creater->matrixCreaterLogic(0.f);
            expectWalkers(expected, "block");
        }
        // At least one heading per anchor must have been tried.
        EXPECT_GE(picked, 1) << choice;
    }
}

}  // namespace
