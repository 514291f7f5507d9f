// The hero's mode frames: the default gun, which power-up modes hit, end
// and steer how, the shield, the vortex, the coin magnet, the acupoints,
// the freeze, the volleys and the practice steps.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "player/HeroFixture.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"

namespace {

using testsupport::HeroFixture;
using M = ActorMode::Value;

// Drives the hero's mode logic by hand: frames calls checkMode alone, while the fixture's step is
// used where actions or the whole field have to run.
class ActorModesTest : public HeroFixture {
protected:
    // Frames of checkMode alone, so shots made this frame can be counted
    // before their own frame.
    void frames(Actor* h, int n)
    {
        for (int i = 0; i < n; ++i) h->checkMode(kDt);
    }
};

// Counts frames up to the first bubble at each gun level, then checks that the count survives a
// change of mode.
TEST_F(ActorModesTest, TheGunFiresEveryThirtiethOrTwentiethFrameByLevel)
{
    struct Case {
        int level;
        int firstShotFrame;  // 0: never
    };
    // Levels 3 and 0 fire no bubble; 60 frames without one, twice the longest interval, serve as
    // proof.
    const Case cases[] = {{1, 30}, {2, 20}, {3, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        level(SkillLevel::DefaultGun, c.level);
        Actor* h = normalHero();
        h->setMoveAngle(40.f);
        const int last = c.firstShotFrame ? c.firstShotFrame : 60;
        // Sounds add up over the cases, so only the difference is compared.
        const int sounds = soundsPlayed("xiaomibuqiang.mp3");
        // Stops one frame short, so that a shot fired too early would show up in the empty list
        // below.
        frames(h, last - 1);
        EXPECT_TRUE(shotsOfType(ShotType::PaoPaoQiang).empty());
        frames(h, 1);
        std::vector<Shot*> bubbles = shotsOfType(ShotType::PaoPaoQiang);
        ASSERT_EQ(bubbles.size(), c.firstShotFrame ? 1u : 0u);
        // The rest needs a bubble to look at, and the second round needs a firing interval.
        if (bubbles.empty()) continue;
        EXPECT_EQ(bubbles[0]->getJiNeng_ID(), 4);
        EXPECT_FLOAT_EQ(bubbles[0]->getMoveAngle(), 40.f);
        EXPECT_EQ(h->getFireCounter(), 0);
        EXPECT_EQ(soundsPlayed("xiaomibuqiang.mp3"), sounds + 1);
        // The count goes on across gun-firing modes.
        frames(h, c.firstShotFrame - 1);
        // The mode changes one frame before the next shot is due. At level 1 that is 29 frames in
        // Normal and 1 in Blink; a count restarted by the change would not fire here.
        h->setMode(M::Blink);
        frames(h, 1);
        EXPECT_EQ(shotsOfType(ShotType::PaoPaoQiang).size(), 2u);
    }
}

TEST_F(ActorModesTest, TheGunFiresFromTheMuzzleOrFromHerBeforeOneShowed)
{
    // No muzzle frame shown yet (never, when the package lacks the gun
    // animation): the bubble leaves from her, not from the field's corner.
    level(SkillLevel::DefaultGun, 2);
    Actor* h = normalHero();
    h->setPosition(300, 200);
    ASSERT_NE(h->getSimpleBody(), nullptr);
    // Without this precondition the first bubble might come from a muzzle, and the fallback would
    // go untested.
    ASSERT_FALSE(h->getSimpleBody()->hasFirePoint());
    frames(h, 20);
    std::vector<Shot*> bubbles = shotsOfType(ShotType::PaoPaoQiang);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->getPosition(), engine::Vec2(300, 200));

    // The point is given in the field's coordinates: the next bubble appears exactly there, though
    // she still stands at (300, 200).
    h->getSimpleBody()->setFirePoint(engine::Vec2(340, 230));
    frames(h, 20);
    bubbles = shotsOfType(ShotType::PaoPaoQiang);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[1]->getPosition(), engine::Vec2(340, 230));
}

