// The hero itself: steering by tilt, the mode switch and its removal, the
// appearance, death and the end of play, revive, the dash ghosts.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/Link.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "player/HeroFixture.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "toolkit/HxSpriteX.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"
#include "world/SkillLevel.h"

namespace {

using testsupport::HeroFixture;
using M = ActorMode::Value;

class ActorCoreTest : public HeroFixture {};

// Tilts the hero for a single frame and checks heading, speed, drawn rotation and the distance
// covered.
TEST_F(ActorCoreTest, SteeringFollowsTheClampedTiltSquared)
{
    struct Case {
        double x, y;
        float limit;  // 0.2: slowed by a NanGuaGuai
        float angle, speed;
    };
    // The speeds follow 2000 * (x*x + y*y) after each axis is clamped to the limit: 0.25 gives
    // 125, 0.9 is cut to 0.5 and gives 500, both axes at 0.5 give 1000, and 0.5 under the 0.2
    // limit gives 80.
    const Case cases[] = {
        {0.5, 0.0, 0.5f, 0.f, 500.f},        {0.9, 0.0, 0.5f, 0.f, 500.f},
        {0.0, 0.5, 0.5f, 90.f, 500.f},       {-0.5, -0.5, 0.5f, -135.f, 1000.f},
        {0.25, 0.0, 0.5f, 0.f, 125.f},       {0.0, -0.1, 0.5f, -90.f, 20.f},
        {0.5, 0.0, 0.2f, 0.f, 80.f},         {-1.0, 1.0, 0.2f, 135.f, 160.f},
    };
    Actor* h = normalHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " limit " << c.limit);
        h->setPosition(427.f, 240.f);
        if (c.limit < Actor::kTiltLimit) {
            // The offset is counted from the hero, so this monster lies right on her. The flat
            // step below lets the contact lower the limit before the tilt is measured.
            monsterAt(MonsterKind::NanGuaGuai, 0.f, 0.f);
            tilt(0.0, 0.0);
            step();
        }
        tilt(c.x, c.y);
        h->setPosition(427.f, 240.f);
        step();
        EXPECT_NEAR(h->getMoveAngle(), c.angle, 1e-3f);
        EXPECT_NEAR(h->getSpeeed(), c.speed, 1e-2f);
        // The drawn rotation is the negated heading: moving up at 90 is shown as -90.
        EXPECT_NEAR(h->getRotation(), -c.angle, 1e-3f);
        // One frame's path, split below into x and y by the heading, which is turned from degrees
        // into radians.
        const float d = c.speed * kDt;
        EXPECT_NEAR(h->getPositionX(), 427.f + d * std::cos(c.angle * 0.017453292f), 1e-3f);
        EXPECT_NEAR(h->getPositionY(), 240.f + d * std::sin(c.angle * 0.017453292f), 1e-3f);
        // Flat: she stands and keeps her heading.
        tilt(0.0, 0.0);
        const engine::Vec2 at = h->getPosition();
        step();
        EXPECT_EQ(h->getPosition(), at);
        EXPECT_NEAR(h->getMoveAngle(), c.angle, 1e-3f);
        // The slow-down runs out after 3 s.
        for (int i = 0; i < 181; ++i) step();
        // The cases share one hero, so the limit has to be back before the next row starts.
        EXPECT_FLOAT_EQ(h->getTiltLimit(), Actor::kTiltLimit);
    }
}

TEST_F(ActorCoreTest, SheStaysInsideTheArenaAtEveryCorner)
{
    Actor* h = normalHero();
    struct Case {
        double x, y;
        float wantX, wantY;
    };
    // The arena keeps 60 from the sides and 80 from the top and bottom: 854 - 60 = 794 and 480 -
    // 80 = 400. Each corner is approached from the one before.
    const Case corners[] = {{-1, -1, 60.f, 80.f}, {1, -1, 794.f, 80.f}, {1, 1, 794.f, 400.f}, {-1, 1, 60.f, 400.f}};
    for (const Case& c : corners) {
        tilt(c.x, c.y);
        // Full tilt on both axes gives speed 1000, about 707 along each axis, so two seconds cover
        // more than the 734 between left and right limits.
        step(120);
        EXPECT_FLOAT_EQ(h->getPositionX(), c.wantX);
        EXPECT_FLOAT_EQ(h->getPositionY(), c.wantY);
    }
}

