#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/BotPilot.h"

using host::BotDecision;
using host::BotPilot;
using host::BotRequest;

namespace {

constexpr int kRunning = 0, kHalted = 2;
constexpr int kNormal = 1, kDying = 7, kRevived = 8;

// A running round: the hero in the middle of an 814 x 440 arena, facing +x.
std::unique_ptr<GameRoundView> round()
{
    auto v = std::make_unique<GameRoundView>();
    v->hasRound = 1;
    v->gameState = kRunning;
    v->heroMode = kNormal;
    v->heroX = 427.f;
    v->heroY = 240.f;
    v->heroRadius = 10.f;
    v->boxX = 20.f;
    v->boxY = 20.f;
    v->boxWidth = 814.f;
    v->boxHeight = 440.f;
    v->stamina = 100.f;
    return v;
}

void addMonster(GameRoundView& v, int kind, float dx, float dy, int state = 21)
{
    GameViewObject& m = v.monsters[v.monsterCount++];
    m.kind = kind;
    m.state = state;
    m.x = v.heroX + dx;
    m.y = v.heroY + dy;
    m.radius = 20.f;
}

void addCoin(GameRoundView& v, float dx, float dy)
{
    GameViewObject& c = v.coinList[v.coinCount++];
    c.kind = 1;
    c.x = v.heroX + dx;
    c.y = v.heroY + dy;
    c.radius = 25.f;
}

void expectWithinTiltLimit(const BotDecision& d)
{
    EXPECT_LE(std::fabs(d.tiltX), 0.5f + 1e-6f);
    EXPECT_LE(std::fabs(d.tiltY), 0.5f + 1e-6f);
}

}  // namespace