// Puts each mode through the same scene: two monsters touching her, a third still spawning, and a
// tilt to the right.
TEST_F(ActorModesTest, PowerUpModesHitEndAndSteerEachTheirWay)
{
    struct Case {
        int mode;
        bool hits;         // a touching one-hit monster dies, a two-hit one is hurt
        float endsAt;      // the timer value at which the mode ends
        int endMode;
        bool moves;        // a tilt moves her (else she only turns, or stands)
    };
    // DaGouBang and KuangShenTieQiu end with half a second left on the timer. HeDanJiQiang is the
    // one row that goes on to Blink and does not let her move.
    const Case cases[] = {
        {M::HanBinZhang, true, 0.f, M::Normal, true},     {M::HeDanJiQiang, true, 0.f, M::Blink, false},
        {M::DaGouBang, true, 0.5f, M::Normal, true},      {M::KuangShenTieQiu, true, 0.5f, M::Normal, true},
        {M::CiBaoShouLiJian, false, 0.f, M::Normal, true}, {M::XiXinDaFa, false, 0.f, M::Normal, true},
        {M::DiYuTanKe, true, 0.f, M::Normal, true},       {M::QianKunDaNuoYi, false, 0.f, M::Normal, true},
        {M::GeLinJiQiang, true, 0.f, M::Normal, true},    {M::KuiHuaDianXue, true, 0.f, M::Normal, true},
        {M::NianHuaZhi, true, 0.f, M::Normal, true},      {M::DingShenDaFa, true, 0.f, M::Normal, true},
        {M::XiaoLongFuTi, true, 0.f, M::Normal, true},
    };
    level(SkillLevel::CiBaoShouLiJian, 1);  // hits only at level 3
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Actor* h = normalHero();
        h->setMode(c.mode);
        Monster* one = monsterAt(MonsterKind::ShiSheng, 5.f, 0.f);
        Monster* two = monsterAt(MonsterKind::TwoHitA, -5.f, 0.f);
        Monster* spawning = monsterAt(MonsterKind::ShiSheng, 0.f, 5.f);
        // It touches her like the others, but a monster that is still spawning must come to no
        // harm.
        spawning->setState(ObjectState::Spawn);
        tilt(0.5, 0.0);
        const engine::Vec2 at = h->getPosition();
        frames(h, 1);
        EXPECT_EQ(h->getMode(), c.mode);
        EXPECT_EQ(one->getState(), c.hits ? ObjectState::State_Dead : ObjectState::Run);
        EXPECT_EQ(two->getState(), c.hits ? ObjectState::Wounded : ObjectState::Run);
        EXPECT_EQ(spawning->getState(), ObjectState::Spawn);
        // Killers once she is back in Normal.
        for (Monster* m : {one, two}) m->setPosition(0.f, 0.f);
        // The heading follows the tilt even in the mode that keeps her in place.
        EXPECT_FLOAT_EQ(h->getMoveAngle(), 0.f);
        EXPECT_EQ(h->getPositionX() > at.x, c.moves);
        // Run the timer down to just above its end, then over it.
        tilt(0.0, 0.0);
        while (h->getModeTimer() - kDt > c.endsAt + 1e-4f) frames(h, 1);
        // The loop above stops when one more frame would bring the timer to its end, with 1e-4
        // allowed for rounding, so the mode must still hold here.
        EXPECT_EQ(h->getMode(), c.mode);
        // Two frames, because the first may stop a hair above the end.
        frames(h, 2);
        EXPECT_EQ(h->getMode(), c.endMode);
    }
}