// Enters each mode from the same prepared state and compares body, radius and timer with the
// table, then checks that entering it again is harmless.
TEST_F(ActorCoreTest, EachModeInstallsItsBodyRadiusAndTimer)
{
    // Same means the body from before stays on; Effect means a new node that is neither null nor
    // the earlier one.
    enum Body { Simple, Cannon, Death, Effect, Same };
    struct Case {
        int mode;
        int levelKey, level;
        Body body;
        float radius;  // 0: unchanged
        float timer;   // negative: kept from before
    };
    // Where a level key is given, the timer depends on the level: KuangShenTieQiu runs 5, 8 and 5
    // seconds at levels 1 to 3, and at level 0 leaves the timer alone.
    const Case cases[] = {
        {M::Appear, 0, 0, Simple, 0.f, 4.2f},
        {M::JinZhongZhao, 0, 0, Same, 60.f, -1.f},
        {M::Revived, 0, 0, Simple, 0.f, 6.f},
        {M::Blink, 0, 0, Simple, 0.f, 6.f},
        {M::Practice, 0, 0, Simple, 0.f, -1.f},
        {M::SkillCast, 0, 0, Same, 0.f, 1.5f},
        {M::HanBinZhang, 0, 0, Same, 0.f, 0.1f},
        {M::HeDanJiQiang, 0, 0, Cannon, 50.f, 5.f},
        {M::DaGouBang, 0, 0, Effect, 50.f, 3.f},
        {M::KuangShenTieQiu, SkillLevel::KuangShenTieQiu, 1, Same, 0.f, 5.f},
        {M::KuangShenTieQiu, SkillLevel::KuangShenTieQiu, 2, Same, 0.f, 8.f},
        {M::KuangShenTieQiu, SkillLevel::KuangShenTieQiu, 3, Same, 0.f, 5.f},
        {M::KuangShenTieQiu, SkillLevel::KuangShenTieQiu, 0, Same, 0.f, -1.f},
        {M::CiBaoShouLiJian, SkillLevel::CiBaoShouLiJian, 3, Effect, 50.f, 5.f},
        {M::CiBaoShouLiJian, SkillLevel::CiBaoShouLiJian, 7, Effect, 50.f, 4.f},
        {M::XiXinDaFa, 0, 0, Same, 0.f, 5.f},
        {M::DiYuTanKe, SkillLevel::DiYuTanKe, 1, Effect, 60.f, 3.f},
        {M::DiYuTanKe, SkillLevel::DiYuTanKe, 2, Effect, 60.f, 5.f},
        {M::DiYuTanKe, SkillLevel::DiYuTanKe, 3, Effect, 60.f, -1.f},
        {M::QianKunDaNuoYi, 0, 0, Same, 0.f, 5.f},
        {M::GeLinJiQiang, 0, 0, Effect, 60.f, 5.f},
        {M::KuiHuaDianXue, SkillLevel::KuiHuaDianXue, 1, Effect, 60.f, 3.f},
        {M::KuiHuaDianXue, SkillLevel::KuiHuaDianXue, 3, Effect, 60.f, 5.f},
        {M::NianHuaZhi, 0, 0, Same, 60.f, 1.f},
        {M::DingShenDaFa, SkillLevel::DingShenDaFa, 1, Same, 0.f, 3.f},
        {M::DingShenDaFa, SkillLevel::DingShenDaFa, 2, Same, 0.f, 5.f},
        {M::DingShenDaFa, SkillLevel::DingShenDaFa, 3, Same, 0.f, 3.f},
        {M::XiaoLongFuTi, SkillLevel::XiaoLongFuTi, 2, Effect, 100.f, 5.f},
        {M::XiaoLongFuTi, SkillLevel::XiaoLongFuTi, 3, Effect, 100.f, -1.f},
        {M::QianNiao, 0, 0, Same, 0.f, -1.f},
        {4, 0, 0, Same, 0.f, -1.f},
    };
    Actor* h = normalHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        // The level has to be in place before setMode, which chooses the timer by it. Key 0 marks
        // a row that needs none.
        if (c.levelKey) level(c.levelKey, c.level);
        h->setMode(M::Normal);
        h->setMode(M::SkillCast);  // leaves 1.5 in the timer, the simple body on
        // Back to Normal, so that the row for SkillCast is a real change of mode too; setting the
        // mode already held would do nothing.
        h->setMode(M::Normal);
        engine::Node* before = h->getCurBody();
        h->setMode(c.mode);
        EXPECT_EQ(h->getMode(), c.mode);
        engine::Node* body = h->getCurBody();
        switch (c.body) {
        case Simple: EXPECT_EQ(body, h->getSimpleBody()); break;
        case Cannon: EXPECT_EQ(body, h->getCannonBody()); break;
        case Death: EXPECT_EQ(body, h->getDeathBody()); break;
        case Effect:
            EXPECT_NE(body, nullptr);
            EXPECT_NE(body, before);
            break;
        case Same: EXPECT_EQ(body, before); break;
        }
        // An unchanged radius reads 10 and a kept timer 1.5, the values the hero holds just before
        // the mode is entered.
        EXPECT_FLOAT_EQ(h->getBodyRadius(), c.radius > 0.f ? c.radius : 10.f);
        EXPECT_FLOAT_EQ(h->getModeTimer(), c.timer >= 0.f ? c.timer : 1.5f);
        // The same mode again changes nothing.
        const float timer = h->getModeTimer();
        h->setMode(c.mode);
        h->setMode(c.mode);
        EXPECT_FLOAT_EQ(h->getModeTimer(), timer);
        EXPECT_EQ(h->getCurBody(), body);
        // removeMode does not leave Appear or Practice, so Normal is set outright before the next
        // row.
        h->removeMode();
        h->setMode(M::Normal);
        h->setVisible(true);
    }
}

