/*
 * Runs the round's clock and turns it into monsters. Each update picks a wave procedure from the
 * game mode, adds dt to m_Elapsed, lets randomWave count down to its next spawn and, past the
 * formation start time, counts the call towards a formation. Waves take their monsters from a die
 * table, while formations work out points and hand them to placeWalker, which drops those outside
 * the world box. The choices come from one stream of random draws, so adding, removing or
 * reordering a draw changes what follows it.
 */
#include "enemies/MonsterCreater.h"

#include <cmath>

#include "app/GameDataCount.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "enemies/Monster.h"
#include "scene/MyGame.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/RandomDraw.h"
#include "world/SpawnPoint.h"

// One outcome of a random wave's die. Columns: the highest roll of the
// row, kind, move-AI, whether the monster gets a random heading 0-359.
// A boss row gives a ShiSheng chaser while a boss is alive.
struct MonsterCreater::WaveRow {
    // Inclusive. Rows must ascend, and the last must reach the largest die, because the scan in
    // randomWave has no end check.
    int upTo;
    int kind;
    int moveAI;
    bool randomHeading;
};

namespace {

// Until this many seconds only ShiSheng come (a smaller die).
const float kSmallDieUntil = 50.f;
// Equals the upTo of the third row in both tables, so a small die cannot reach the rows of other
// kinds. Keep it in step with the tables.
const int kSmallDie = 16;
const int kBigDie = 24;
const float kWaveGrowSeconds = 30.f;

// Standard waves pause 2-5 s, difficult ones 0-1 s.
const float kStandardPause = 2.f;
const float kStandardPauseSpread = 3.f;

// Formation choices, by random integer modulo 5.
enum Formation { Line, Matrix, Ring, Triangle, Cross, FormationCount };

// A window-relative coordinate: ofWindow times the window's extent, plus.
struct Coord {
    // For example, {0.5, -40} in an extent of 640 gives 280.
    float ofWindow;
    float plus;
    float in(float extent) const { return ofWindow * extent + plus; }
};

// A bar of a formation. Columns: start x and y, step angle A (degrees),
// step length L, passes.
struct BarRow {
    Coord x;
    Coord y;
    float a;
    float length;
    // Each pass places two walkers, so 3 passes make a line of six.
    int passes;
};

// Line variants, by random integer modulo 4: one bar and its heading.
struct LineRow {
    BarRow bar;
    float heading;
};
// In each row the heading is at right angles to the bar, so the line advances side by side and not
// in single file.
const LineRow kLines[] = {
    {{{0.f, 60.f}, {0.5f, -40.f}, 90.f, 65.f, 3}, 0.f},
    {{{1.f, -60.f}, {0.5f, -30.f}, 90.f, 65.f, 3}, 180.f},
    {{{0.5f, -40.f}, {1.f, -100.f}, 360.f, 65.f, 6}, 270.f},
    {{{0.5f, 40.f}, {0.f, 80.f}, 180.f, 65.f, 6}, 90.f},
};

// Triangle variants, by random integer modulo 4 (plus 1): three bars with
// one heading, ten walkers.
struct TriangleRow {
    BarRow bars[3];
    float heading;
};
// Passes of 2, 1 and 2 give 4 + 2 + 4 walkers.
const TriangleRow kTriangles[] = {
    {{{{0.125f, 40.f}, {0.125f, 40.f}, 135.f, 50.f, 2},
      {{0.25f, -30.f}, {0.125f, 48.f}, 90.f, 45.f, 1},
      {{0.125f, 30.f}, {0.25f, 80.f}, 180.f, 45.f, 2}},
     18.f},
    {{{{0.125f, 0.f}, {0.875f, -80.f}, 45.f, 50.f, 2},
      {{0.25f, -35.f}, {0.125f, 260.f}, 90.f, 45.f, 1},
      {{0.125f, 25.f}, {0.25f, 155.f}, 180.f, 45.f, 2}},
     -18.f},
    {{{{0.875f, -10.f}, {0.875f, -90.f}, 135.f, 50.f, 2},
      {{0.75f, 25.f}, {0.875f, -115.f}, 90.f, 45.f, 1},
      {{0.875f, 10.f}, {0.25f, 140.f}, 180.f, 45.f, 2}},
     198.f},
    {{{{0.875f, -30.f}, {0.125f, 30.f}, 45.f, 50.f, 2},
      {{0.75f, 41.f}, {0.125f, 45.f}, 90.f, 45.f, 1},
      {{0.875f, 25.f}, {0.25f, 80.f}, 180.f, 45.f, 2}},
     163.f},
};

// Block anchors, by random integer modulo 8. Columns: anchor x and y
// (absolute points), how many headings to choose from (a random integer
// modulo that picks one), the headings.
struct BlockRow {
    float x;
    float y;
    // At most 3. Where it is 2, the third heading is filled with 0 by the initializer, and the
    // modulo keeps it from being picked.
    int choices;
    float headings[3];
};
const BlockRow kBlocks[] = {
    {200.f, 70.f, 2, {0.f, 90.f}},
    {200.f, 170.f, 3, {0.f, 90.f, 270.f}},
    {200.f, 270.f, 2, {0.f, 270.f}},
    {500.f, 270.f, 3, {0.f, 270.f, 180.f}},
    {800.f, 270.f, 2, {180.f, 270.f}},
    {800.f, 170.f, 3, {90.f, 270.f, 180.f}},
    {800.f, 70.f, 2, {90.f, 180.f}},
    {500.f, 70.f, 3, {0.f, 90.f, 180.f}},
};
const int kBlockRows = 4;
// Rows go up in y from the anchor and columns go back in x. From x = 200, five columns stand at
// 200, 140, 80, 20 and -40.
const float kBlockRowStep = 40.f;
const float kBlockColumnStep = 60.f;

// Cross bars: the vertical one heads 0 or 180, the horizontal 90 or 270.
const float kCrossStep = 65.f;

// Ring: radius 70-120, 8-14 walkers.
const int kRingRadiusSpread = 51;
// The spreads are exclusive: modulo 51 gives 0-50, which added to 70 makes 70-120.
const int kRingMinRadius = 70;
const int kRingCountSpread = 7;
const int kRingMinCount = 8;

// With the 16-sided die, rolls 1-10 chase and 11-16 walk straight. With the 24-sided one, the boss
// row is one roll in 24.
const MonsterCreater::WaveRow kStandardWave[] = {
    {5, MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, false},
    {10, MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, false},
    {16, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
    {19, MonsterKind::NanGuaGuai, MoveAI::moveToPlayerAI, false},
    {22, MonsterKind::ZuoGui, MoveAI::getAwayAI_2, false},
    {23, MonsterKind::TwoHitA, MoveAI::moveToPlayerAI, false},
    {24, MonsterKind::ShiTouRen, MoveAI::moveToPlayerAI, false},
};
// Differs from the standard table in rolls 6-10, which walk straight here instead of chasing.
const MonsterCreater::WaveRow kDifficultWave[] = {
    {5, MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, false},
    {10, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
    {16, MonsterKind::ShiSheng, MoveAI::lineMoveAi, true},
    {19, MonsterKind::NanGuaGuai, MoveAI::moveToPlayerAI, false},
    {22, MonsterKind::ZuoGui, MoveAI::getAwayAI_2, false},
    {23, MonsterKind::TwoHitA, MoveAI::moveToPlayerAI, false},
    {24, MonsterKind::ShiTouRen, MoveAI::moveToPlayerAI, false},
};

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

engine::Rect worldBox()
{
    engine::Rect box;
    GameObjManager::getInstance()->getWorldBox(box);
    return box;
}

// The edges count as inside.
bool inBox(const engine::Rect& box, float x, float y)
{
    return x >= box.origin.x && x <= box.origin.x + box.size.width && y >= box.origin.y &&
           y <= box.origin.y + box.size.height;
}

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it.
MonsterCreater* MonsterCreater::create()
{
    auto* creater = new MonsterCreater();
    creater->autorelease();
    return creater;
}

int MonsterCreater::waveSize(float elapsed)
{
    // The cast cuts the fraction: 45 s gives 2.5, so 2 monsters. The cap is reached at 270 s.
    const int n = static_cast<int>(elapsed / kWaveGrowSeconds + 1.f);
    return n < kMaxWave ? n : kMaxWave;
}

void MonsterCreater::update(float dt)
{
    // The procedure is chosen before any counter moves, so the early return below leaves the
    // clock, the wave timer and the formation counter as they were.
    void (MonsterCreater::*wave)(float) = &MonsterCreater::randomCreaterLogic;
    if (m_PracticeMode) {
        wave = &MonsterCreater::randomCreaterLogic_difficult;
    } else {
        MyGame* game = MyGame::getInstance();
        // Without a game object the standard waves run.
        const int mode = game ? game->getMode() : MyGameMode_Normal;
        if (mode == MyGameMode_Difficult)
            wave = &MonsterCreater::randomCreaterLogic_difficult;
        else if (mode != MyGameMode_Normal)
            return;  // the guided round brings its own monsters
    }

    // Advanced before the wave, so its size and die already use the new time.
    m_Elapsed += dt;
    (this->*wave)(dt);

    if (m_Elapsed <= kFormationAfter) return;
    // Counts calls, not time: faster devices see formations sooner.
    m_FormationCounter += 1;
    // The period is a divisor and must not be 0.
    if (m_FormationCounter % m_FormationPeriod != 0) return;
    switch (RandomDraw::modulo(FormationCount)) {
    case Line: lineCreaterLogic(dt); break;
    case Matrix: matrixCreaterLogic(dt); break;
    case Ring: roundCreaterLogic(dt); break;
    case Triangle: triangleCreaterLogic(dt); break;
    case Cross: crossCreaterLogic(dt); break;
    default: break;
    }
    // Reached only after a formation was drawn, so the next one is a full period of calls away,
    // even if placeWalker dropped walkers.
    m_FormationCounter = 0;
}

void MonsterCreater::randomCreaterLogic(float dt) { randomWave(dt, kStandardWave, false); }

void MonsterCreater::randomCreaterLogic_difficult(float dt) { randomWave(dt, kDifficultWave, true); }

void MonsterCreater::randomWave(float dt, const WaveRow* table, bool difficult)
{
    // The timer starts at 0, so the first call spawns a wave at once. Time past zero is not
    // carried over, and one call spawns at most one wave.
    m_WaveTimer -= dt;
    if (m_WaveTimer > 0.f) return;

    GameObjManager* world = GameObjManager::getInstance();
    const int n = waveSize(m_Elapsed);
    for (int k = 0; k < n; ++k) {
        const int die = m_Elapsed < kSmallDieUntil ? kSmallDie : kBigDie;
        // The draw starts at 0 and the tables at 1. A roll of 17 passes the rows ending at 5, 10
        // and 16 and stops at 19, a NanGuaGuai.
        const int roll = RandomDraw::modulo(die) + 1;
        const WaveRow* row = table;
        while (row->upTo < roll) ++row;
        // A copy, so the boss swap below changes only the kind. The row's move-AI still applies,
        // which makes the substitute a chaser.
        int kind = row->kind;
        // At most one boss alive at a time.
        if (kind == MonsterKind::ShiTouRen && GameDataCount::getInstance()->getBossNumber() > 0)
            kind = MonsterKind::ShiSheng;
        Monster* monster = world->createMonster(kind, row->moveAI);
        // A monster that could not be created uses no heading or position draws.
        if (!monster) continue;
        if (row->randomHeading) monster->setMoveAngle(static_cast<float>(RandomDraw::modulo(360)));
        engine::Vec2 p;
        randomPoint(p);
        monster->setPosition(p);
    }

    // Drawn last, after the draws of the whole wave.
    m_WaveTimer = difficult ? RandomDraw::uniform() : kStandardPause + kStandardPauseSpread * RandomDraw::uniform();
}

void MonsterCreater::randomPoint(engine::Vec2& point)
{
    const engine::Rect box = worldBox();
    // Measured from 0, not from the box's origin.
    point = SpawnPoint::awayFromHero([&box] {
        // Keeps 40 points free at each side and 60 at top and bottom: a width of 1000 gives x from
        // 40 to 960. Separate statements fix x as the first draw, since the order of constructor
        // arguments is unspecified.
        const float x = RandomDraw::uniform() * (box.size.width - 80.f) + 40.f;
        const float y = RandomDraw::uniform() * (box.size.height - 120.f) + 60.f;
        return engine::Vec2(x, y);
    });
}

void MonsterCreater::placeWalker(const engine::Vec2& p, float angle)
{
    // Tested before creation, so a rejected point leaves no monster behind.
    if (!inBox(worldBox(), p.x, p.y)) return;
    Monster* monster = GameObjManager::getInstance()->createMonster(MonsterKind::ShiSheng, MoveAI::lineMoveAi);
    if (!monster) return;
    monster->setPosition(p);
    monster->setMoveAngle(angle);
}

// Gives 2 * passes walkers in the order 0, +1, -1, +2, -2, +3 steps from s. The bar reaches one
// step further along d than against it, so s is not its middle.
void MonsterCreater::placeBar(const engine::Vec2& s, float a, float length, int passes, float angle)
{
    const float theta = a * GameObj::kDegToRad;
    const engine::Vec2 d(length * cosf(theta), length * sinf(theta));
    for (int i = 0; i < passes; ++i) {
        placeWalker(s - d * static_cast<float>(i), angle);
        placeWalker(s + d * static_cast<float>(i + 1), angle);
    }
}

void MonsterCreater::lineCreaterLogic(float)
{
    const engine::Size win = window();
    const LineRow& row = kLines[RandomDraw::modulo(4)];
    const BarRow& bar = row.bar;
    placeBar(engine::Vec2(bar.x.in(win.width), bar.y.in(win.height)), bar.a, bar.length, bar.passes, row.heading);
}

void MonsterCreater::crossCreaterLogic(float)
{
    const engine::Size win = window();
    // Each bar: its count, its heading, then its walkers.
    struct CrossBar {
        engine::Vec2 s;
        float a;
        float headingIfSet;
        float headingOtherwise;
    } const bars[] = {
        {engine::Vec2(win.width / 2.f, win.height / 2.f), 90.f, 0.f, 180.f},
        {engine::Vec2(win.width / 2.f + 20.f, win.height / 2.f + 20.f), 180.f, 90.f, 270.f},
    };
    for (const CrossBar& bar : bars) {
        // At 100 s a draw of 0.5 gives 6.5, so 6. The count has no cap and grows with the round.
        const int count = static_cast<int>(RandomDraw::uniform() * m_Elapsed / 20.f + 4.f);
        const float heading = RandomDraw::bit() == 1 ? bar.headingIfSet : bar.headingOtherwise;
        // Two walkers per pass round an odd count up: 7 gives 4 passes and 8 walkers.
        placeBar(bar.s, bar.a, kCrossStep, (count + 1) / 2, heading);
    }
}

void MonsterCreater::roundCreaterLogic(float)
{
    const engine::Size win = window();
    const double cx = win.width / 2.0;
    const double cy = win.height / 2.0;
    // Returns before any draw of its own. Walkers on the rim are still tested one by one.
    if (!inBox(worldBox(), static_cast<float>(cx), static_cast<float>(cy))) return;
    const int radius = RandomDraw::modulo(kRingRadiusSpread) + kRingMinRadius;
    const int count = RandomDraw::modulo(kRingCountSpread) + kRingMinCount;
    const double t = 2.0 * M_PI / count;
    // Outwards from the centre, or inwards through it.
    const double h = RandomDraw::bit() == 1 ? 180.0 : 0.0;
    // With 8 walkers the step is 45 degrees, so walker 2 stands at 90 and heads 90 or, with h =
    // 180, 270.
    for (int i = 0; i < count; ++i) {
        const double a = i * t;
        placeWalker(engine::Vec2(static_cast<float>(cx + radius * cos(a)), static_cast<float>(cy + radius * sin(a))),
                    static_cast<float>(a * 180.0 / M_PI + h));
    }
}

void MonsterCreater::triangleCreaterLogic(float)
{
    const engine::Size win = window();
    const TriangleRow& row = kTriangles[RandomDraw::modulo(4)];
    for (const BarRow& bar : row.bars)
        placeBar(engine::Vec2(bar.x.in(win.width), bar.y.in(win.height)), bar.a, bar.length, bar.passes,
                 row.heading);
}

void MonsterCreater::matrixCreaterLogic(float)
{
    const int columns = 4 + RandomDraw::bit();
    const BlockRow& row = kBlocks[RandomDraw::modulo(8)];
    const float heading = row.headings[RandomDraw::modulo(row.choices)];
    const engine::Rect box = worldBox();
    engine::Vec2 p(row.x, row.y);
    for (int c = 0; c < columns; ++c) {
        // A column whose lowest point is outside is skipped whole, even if its upper rows would
        // fit. Later columns are still tried.
        if (inBox(box, p.x, p.y))
            for (int r = 0; r < kBlockRows; ++r) placeWalker(p + engine::Vec2(0.f, kBlockRowStep * r), heading);
        p.x -= kBlockColumnStep;
    }
}