TEST_F(ActorModesTest, NoPowerUpModeLetsAMonsterKillHer)
{
    Actor* h = normalHero();
    for (int mode : {M::JinZhongZhao, M::Blink, M::Revived, M::SkillCast, M::HeDanJiQiang, M::XiXinDaFa, M::QianNiao}) {
        // Takes off what the last mode left, such as the shield; Normal is then set so that the
        // next mode is a real change.
        h->removeMode();
        h->setMode(M::Normal);
        h->setMode(mode);
        monsterAt(MonsterKind::ShiTouRen, 0.f, 0.f);
        // One frame is enough: in Normal a touching monster kills her on the very next check, as
        // the practice test at the end shows.
        frames(h, 1);
        EXPECT_NE(h->getMode(), M::Dying) << mode;
    }
}

// Shows that a living ZuoGui at the head of the monster list keeps the shield whole, and that it
// breaks once that monster is dead.
TEST_F(ActorModesTest, TheBellShieldBreaksOnceItsCooldownIsOver)
{
    Actor* h = normalHero();
    h->setMode(M::JinZhongZhao);
    Monster* ghost = monsterAt(MonsterKind::ZuoGui, 400.f, 0.f);  // first in the list: holds the shield
    monsterAt(MonsterKind::ShiSheng, 10.f, 0.f);
    // The cooldown runs out during these frames and a ShiSheng is touching her, yet the shield
    // stays on.
    frames(h, 181);
    EXPECT_EQ(h->getMode(), M::JinZhongZhao);
    EXPECT_NE(h->getChildByTag(ChildTag::BellShield), nullptr);
    // With the state and the hit points both changed, the next scan passes the ZuoGui and reaches
    // the ShiSheng, whose touch breaks the shield.
    ghost->setState(ObjectState::State_Dead);
    ghost->getHitPoints()->setValue(0.f);  // no longer alive: the scan passes it
    frames(h, 1);
    EXPECT_EQ(h->getMode(), M::Blink);
    EXPECT_EQ(h->getChildByTag(ChildTag::BellShield), nullptr);
    // Breaking the shield loads the cooldown afresh.
    EXPECT_FLOAT_EQ(h->getShieldCooldown(), Actor::kShieldCooldown);
    std::vector<Shot*> bursts = shotsOfType(ShotType::JinZhongZhao);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getJiNeng_ID(), 18);
    EXPECT_EQ(bursts[0]->getPosition(), h->getPosition());
}

TEST_F(ActorModesTest, TheVortexDragsMonstersAndCoinsAndTheMagnetCoins)
{
    Actor* h = normalHero();
    // With this mission active the coin taken by the vortex counts as one credit.
    mission(1, 64);
    level(SkillLevel::XiXinDaFa, 2);
    // Props are given here as multiples of 3: 3 * 17 starts XiXinDaFa, as 3 * 16 starts QianNiao
    // further down.
    h->eatProp(3 * 17);
    ASSERT_EQ(h->getMode(), M::XiXinDaFa);
    Shot* vortex = static_cast<Shot*>(field()->getChildByTag(ChildTag::Vortex));
    ASSERT_NE(vortex, nullptr);
    // Moved 200 away from her, so that a pull towards the vortex cannot be mistaken for one
    // towards the hero.
    vortex->setPosition(h->getPositionX() + 200.f, h->getPositionY());
    Monster* far = monsterAt(MonsterKind::ShiSheng, 200.f, 100.f);
    Money* close = coinAt(215.f, 0.f);
    frames(h, 1);
    // The monster stands straight above the vortex by 100 and is drawn down at 50 per second.
    EXPECT_NEAR(far->getPositionY(), h->getPositionY() + 100.f - 50.f * kDt, 1e-3f);
    // The coin lay 15 from the vortex but 215 from her, so it was the vortex that took it.
    EXPECT_TRUE(close->m_Collected);
    EXPECT_EQ(credits(1), 1);

    h->removeMode();
    // The vortex mode is left first; now the coin is drawn to the hero herself, at 100 per second.
    h->setMode(M::QianKunDaNuoYi);
    Money* coin = coinAt(0.f, 300.f);
    frames(h, 1);
    EXPECT_NEAR(coin->getPositionY(), h->getPositionY() + 300.f - 100.f * kDt, 1e-3f);
}