TEST_F(ActorCoreTest, RemoveModeTidiesByTheModeLeft)
{
    struct Case {
        int from;
        int mode;  // after removeMode
        bool radiusBackTo10;
    };
    // SkillCast returns to Normal without touching the radius; Practice and Appear ignore the
    // removal and keep both mode and radius.
    const Case cases[] = {
        {M::JinZhongZhao, M::Normal, true}, {M::Revived, M::Normal, true}, {M::Blink, M::Normal, true},
        {M::SkillCast, M::Normal, false},   {M::HeDanJiQiang, M::Normal, true}, {M::NianHuaZhi, M::Normal, true},
        {M::QianNiao, M::Normal, true},     {M::Practice, M::Practice, false},  {M::Appear, M::Appear, false},
    };
    Actor* h = normalHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        h->setMode(M::Normal);
        // No mode in the table above installs 33, so this value shows whether the radius was
        // reset.
        h->setBodyRadius(33.f);
        h->setMode(c.from);
        // These three are expected to keep their radius. It is set again after entry, so that what
        // is read below is the work of removeMode and not of setMode.
        if (c.from == M::SkillCast || c.from == M::Practice || c.from == M::Appear) h->setBodyRadius(33.f);
        // Hidden on purpose: if the body is visible afterwards, removeMode has shown it.
        h->getSimpleBody()->setVisible(false);
        h->removeMode();
        EXPECT_EQ(h->getMode(), c.mode);
        EXPECT_FLOAT_EQ(h->getBodyRadius(), c.radiusBackTo10 ? 10.f : 33.f);
        EXPECT_EQ(h->getChildByTag(ChildTag::BellShield), nullptr);
        if (c.mode == M::Normal && c.from != M::SkillCast && c.from != M::JinZhongZhao) {
            EXPECT_TRUE(h->getSimpleBody()->isVisible());
            EXPECT_EQ(h->getChildByTag(ChildTag::FingerSprite), nullptr);
        }
        h->getSimpleBody()->setVisible(true);
    }
}

