// Monsters: the move-AIs against hand-computed paths, the states (spawn,
// bite, stun, the hurt blink, which ones can be hit) and the death of
// every kind with its drops, counters, mission credit and kill label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataCount.h"
#include "engine/render/LabelBMFont.h"
#include "enemies/EnemyRound.h"
#include "scene/GameLayer.h"
#include "toolkit/HxSpriteX.h"
#include "world/ActorMode.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"

namespace {

using engine::Vec2;

// Two helpers go on top of the shared round: one puts a monster straight into its walking phase,
// the other runs a death to the frame in which it completes. Speeds in the tests are per second
// and each step is a sixtieth of one, so 25 points a second become 0.4166667 a step.
class MonsterTest : public testsupport::EnemyRound {
protected:
    // A grown monster (scale 1) of the kind in state Run.
    static Monster* grown(int kind, int moveAI, const Vec2& p)
    {
        Monster* m = spawn(kind, moveAI, p);
        // Spawning normally raises the scale from 0 to 1; that phase is skipped here, so the full
        // size has to be set by hand.
        m->setScale(1.f);
        return m;
    }
    // Steps until the world holds coins or the monster is gone; the coins
    // are then where they were dropped (their flight starts next frame).
    void stepUntilDeathEnds(Monster* m)
    {
        // The flag is read before each step, so no frame runs after the one that ends the death
        // and the dropped coins have not moved yet. The limit of 40 lets a monster that never dies
        // fail the caller's checks instead of hanging the test. The monster must still be
        // referenced after it leaves its parent.
        for (int i = 0; i < 40 && !m->getIsDead(); ++i) step();
    }
};

TEST_F(MonsterTest, MoveAIsFollowTheirPaths)
{
    // TwoHitA walks 25 points a second: 0.4166667 a frame.
    struct Case {
        const char* what;
        int ai;
        // Revived stops the chaser where it stands (127 stays 127), while the line walker takes no
        // notice of the hero and still covers its 2.5 points.
        int heroMode;
        Vec2 start;
        float angle;  // the move angle before the first frame
        int frames;
        // Six frames cover 6 * 0.4166667 = 2.5 points, so 127 becomes 129.5. On the diagonal the
        // hero is 300 right and 200 up, and one frame gives 0.4166667 * (0.83205, 0.5547) =
        // (0.346688, 0.231125). The bouncing flight would go from 80.2 to 79.78 but is held at 80,
        // and from 60.2 to 59.78 but is held at 60.
        Vec2 end;
        // A bounce mirrors the angle: at the bottom 270 becomes -270, at the left edge 180 becomes
        // 180 - 180 = 0. The plain flight keeps 270 and passes 80 unhindered.
        float endAngle;
    } cases[] = {
        {"chaser, level", MoveAI::moveToPlayerAI, ActorMode::Normal, {127, 240}, 0, 6, {129.5f, 240}, 0},
        {"chaser, diagonal", MoveAI::moveToPlayerAI, ActorMode::Normal, {127, 40}, 0, 1,
         {127.346688f, 40.231125f}, 33.690068f},
        {"flee, past the margin", MoveAI::getAwayAI, ActorMode::Normal, {427, 81}, 0, 6, {427, 78.5f}, 270},
        {"flee and bounce, bottom", MoveAI::getAwayAI_2, ActorMode::Normal, {427, 80.2f}, 0, 1, {427, 80}, -270},
        {"flee and bounce, left", MoveAI::getAwayAI_2, ActorMode::Normal, {60.2f, 240}, 0, 1, {60, 240}, 0},
        {"line", MoveAI::lineMoveAi, ActorMode::Normal, {200, 200}, 45, 6, {201.767767f, 201.767767f}, 45},
        {"idle", MoveAI::idleAI, ActorMode::Normal, {300, 300}, 10, 6, {300, 300}, 10},
        {"auto", MoveAI::autoMoveAI, ActorMode::Normal, {300, 300}, 10, 6, {300, 300}, 10},
        {"colony", MoveAI::colonyAi, ActorMode::Normal, {300, 300}, 10, 6, {300, 300}, 10},
        {"chaser, hero revived", MoveAI::moveToPlayerAI, ActorMode::Revived, {127, 240}, 0, 6, {127, 240}, 0},
        {"line, hero revived", MoveAI::lineMoveAi, ActorMode::Revived, {127, 240}, 0, 6, {129.5f, 240}, 0},
    };
    for (const Case& c : cases) {
        // Set for each case, since the hero is shared and would otherwise keep the mode of the
        // case before.
        hero()->setMode(c.heroMode);
        Monster* m = grown(MonsterKind::TwoHitA, c.ai, c.start);
        // The line walker follows this angle as given; the chasing and fleeing ones replace it
        // with one worked out from the hero's position.
        m->setMoveAngle(c.angle);
        step(c.frames);
        EXPECT_NEAR(m->getPositionX(), c.end.x, 1e-3) << c.what;
        EXPECT_NEAR(m->getPositionY(), c.end.y, 1e-3) << c.what;
        EXPECT_NEAR(m->getMoveAngle(), c.endAngle, 1e-3) << c.what;
        // Rotation runs opposite to the move angle, so walking at 45 means a rotation of -45. The
        // three standing AIs and the cases with a revived hero are left out of this check.
        if (c.ai != MoveAI::idleAI && c.ai != MoveAI::autoMoveAI && c.ai != MoveAI::colonyAi &&
            c.heroMode != ActorMode::Revived) {
            EXPECT_NEAR(m->getRotation(), -c.endAngle, 1e-3) << c.what;
        }
        // Taken off the field so that the next case does not share it with this walker.
        m->removeFromParent();
    }
}

TEST_F(MonsterTest, AShiShengBitesCloserThan80AndWalksAgainWhenTheHeroGetsAway)
{
    // 22 points a second: from 80.2 away it is inside 80 after one frame.
    Monster* biter = grown(MonsterKind::ShiSheng, MoveAI::moveToPlayerAI, {kHeroX - 80.2f, kHeroY});
    // At 50 points this one is well inside the biting distance from the start, so its unchanged
    // state shows that the kind decides and not the distance alone.
    Monster* other = grown(MonsterKind::TwoHitA, MoveAI::moveToPlayerAI, {kHeroX, kHeroY - 50});
    ASSERT_NE(biter->getPicture(), nullptr);
    // One step of 22 / 60 = 0.3667 takes the distance from 80.2 to 79.83, just under the limit.
    step();
    EXPECT_EQ(biter->getState(), ObjectState::Bite);
    // The picture is checked one frame after the state changed; sequence 1 at 15 frames a second
    // is the bite, sequence 0 the walk.
    step();
    EXPECT_TRUE(biter->isBiting());
    EXPECT_EQ(biter->getPicture()->m_SequenceIndex, 1);
    EXPECT_FLOAT_EQ(biter->getPicture()->getFrameFrequency(), 15.f);
    EXPECT_LT(biter->getPositionX(), kHeroX - 79.f);  // still chasing

    // The distance jumps to about 279, and a single step must bring back both the walking state
    // and its sequence.
    hero()->setPosition(kHeroX + 200, kHeroY);
    step();
    EXPECT_EQ(biter->getState(), ObjectState::Run);
    EXPECT_FALSE(biter->isBiting());
    EXPECT_EQ(biter->getPicture()->m_SequenceIndex, 0);
    EXPECT_EQ(other->getState(), ObjectState::Run);  // only ShiSheng bite
}

TEST_F(MonsterTest, ANewMonsterGrowsInSpinningForTwoSecondsThenRuns)
{
    // Made through the world and not with the helper, because the growing phase itself is under
    // test.
    Monster* m = world()->createMonster(MonsterKind::TwoHitA, MoveAI::idleAI);
    EXPECT_EQ(m->getState(), ObjectState::Spawn);
    EXPECT_FLOAT_EQ(m->getScale(), 0.f);
    // One second in, half of the two-second phase is done: the scale is 0.5 and the spin, at 100
    // degrees a second, stands at 100.
    step(60);
    EXPECT_NEAR(m->getScale(), 0.5f, 1e-4);
    EXPECT_NEAR(m->getRotation(), 100.f, 1e-2);
    step(65);
    EXPECT_EQ(m->getState(), ObjectState::Run);
    // Growing by half a unit a second would give 1.008 after 121 frames, so the exact 1 shows that
    // the scale is settled when the phase ends.
    EXPECT_FLOAT_EQ(m->getScale(), 1.f);
    const float rotation = m->getRotation();
    // the timer passes 2.0 in the 121st frame (120 sixtieths add up to
    // just under 2 in single precision)
    EXPECT_NEAR(rotation, 121 * 100.f / 60.f, 1e-2);
    step(5);
    EXPECT_FLOAT_EQ(m->getRotation(), rotation);  // it keeps the spin it had
}

TEST_F(MonsterTest, TheFirstStunLastsWhatTheSpawnLeftLaterOnesOneFrame)
{
    // The chasing AI matters here: an idle monster would stand still without a stun, and the
    // frozen position would prove nothing.
    Monster* m = world()->createMonster(MonsterKind::TwoHitA, MoveAI::moveToPlayerAI);
    m->setPosition(100, 100);
    step(125);  // grown: the state timer stands at 2.0
    // The stun does not load a time of its own. It uses up what the state timer still holds, here
    // about two seconds or 120 frames.
    m->setState(ObjectState::Stun);
    // Read only now, because the last few of the 125 frames were already spent walking.
    const Vec2 at = m->getPosition();
    // 118 frames fall just short of the 120 or so, and the four after them pass it; the margin
    // leaves room for rounding in the timer.
    step(118);
    EXPECT_EQ(m->getState(), ObjectState::Stun);
    EXPECT_EQ(m->getPosition(), at);  // frozen
    step(4);
    EXPECT_EQ(m->getState(), ObjectState::Run);

    // The first stun has used up the timer, so this one ends in its first frame.
    m->setState(ObjectState::Stun);
    step();
    EXPECT_EQ(m->getState(), ObjectState::Run);
}

// Wounded is among the states that refuse a hit, so a blinking monster cannot be hurt again until
// its blink is over.
TEST_F(MonsterTest, OnlyRunStunAndBiteCanBeHit)
{
    struct Case {
        int state;
        bool hittable;
    } cases[] = {
        {ObjectState::None, false},  {ObjectState::Spawn, false},      {ObjectState::Run, true},
        {ObjectState::Bite, true},   {ObjectState::Stun, true},        {ObjectState::Wounded, false},
        {ObjectState::State_Dead, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectState::isHittable(c.state), c.hittable) << c.state;
}

TEST_F(MonsterTest, AHurtMonsterBlinksForASecondThenCountsTheHit)
{
    Monster* m = grown(MonsterKind::TwoHitA, MoveAI::idleAI, {300, 300});
    ASSERT_EQ(m->m_Hits, 2);
    // From here the blink timer runs down from 1 and visibility flips with each tenth of a second,
    // hidden first. The samples lie in the middle of each tenth: frame 3 is at 0.95 (hidden),
    // frame 9 at 0.85 (visible), frame 57 at 0.05 (visible).
    m->setState(ObjectState::Wounded);
    // frames into the blink -> visible (the timer then at 1 - frames / 60)
    const std::pair<int, bool> blink[] = {{3, false},  {9, true},  {15, false}, {21, true},  {27, false},
                                          {33, true},  {39, false}, {45, true}, {51, false}, {57, true}};
    // The table holds frames counted from the start of the blink; this turns them into the number
    // of steps still to take.
    int done = 0;
    for (const auto& b : blink) {
        step(b.first - done);
        done = b.first;
        EXPECT_EQ(m->isVisible(), b.second) << b.first;
        EXPECT_EQ(m->getState(), ObjectState::Wounded);
        // The hit is not taken off when the blink starts, so the count stays at 2 throughout.
        EXPECT_EQ(m->m_Hits, 2);
    }
    // Four more steps reach frame 61, one past the full second, where the hit is counted and the
    // walk goes on.
    step(61 - done);
    EXPECT_EQ(m->getState(), ObjectState::Run);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->m_Hits, 1);
    // Loaded again at the end, so that the next wound blinks for a full second too.
    EXPECT_FLOAT_EQ(m->getBlinkTimer(), 1.f);
}

TEST_F(MonsterTest, EachKindDiesWithItsPictureDropsCountersAndMissionCredit)
{
    struct Case {
        int kind;
        int deathSequence;  // -1: no death picture
        int mission;        // put in slots 1 and 3
        // Mission 145 is credited for a ShiSheng only while the hero is slowed, which its two rows
        // show with everything else equal.
        bool slowed;
        // Mission 155 is credited for a NanGuaGuai at game time 0 and refused at 3.
        float gameTime;
        bool credited;
        // Coin kinds in the order they are dropped. One pass gives 2, 2, 1, 3, and a ZuoGui makes
        // three passes, hence twelve coins.
        std::vector<int> coins;
        // Null for the two TwoHit kinds, for which just the total number of kills is checked.
        int (GameDataCount::*counter)();
    } cases[] = {
        {MonsterKind::ShiSheng, 1, 65, false, 0, true, {1}, &GameDataCount::getKillShiShengN},
        {MonsterKind::ShiSheng, 1, 145, true, 0, true, {1}, &GameDataCount::getKillShiShengN},
        {MonsterKind::ShiSheng, 1, 145, false, 0, false, {1}, &GameDataCount::getKillShiShengN},
        {MonsterKind::NanGuaGuai, 2, 72, false, 0, true, {}, &GameDataCount::getKillNanGuaGuaiN},
        {MonsterKind::NanGuaGuai, 2, 155, false, 0, true, {}, &GameDataCount::getKillNanGuaGuaiN},
        {MonsterKind::NanGuaGuai, 2, 155, false, 3, false, {}, &GameDataCount::getKillNanGuaGuaiN},
        {MonsterKind::ZuoGui, -1, 118, false, 0, true, {2, 2, 1, 3, 2, 2, 1, 3, 2, 2, 1, 3},
         &GameDataCount::getKillZuoGuiN},
        {MonsterKind::TwoHitA, 3, 84, false, 0, true, {2, 2, 1, 3}, nullptr},
        {MonsterKind::TwoHitB, 3, 156, false, 0, true, {2, 2, 1, 3}, nullptr},
        {MonsterKind::ShiTouRen, 4, 146, false, 0, true, {2, 2, 1, 3}, &GameDataCount::getKillShiTouRenN},
        {MonsterKind::ShiTouRen, 4, 84, false, 0, false, {2, 2, 1, 3}, &GameDataCount::getKillShiTouRenN},
    };
    GameDataCount* count = GameDataCount::getInstance();
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " mission " + std::to_string(c.mission);
        // The counters are a shared singleton and the coins stay in the world's list, so both are
        // emptied or the case before would show up in this one's sums.
        count->clean();
        world()->getMoneys()->removeAllObjects();
        const std::string id = std::to_string(c.mission);
        // The mission goes into slots 1 and 3 and an unrelated one, 1000, into slot 2, so that a
        // credit given to the wrong slot is noticed.
        script("renwu_t.RenWu_1 = " + id + "; renwu_t.RenWu_2 = 1000; renwu_t.RenWu_3 = " + id +
               "; RenWuData_t[" + id + "] = { renwu_Type = 1, num_3 = 0 }; RenWuData_t[1000] = { renwu_Type = 1 }");
        clearHookCalls();
        hero()->m_TiltLimit = c.slowed ? 0.2f : 0.5f;

        Monster* m = grown(c.kind, MoveAI::idleAI, {300, 200});
        // A ShiTouRen counts as a boss from the moment it is made, and the count must be back at 0
        // after its death.
        EXPECT_EQ(count->getBossNumber(), c.kind == MonsterKind::ShiTouRen ? 1 : 0) << what;
        m->setState(ObjectState::State_Dead);
        // Ten frames into the death the monster has shrunk to half size, while coins, kills and
        // credit are still to come.
        step(10);
        // Set before the kill is counted, so the mission condition is judged with this time.
        count->setGameTime(c.gameTime);
        EXPECT_EQ(m->getSpx(), nullptr) << what;
        if (c.deathSequence < 0) {
            EXPECT_EQ(m->getPicture(), nullptr) << what;
        } else {
            ASSERT_NE(m->getPicture(), nullptr) << what;
            EXPECT_EQ(m->getPicture()->m_SequenceIndex, c.deathSequence) << what;
            EXPECT_EQ(m->getPicture()->getParent(), m) << what;
        }
        EXPECT_NEAR(m->getScale(), 0.5f, 1e-4) << what;
        EXPECT_EQ(coinCount(), 0u) << what;
        EXPECT_EQ(count->getKillMonsterN(), 0) << what;

        stepUntilDeathEnds(m);
        EXPECT_TRUE(m->getIsDead()) << what;
        EXPECT_EQ(m->getParent(), nullptr) << what;
        std::vector<int> kinds;
        for (engine::Ref* coin : *world()->getMoneys()) kinds.push_back(static_cast<Money*>(coin)->m_Kind);
        EXPECT_EQ(kinds, c.coins) << what;
        if (c.kind == MonsterKind::ZuoGui) {
            // passes 0, 3 and 6 at (x -/+ (40 + i), y -/+ 40)
            const Vec2 first = listed<Money>(world()->getMoneys(), 0)->getPosition();
            // Coin 11 is the last one of pass 6: 300 + 40 + 6 = 346 and 200 - 40 = 160. Coin 0 of
            // pass 0 lies at 300 - 40 = 260.
            const Vec2 last = listed<Money>(world()->getMoneys(), 11)->getPosition();
            EXPECT_EQ(first, Vec2(260, 160)) << what;
            EXPECT_EQ(last, Vec2(346, 160)) << what;
        } else if (!c.coins.empty()) {
            EXPECT_EQ(listed<Money>(world()->getMoneys(), 0)->getPosition(), Vec2(300, 200)) << what;
        }
        if (c.counter) {
            EXPECT_EQ((count->*c.counter)(), 1) << what;
        }
        EXPECT_EQ(count->getBossNumber(), 0) << what;
        EXPECT_EQ(count->getKillMonsterN(), 1) << what;
        ASSERT_NE(field()->m_KillLabel, nullptr);
        EXPECT_EQ(field()->m_KillLabel->getString(), "1") << what;
        // once per slot holding the mission; never the other mission
        EXPECT_EQ(hookCalls("renwu_1_jin_du 1"), c.credited ? 2 : 0) << what;
        EXPECT_EQ(hookCalls("renwu_2_jin_du 1"), 0) << what;

        step(30);  // the death came once
        EXPECT_EQ(count->getKillMonsterN(), 1) << what;
    }
}