TEST_F(ActorModesTest, AcupointsMarkAndScareMonstersUntilTheModeEnds)
{
    Actor* h = normalHero();
    level(SkillLevel::KuiHuaDianXue, 1);
    Monster* walker = monsterAt(MonsterKind::ShiSheng, 300.f, 0.f);
    walker->setMoveAI(MoveAI::moveToPlayerAI);
    Monster* idle = monsterAt(MonsterKind::ShiSheng, -300.f, 0.f);
    h->setMode(M::KuiHuaDianXue);
    const float rotation = h->getRotation();
    tilt(0.0, 0.5);
    frames(h, 1);
    EXPECT_FLOAT_EQ(h->getRotation(), rotation);  // the flower body spins by itself
    // A monster that was chasing her turns to flight, while one that stood idle stays idle.
    EXPECT_EQ(walker->getMoveAI(), MoveAI::getAwayAI);
    EXPECT_EQ(idle->getMoveAI(), MoveAI::idleAI);
    EXPECT_NE(walker->getChildByTag(ChildTag::AcupointMarker), nullptr);
    // At level 1 the mode lasts 3 s, 180 frames, so these run past its end.
    frames(h, 200);
    EXPECT_EQ(h->getMode(), M::Normal);
    EXPECT_EQ(walker->getChildByTag(ChildTag::AcupointMarker), nullptr);
    // The marker goes with the mode, but the fright stays: nothing gives the walker its old way of
    // moving back.
    EXPECT_EQ(walker->getMoveAI(), MoveAI::getAwayAI);
}

// Freezes two monsters and follows their markers until they burst.
TEST_F(ActorModesTest, DingShenDaFaFreezesAndItsMarkersBurstInOrder)
{
    Actor* h = normalHero();
    level(SkillLevel::DingShenDaFa, 3);
    Monster* a = monsterAt(MonsterKind::ShiSheng, 300.f, 0.f);
    Monster* b = monsterAt(MonsterKind::ShiSheng, -300.f, 100.f);
    h->setMode(M::DingShenDaFa);
    frames(h, 1);
    EXPECT_EQ(a->getState(), ObjectState::Stun);
    EXPECT_EQ(b->getState(), ObjectState::Stun);
    // The markers are children of the field and not of the monsters, so they are counted there by
    // tag.
    int markers = 0;
    for (engine::Node* child : field()->getChildren())
        if (child->getTag() == ChildTag::FreezeMarker) ++markers;
    EXPECT_EQ(markers, 2);
    // Only the actions run from here: the bursts stay as they were made.
    field()->setIsPauseUpdate(true);
    // step is needed here because the markers run on actions, which checkMode alone does not
    // advance.
    step(190);  // the markers' 3 s
    EXPECT_EQ(field()->getChildByTag(ChildTag::FreezeMarker), nullptr);
    std::vector<Shot*> bursts = shotsOfType(ShotType::DingShenDaFaZhaDanBaoZha);
    ASSERT_EQ(bursts.size(), 2u);
    // The bursts come in the order in which the monsters were added.
    EXPECT_EQ(bursts[0]->getPosition(), a->getPosition());
    EXPECT_EQ(bursts[1]->getPosition(), b->getPosition());
}