TEST_F(ActorCoreTest, AppearanceThenBlinkingThenNormal)
{
    startRound();
    Actor* h = hero();
    ASSERT_EQ(h->getMode(), M::Appear);
    HxSpriteX* gun = h->getSimpleBody()->getPicture();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->m_SequenceIndex, 0);
    // She starts at 25, and setMode leaves the radius alone on entering Appear; the 10 at the end
    // belongs to normal play.
    EXPECT_FLOAT_EQ(h->getBodyRadius(), 25.f);
    tilt(0.5, 0.0);
    const engine::Vec2 at = h->getPosition();
    step(250);  // 4.2 s less the first frame and a margin
    EXPECT_EQ(h->getMode(), M::Appear);
    EXPECT_EQ(h->getPosition(), at);  // no steering while she appears
    step(2);
    EXPECT_EQ(h->getMode(), M::Blink);
    EXPECT_EQ(gun->m_SequenceIndex, 1);
    // Blink lasts 6 s, or 360 frames: it still holds after these 355 and is over once 7 more have
    // passed.
    step(355);
    EXPECT_EQ(h->getMode(), M::Blink);
    EXPECT_NE(h->getPosition(), at);
    step(7);
    EXPECT_EQ(h->getMode(), M::Normal);
    EXPECT_TRUE(h->getSimpleBody()->isVisible());
    EXPECT_FLOAT_EQ(h->getBodyRadius(), 10.f);
}

// Follows one death from the touch to the halt and checks that the script calls come once and in
// order.
TEST_F(ActorCoreTest, DeathEndsPlayTwoSecondsLaterWithStatisticsInOrder)
{
    Actor* h = normalHero();
    GameDataCount* count = GameDataCount::getInstance();
    count->setKillMonsterN(7);
    count->setGameTime(12.9f);  // the round's clock goes on; handed over truncated
    count->setGetMoneyN(3);
    count->setKillShiShengN(4);
    count->setKillNanGuaGuaiN(2);
    count->setKillShiTouRenN(1);
    count->setKillZuoGuiN(5);
    game()->setState(MyGameState_Running);
    // Going through this mode leaves 0.1 in the mode timer, and the two seconds after death must
    // not be cut short by it.
    h->setMode(M::HanBinZhang);
    h->setMode(M::Normal);
    monsterAt(MonsterKind::ShiSheng, 5.f, 0.f);
    monsterAt(MonsterKind::TwoHitA, -5.f, 0.f);  // a second killer the same frame: still one death
    step();
    EXPECT_EQ(h->getMode(), M::Dying);
    EXPECT_EQ(h->getCurBody(), h->getDeathBody());
    EXPECT_TRUE(GlobalObj::getInstance()->m_ActorDead);
    // With the frame of the touch this makes 119, one short of two seconds; the 3 further frames
    // below carry play over the end.
    step(118);
    EXPECT_EQ(game()->getState(), MyGameState_Running);
    EXPECT_TRUE(calls().empty());
    step(3);
    EXPECT_EQ(game()->getState(), MyGameState_Halted);
    // The time is taken from the live counter, since the clock ran on after 12.9 was set, and the
    // cast drops its fraction as the hand-over does.
    const std::vector<std::string> want = {
        "fuhuo_UI",           "set_B_killMonster 7",
        "set_B_Time " + std::to_string(static_cast<int>(count->getGameTime())), "set_B_JinBiNum 3",
        "set_B_KillSiShen 4", "set_B_NanGuaGuai 2",    "set_B_Kill_ShiTouRen 1", "set_B_ZuoGui 5",
    };
    EXPECT_EQ(calls(), want);
    // Two monsters touched her in the same frame, yet the death sound is played once.
    EXPECT_EQ(soundsPlayed("zhujiaosewang.mp3"), 1);
    // Once play has ended the dying flag is off and the delay is full again, so the 200 frames
    // below report nothing more.
    EXPECT_FALSE(h->isDying());
    EXPECT_FLOAT_EQ(h->getDeathDelay(), Actor::kDeathDelay);
    step(200);
    EXPECT_EQ(calls().size(), want.size());  // once per death
}