TEST_F(MonsterTest, AZuoGuiThatLivesOutItsTimeTurnsIntoATwoHitWalker)
{
    Monster* ghost = grown(MonsterKind::ZuoGui, MoveAI::idleAI, {300, 200});
    EXPECT_FLOAT_EQ(ghost->getLiveTime(), 10.f);
    // 0.05 seconds are three frames, so the steps below use up the whole life.
    ghost->setLiveTime(0.05f);
    step(3);
    EXPECT_EQ(ghost->getState(), ObjectState::State_Dead);
    stepUntilDeathEnds(ghost);
    // The ghost is still listed at index 0 in the frame its death ends, so the walker that
    // replaces it is at index 1.
    ASSERT_EQ(monsterCount(), 2u);
    Monster* next = monster(1);
    EXPECT_EQ(next->m_Kind, MonsterKind::TwoHitB);
    EXPECT_EQ(next->getMoveAI(), MoveAI::moveToPlayerAI);
    EXPECT_EQ(next->getPosition(), Vec2(300, 200));
    // Running out of time drops nothing, unlike a ZuoGui that is killed with life left, yet both
    // kill counters go up.
    EXPECT_EQ(coinCount(), 0u);
    EXPECT_EQ(GameDataCount::getInstance()->getKillZuoGuiN(), 1);
    EXPECT_EQ(GameDataCount::getInstance()->getKillMonsterN(), 1);
}