// One monster 60 points to the right: deadly kinds and the slowing
// NanGuaGuai are fled from, a ZuoGui (twelve coins on contact) is fetched.
TEST(BotPilot, FleesDeadlyAndSlowingMonstersAndFetchesZuoGui)
{
    struct Case {
        int kind;
        int xSign;  // of the tilt
    } cases[] = {{1, -1}, {2, -1}, {3, +1}, {4, -1}, {5, -1}, {6, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto v = round();
        addMonster(*v, c.kind, 60.f, 0.f);
        BotPilot pilot(1, 7);
        BotDecision d = pilot.decide(*v);
        EXPECT_EQ(c.xSign > 0, d.tiltX > 0.f);
        EXPECT_NE(d.tiltX, 0.f);
        EXPECT_NEAR(d.tiltY, 0.f, 1e-4f);
        EXPECT_FALSE(d.holdTouch);
        expectWithinTiltLimit(d);
    }
}

TEST(BotPilot, FleesAtFullSpeedAndLetsDyingMonstersBe)
{
    auto v = round();
    addMonster(*v, 1, 40.f, 40.f);
    BotPilot pilot(1, 7);
    BotDecision d = pilot.decide(*v);
    EXPECT_LT(d.tiltX, 0.f);
    EXPECT_LT(d.tiltY, 0.f);
    // Top speed along the diagonal: both axes at the limit.
    EXPECT_NEAR(d.tiltX, -0.5f, 1e-3f);
    EXPECT_NEAR(d.tiltY, -0.5f, 1e-3f);

    v->monsters[0].state = 42;  // dying: harmless, and nothing else about
    d = pilot.decide(*v);
    EXPECT_LT(std::hypot(d.tiltX, d.tiltY), 0.2f);
}

TEST(BotPilot, FetchesCoinsAwayFromDanger)
{
    auto v = round();
    addCoin(*v, -300.f, 200.f);
    BotPilot pilot(1, 7);
    BotDecision d = pilot.decide(*v);
    EXPECT_NEAR(std::atan2(d.tiltY, d.tiltX), std::atan2(200.f, -300.f), 0.05f);
    expectWithinTiltLimit(d);

    // A nearer coin wins...
    addCoin(*v, 0.f, -190.f);
    d = pilot.decide(*v);
    EXPECT_LT(d.tiltY, 0.f);
    EXPECT_NEAR(d.tiltX, 0.f, 1e-4f);
    // ...unless a deadly monster stands by it (too far to flee from).
    addMonster(*v, 6, 0.f, -260.f);
    d = pilot.decide(*v);
    EXPECT_LT(d.tiltX, 0.f);
    EXPECT_GT(d.tiltY, 0.f);
}

// A tight spot: a deadly monster almost touching. The finger goes down
// only with the dash owned, stamina left and in a mode that dashes; it
// stays down for the dash and then comes up.
TEST(BotPilot, DashesOutOfTightSpotsWhenItCan)
{
    struct Case {
        int dashOwned;
        float stamina;
        int mode;
        bool dashes;
    } cases[] = {
        {1, 100.f, kNormal, true}, {0, 100.f, kNormal, false}, {1, 20.f, kNormal, false},
        {1, 100.f, 16, false},  // the cannon: touches do not dash
        {1, 100.f, kRevived, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dashOwned << " " << c.stamina << " " << c.mode);
        auto v = round();
        v->dashOwned = c.dashOwned;
        v->stamina = c.stamina;
        v->heroMode = c.mode;
        addMonster(*v, 4, 45.f, 0.f);
        BotPilot pilot(1, 7);
        BotDecision d = pilot.decide(*v);
        EXPECT_EQ(c.dashes, d.holdTouch);
        EXPECT_LT(d.tiltX, 0.f);
        if (!c.dashes) continue;
        int held = 1;
        while (pilot.decide(*v).holdTouch) ++held;
        EXPECT_EQ(BotPilot::kDashFrames, held);  // frames with the finger down
        EXPECT_EQ(1, pilot.dashesStarted());
    }
}

// Down: hands off; once the round is held, the revive dialog's button is
// pressed after a moment, once. The second time she falls the pilot gives
// up and the round is over; the next screen without a round starts one.
TEST(BotPilot, RevivesOnceThenGivesUpAndStartsAgain)
{
    auto v = round();
    BotPilot pilot(1, 7);
    auto fall = [&](BotRequest expected) {
        v->heroMode = kDying;
        v->actorDead = 1;
        v->gameState = kRunning;
        for (int i = 0; i < 120; ++i) {  // the 2 s of dying
            BotDecision d = pilot.decide(*v);
            EXPECT_EQ(BotRequest::None, d.request);
            EXPECT_EQ(0.f, d.tiltX);
            EXPECT_FALSE(d.holdTouch);
        }
        v->gameState = kHalted;
        int pressedAt = -1;
        for (int i = 1; i <= 600; ++i) {
            BotRequest r = pilot.decide(*v).request;
            if (r == BotRequest::None) continue;
            EXPECT_EQ(-1, pressedAt) << "pressed twice";
            EXPECT_EQ(expected, r);
            pressedAt = i;
            if (expected == BotRequest::Revive) break;
        }
        EXPECT_EQ(BotPilot::kDialogDelayFrames, pressedAt);
    };

    fall(BotRequest::Revive);
    EXPECT_EQ(1, pilot.revivesUsed());
    EXPECT_FALSE(pilot.roundOver());
    v->actorDead = 0;
    v->heroMode = kRevived;
    v->gameState = kRunning;
    EXPECT_EQ(BotRequest::None, pilot.decide(*v).request);

    fall(BotRequest::GiveUp);
    EXPECT_TRUE(pilot.roundOver());

    v->hasRound = 0;
    int startedAt = -1;
    for (int i = 1; i <= 100 && startedAt < 0; ++i) {
        if (pilot.decide(*v).request == BotRequest::StartRound) startedAt = i;
    }
    EXPECT_EQ(BotPilot::kDialogDelayFrames, startedAt);
    EXPECT_FALSE(pilot.roundOver());
    EXPECT_EQ(0, pilot.revivesUsed());
}

// Pinned in a corner by a monster: the wall pushes turn the flight along
// the wall instead of into it.
TEST(BotPilot, DoesNotRunIntoTheWall)
{
    auto v = round();
    v->heroX = v->boxX + 45.f;
    v->heroY = v->boxY + 65.f;
    addMonster(*v, 1, 70.f, 70.f);
    BotPilot pilot(1, 7);
    BotDecision d = pilot.decide(*v);
    // Away from the monster means down-left, where the walls are: the
    // pilot must not push hard into both.
    EXPECT_FALSE(d.tiltX < -0.1f && d.tiltY < -0.1f) << d.tiltX << " " << d.tiltY;
}