TEST_F(ActorCoreTest, EndOfPlayCreditsTheMissionGroupsAndTheTutorialShowsStatistics)
{
    exec("JiNeng_Num_t = { jinengNum = 4 }; JiNeng_YiGouMai_t = { 3, 4, 5, 9 }");
    struct Case {
        int id;
        int credits;
    };
    // One death can credit a mission twice, as 111 shows, or not at all, as 25 does.
    const Case cases[] = {{163, 1}, {61, 1}, {111, 2}, {77, 1}, {16, 1}, {25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Actor* h = normalHero();
        mission(2, c.id);
        // Step 4 goes with mission 16 only. It sends the end of play to TongJiScene instead of
        // fuhuo_UI, moves the step on to 5 and puts the game mode back from 5 to 1.
        GlobalObj::getInstance()->m_JiaoChengStep = c.id == 16 ? 4 : 0;
        Link::getInstance()->setGameMode(5);
        // Dying is entered directly, without a killer; 122 frames then outlast the two-second
        // delay.
        h->setMode(M::Dying);
        step(122);
        EXPECT_EQ(credits(2), c.credits);
        if (c.id == 16) {
            EXPECT_EQ(hookCalls("fuhuo_UI"), 0);
            EXPECT_EQ(hookCalls("TongJiScene"), 1);
            EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, 5);
            EXPECT_FALSE(GlobalObj::getInstance()->m_InJiaoCheng);
            EXPECT_EQ(Link::getInstance()->getGameMode(), 1);
        } else {
            EXPECT_EQ(hookCalls("fuhuo_UI"), 1);
        }
        // The count lives in the script's table and would otherwise be added to the next case's.
        exec("renwu_t.RenWu_2 = 0");
    }
}

TEST_F(ActorCoreTest, ReviveKillsEveryMonsterAndBlinksHerBackToNormal)
{
    Actor* h = normalHero();
    game()->setState(MyGameState_Running);
    Monster* killer = monsterAt(MonsterKind::ShiSheng, 5.f, 0.f);
    // Stands 300 away from her, to show that reviving kills more than the monsters that touch her.
    Monster* far = monsterAt(MonsterKind::ShiTouRen, 300.f, 0.f);
    step(125);
    ASSERT_EQ(game()->getState(), MyGameState_Halted);
    // This call is the revive. The hero and the monsters change at once, before any frame runs,
    // while the game state returns to Running only in the step further down.
    Link::getInstance()->setState(true);
    EXPECT_FALSE(GlobalObj::getInstance()->m_ActorDead);
    EXPECT_EQ(h->getMode(), M::Revived);
    EXPECT_EQ(h->getCurBody(), h->getSimpleBody());
    EXPECT_FLOAT_EQ(h->getScale(), 1.f);
    EXPECT_EQ(killer->getState(), ObjectState::State_Dead);
    EXPECT_EQ(far->getState(), ObjectState::State_Dead);
    step();
    EXPECT_EQ(game()->getState(), MyGameState_Running);
    // Revived lasts 6 s: one frame has passed, so these make 359 of 360, and the 3 after them
    // cross the end.
    step(358);
    EXPECT_EQ(h->getMode(), M::Revived);
    step(3);
    EXPECT_EQ(h->getMode(), M::Normal);
    EXPECT_TRUE(h->getSimpleBody()->isVisible());
}

// Calls addGhost once and inspects the three pictures it makes.
TEST_F(ActorCoreTest, GhostsLieAtHerPositionFaintestFirst)
{
    Actor* h = normalHero();
    h->setMoveAngle(30.f);
    h->addGhost();
    engine::ObjectArray* ghosts = h->getGhosts();
    ASSERT_EQ(ghosts->count(), 3u);
    const uint8_t want[] = {20, 70, 150};
    for (size_t i = 0; i < 3; ++i) {
        auto* g = static_cast<HxSpriteX*>(ghosts->objectAt(i));
        EXPECT_EQ(g->getOpacity(), want[i]);
        // The ghosts hang on the field and not on the hero, so they do not follow her when she
        // moves on.
        EXPECT_EQ(g->getParent(), field());
        EXPECT_EQ(g->getPosition(), h->getPosition());
        EXPECT_FLOAT_EQ(g->getRotation(), -30.f);
        EXPECT_EQ(g->m_SequenceIndex, 1);
    }
}

}  // namespace