TEST_F(MonsterTest, AMonsterOfAnUnknownKindLeavesWithoutDyingProperly)
{
    Monster* m = grown(MonsterKind::TwoHitA, MoveAI::idleAI, {300, 200});
    // Changed after creation, so the monster is built as a known kind and only its death meets the
    // unknown one.
    m->m_Kind = 9;
    m->setState(ObjectState::State_Dead);
    step();
    EXPECT_TRUE(m->getIsDead());
    EXPECT_EQ(m->getParent(), nullptr);
    // Extra frames, so that a late drop or count would still be caught.
    step(30);
    EXPECT_EQ(coinCount(), 0u);
    EXPECT_EQ(GameDataCount::getInstance()->getKillMonsterN(), 0);
}

TEST_F(MonsterTest, AStraightWalkerTenPointsPastTheWindowVanishesUncounted)
{
    // ShiSheng walks 0.3666667 a frame.
    struct Case {
        // One step adds 0.3667: W + 9.8 becomes W + 10.17, past the limit of 10, while W + 9.5
        // becomes W + 9.87 and stays.
        Vec2 start;
        float angle;
        bool gone;
    } cases[] = {
        {{W + 9.8f, 240}, 0, true},    {{-9.8f, 240}, 180, true}, {{427, H + 9.8f}, 90, true},
        {{427, -9.8f}, 270, true},     {{W + 9.5f, 240}, 0, false},
    };
    for (const Case& c : cases) {
        Monster* m = grown(MonsterKind::ShiSheng, MoveAI::lineMoveAi, c.start);
        m->setMoveAngle(c.angle);
        step();
        EXPECT_EQ(m->getIsDead(), c.gone) << c.start.x << "," << c.start.y;
        // Leaving skips the shrinking death: state, flag and removal all come in the same single
        // step.
        EXPECT_EQ(m->getState(), c.gone ? ObjectState::State_Dead : ObjectState::Run);
        EXPECT_EQ(m->getParent() == nullptr, c.gone);
        if (!c.gone) m->removeFromParent();
    }
    step(30);
    EXPECT_EQ(coinCount(), 0u);
    EXPECT_EQ(GameDataCount::getInstance()->getKillMonsterN(), 0);
    EXPECT_EQ(GameDataCount::getInstance()->getKillShiShengN(), 0);
}

}  // namespace

namespace {

TEST_F(MonsterTest, AMonsterWithoutAPictureStillWalksAndDies)
{
    Monster* m = Monster::create(nullptr);
    m->retain();  // not listed: the test holds it past its removal
    // Kind, hits and speed are filled in by hand, because this monster is not made through the
    // world.
    m->m_Kind = MonsterKind::TwoHitA;
    m->m_Hits = 2;
    m->setSpeeed(25.f);
    m->setPosition(127, 240);
    field()->addChild(m, 2);
    m->setState(ObjectState::Run);
    step(6);
    // 25 points a second for six frames are 2.5 points, the same as for a monster with a picture.
    EXPECT_NEAR(m->getPositionX(), 129.5f, 1e-3);
    m->setState(ObjectState::State_Dead);
    stepUntilDeathEnds(m);
    EXPECT_TRUE(m->getIsDead());
    EXPECT_EQ(coinCount(), 4u);
    EXPECT_EQ(GameDataCount::getInstance()->getKillMonsterN(), 1);
    m->release();
}

}  // namespace