TEST_F(ActorModesTest, DaGouBangFiresFiveVolleysAndTheDelayedBlowComes)
{
    Actor* h = normalHero();
    level(SkillLevel::DaGouBang, 2);
    // Each volley sends one staff 15 degrees to either side of this heading, hence 75 and 105
    // below.
    h->setMoveAngle(90.f);
    h->eatProp(3 * 3);
    int volleys = 0;
    size_t seen = 0;
    for (int i = 0; i < 200; ++i) {
        step();
        std::vector<Shot*> staffs = shotsOfType(ShotType::DaGouBang);
        // A longer list than in the last frame means a new volley, whose shots stand at the end
        // from index seen on.
        if (staffs.size() > seen) {
            ++volleys;
            // An ASSERT, because the lines below index both new shots.
            ASSERT_EQ(staffs.size() - seen, 2u);
            EXPECT_FLOAT_EQ(staffs[seen]->getMoveAngle(), 75.f);
            EXPECT_FLOAT_EQ(staffs[seen + 1]->getMoveAngle(), 105.f);
            EXPECT_LE(staffs[seen]->getLifeTime(), 5.f);
        }
        // Updated in each frame, so that the count also follows the list down when shots go away.
        seen = staffs.size();
    }
    EXPECT_EQ(volleys, 5);

    level(SkillLevel::CiBaoShouLiJian, 3);
    h->eatProp(3 * 12);
    field()->setIsPauseUpdate(true);  // the blow is kept as it was made
    // The blow comes about three seconds after the prop: there is none after 179 frames and
    // exactly one by 182.
    step(179);
    EXPECT_TRUE(shotsOfType(ShotType::CiBaoShouLiJian).empty());
    step(3);
    EXPECT_EQ(shotsOfType(ShotType::CiBaoShouLiJian).size(), 1u);
}

// Covers two modes in which a tilt does not move her: one that waits for a flag and one that lets
// her turn.
TEST_F(ActorModesTest, QianNiaoWaitsForItsShotAndCannonTurnsOnTheSpot)
{
    Actor* h = normalHero();
    h->eatProp(3 * 16);
    EXPECT_EQ(h->getMode(), M::QianNiao);
    // Eating the prop leaves the flag down. The mode then has no end of its own: 100 frames pass
    // without one, and raising the flag ends it in the next frame.
    EXPECT_FALSE(GlobalObj::getInstance()->m_QianNiaoReady);
    tilt(0.5, 0.5);
    const engine::Vec2 at = h->getPosition();
    frames(h, 100);
    EXPECT_EQ(h->getMode(), M::QianNiao);
    EXPECT_EQ(h->getPosition(), at);
    GlobalObj::getInstance()->m_QianNiaoReady = true;
    frames(h, 1);
    EXPECT_EQ(h->getMode(), M::Normal);

    h->setMode(M::HeDanJiQiang);
    const engine::Vec2 still = h->getPosition();
    frames(h, 10);
    EXPECT_EQ(h->getPosition(), still);
    // The tilt of (0.5, 0.5) set above is still in force, so she turns to 45 without leaving her
    // place.
    EXPECT_FLOAT_EQ(h->getMoveAngle(), 45.f);
    EXPECT_FLOAT_EQ(h->getRotation(), -45.f);
}

TEST_F(ActorModesTest, PracticeStepThreeStartsNormalPlay)
{
    Actor* h = normalHero();
    h->setMode(M::Practice);
    h->setPosition(100.f, 100.f);
    h->JiaoCheng3();
    // Stands for the props already counted. The next check closes the step, which puts her in the
    // middle of the field and the count back to 0.
    s_PracticePropCount = 5;
    frames(h, 1);
    EXPECT_EQ(h->getMode(), M::Normal);
    EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, 4);
    EXPECT_EQ(game()->getMode(), MyGameMode_Normal);
    EXPECT_EQ(h->getPosition(), engine::Vec2(427.f, 240.f));
    // Heading and drawn rotation keep their opposite signs even at the half turn.
    EXPECT_FLOAT_EQ(h->getRotation(), 180.f);
    EXPECT_FLOAT_EQ(h->getMoveAngle(), -180.f);
    EXPECT_EQ(s_PracticePropCount, 0);
    // The hints have no tag to ask for here; they are recognised by their z-order of 2000.
    int hints = 0;
    for (engine::Node* child : field()->getChildren())
        if (child->getZOrder() == 2000) ++hints;
    EXPECT_EQ(hints, 3);
    // From now on a monster kills her.
    monsterAt(MonsterKind::ShiSheng, 0.f, 0.f);
    frames(h, 1);
    EXPECT_EQ(h->getMode(), M::Dying);
}

}  // namespace
