// Shot motion: every move kind over a few frames against hand-computed
// positions, each kind's end, the bird dash and the homing flower.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "attacks/ShotFixture.h"
#include "enemies/Monster.h"
#include "engine/base/ObjectArray.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"

namespace {

// Runs single shots frame by frame in a real round and compares position, angle, scale and
// visibility with values worked out beforehand. A builder number picks the shot, the test then
// overrides angle, life or skill, and tick moves it on by whole frames of kDt. Several shots also
// change the hero, hiding her while they run and showing her again at their end, so the tests
// check her as well. Life values are chosen relative to the 2 s mark, where a ring or bounce
// starts its ending instead of dying at once.
class ShotMoveTest : public testsupport::ShotFixture {};

TEST_F(ShotMoveTest, EachMoveKindMovesAsItsRowSays)
{
    // Angles are set after the builder (which may draw or copy one); the
    // hero stands at (427, 240) with move angle 50.
    struct Case {
        const char* what;
        int type;
        int kind;  // overrides the builder's move kind when >= 0
        float x, y, angle;
        int frames;
        float wantX, wantY, wantAngle;
    } cases[] = {
        {"straight 700 at 30 deg", 4, -1, 100, 240, 30, 3, 130.31089f, 257.5f, 30},
        {"bounce off the right wall", 21, -1, 780, 240, 0, 2, 777.33333f, 240, 180},
        {"bounce in a corner reflects for the top only", 21, -1, 790, 395, 45, 1, 794, 400, -45},
        {"ring stands", 10, -1, 300, 300, 20, 3, 300, 300, 20},
        {"follower sits on the hero", 35, -1, 100, 100, 0, 2, 427, 240, 0},
        {"rider sits on the hero, facing back", 31, -1, 100, 100, 0, 1, 427, 240, -50},
        {"rabbit runs at the hero", 34, -1, 127, -160, 0, 3, 130, -156, 53.130102f},
        {"flower homes on monster 0", 9, -1, 100, 240, 0, 3, 105, 240, 0},
        {"kind 6 stands", 4, 6, 100, 100, 0, 3, 100, 100, 0},
    };
    actor->setMoveAngle(50.f);
    // This is monster 0 for the flower row. It stands to the right of the flower at the same
    // height, so the homing angle stays 0.
    monster(4, 400, 240);
    for (const Case& c : cases) {
        Shot* s = shot(c.type, c.x, c.y);
        if (c.kind >= 0) s->setType(c.kind);
        s->setMoveAngle(c.angle);
        // Ten seconds keeps each row far from the endings, some of which start at 2 s left.
        s->setLifeTime(10.f);
        // One frame is 1/60 s, so the straight shot covers 700 * 3 / 60 = 35 units, which at 30
        // degrees is 30.31 across and 17.5 up. The bounce from x = 780 would pass the wall at 794
        // in its first 16.67 unit step, so it is put at 794 and turned to 180, and the second step
        // takes it back to 777.33.
        tick(s, c.frames);
        EXPECT_NEAR(s->getPositionX(), c.wantX, 1e-3) << c.what;
        EXPECT_NEAR(s->getPositionY(), c.wantY, 1e-3) << c.what;
        EXPECT_NEAR(s->getMoveAngle(), c.wantAngle, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(s->getRotation(), s->getMoveAngle()) << c.what;
        EXPECT_FALSE(s->getIsDead()) << c.what;
        s->removeFromParent();
    }
    EXPECT_FALSE(actor->isVisible());  // the rider hid her
}

TEST_F(ShotMoveTest, EachMoveKindEndsAsItsRowSays)
{
    // Lives are given in half frames so that rounding can't decide a row: 2.5 frames of life leave
    // half a frame after two ticks and are overrun by half a frame after three.
    const float dt = kDt;
    struct Case {
        const char* what;
        int type;
        float life;
        int frames;
        bool dead;
        bool ending;
    } cases[] = {
        {"straight dies when its life is out", 4, 2.5f * dt, 3, true, false},
        {"straight lives until then", 4, 2.5f * dt, 2, false, false},
        {"bounce ends at 2 s left", 21, 2.f + 1.5f * dt, 2, false, true},
        {"bounce not before", 21, 2.f + 1.5f * dt, 1, false, false},
        {"ring ends at 2 s left", 10, 2.f + 1.5f * dt, 2, false, true},
        {"follower ends at 2 s left", 35, 2.f + 1.5f * dt, 2, false, true},
        {"rider dies when its life is out", 31, 1.5f * dt, 2, true, false},
        {"rabbit dies when its life is out", 34, 1.5f * dt, 2, true, false},
    };
    for (const Case& c : cases) {
        Shot* s = shot(c.type, 300, 300);
        s->setLifeTime(c.life);
        // Read before the ticks, because an ending shot drops its body radius to 0 and can no
        // longer hit, while a shot that dies outright keeps it.
        const float radius = s->getBodyRadius();
        tick(s, c.frames);
        EXPECT_EQ(s->getIsDead(), c.dead) << c.what;
        EXPECT_EQ(s->isEnding(), c.ending) << c.what;
        EXPECT_FLOAT_EQ(s->getBodyRadius(), c.ending ? 0.f : radius) << c.what;
        if (c.ending && c.type == 35) {
            EXPECT_EQ(s->numberOfRunningActions(), 1u) << c.what;
        }
        s->removeFromParent();
    }
    EXPECT_TRUE(actor->isVisible());  // the rider showed her again at its end
}

TEST_F(ShotMoveTest, TheIronBallPinnedToTheHeroBurstsAtItsEnd)
{
    Shot* ball = shot(19, 0, 0);
    EXPECT_FALSE(actor->isVisible());  // the builder hid her
    ball->setJiNengCiShu(1);
    // The first tick leaves 2 s plus half a frame, so the ball still just follows the hero; the
    // second tick crosses 2 s and starts the burst.
    ball->setLifeTime(2.f + 1.5f * kDt);
    tick(ball);
    EXPECT_EQ(ball->getPosition(), actor->getPosition());
    // Moving her between the two ticks shows that ball and hero still agree on a position when the
    // ending starts.
    actor->setPosition(500.f, 300.f);
    const size_t children = ball->getChildrenCount();
    tick(ball);
    EXPECT_TRUE(ball->isEnding());
    EXPECT_FALSE(ball->getChildByTag(1)->isVisible());
    EXPECT_FLOAT_EQ(ball->getSpeeed(), 0.f);
    ASSERT_EQ(ball->getChildrenCount(), children + 1);
    auto* burst = dynamic_cast<HxSpriteX*>(ball->getChildren().back());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->m_SequenceIndex, 2);
    EXPECT_TRUE(burst->getIsFinalHold());
    EXPECT_TRUE(actor->isVisible());
    EXPECT_EQ(actor->getPosition(), ball->getPosition());
    // 50 frames are 0.83 s, just past the 0.8 s the three steps take together.
    tick(ball, 50);  // wait 0.4, fade 0.2, shrink 0.2
    EXPECT_FLOAT_EQ(burst->getScale(), 0.f);
    EXPECT_EQ(burst->getOpacity(), 0);
}

TEST_F(ShotMoveTest, RingsEndWithTheEffectOfTheirSkill)
{
    struct Case {
        int skill;
        int type;  // builder
        int frames;
        bool shrunk;     // the shot's scale is 0 by then
        int opacityMin;  // the shot's opacity lies in [min, max]
        int opacityMax;
    } cases[] = {
        {16, 10, 21, false, 200, 250}, {25, 10, 21, false, 200, 250}, {18, 10, 21, true, 255, 255},
        {24, 10, 21, false, 0, 0},     {10, 10, 15, false, 255, 255}, {10, 10, 25, true, 255, 255},
        {33, 33, 21, true, 255, 255},  {17, 17, 21, false, 255, 255},
    };
    for (const Case& c : cases) {
        Shot* s = shot(c.type, 333, 222);
        // The skill, not the builder, selects the ending, so one ring from builder 10 can serve
        // the rows for skills 16, 25, 18 and 24.
        s->setJiNeng_ID(c.skill);
        // With exactly 2 s the first tick already falls below the mark, so nearly all of c.frames
        // is spent inside the ending.
        s->setLifeTime(2.f);
        const size_t children = s->getChildrenCount();
        // Rabbits stay in the world's list from row to row, so only the growth of the count is
        // compared.
        const size_t rabbits = world()->getRabbits()->count();
        tick(s, c.frames);
        EXPECT_TRUE(s->isEnding()) << c.skill;
        // Skill 10 appears twice to bracket its shrink: not yet at 0 after 15 frames (0.25 s), at
        // 0 after 25 (0.42 s).
        EXPECT_EQ(s->getScale() == 0.f, c.shrunk) << c.skill << " after " << c.frames;
        EXPECT_GE(s->getOpacity(), c.opacityMin) << c.skill;
        EXPECT_LE(s->getOpacity(), c.opacityMax) << c.skill;
        if (c.skill == 33) {
            ASSERT_EQ(world()->getRabbits()->count(), rabbits + 1);
            auto* rabbit = static_cast<Shot*>(world()->getRabbits()->lastObject());
            EXPECT_EQ(rabbit->getPosition(), engine::Vec2(333, 222));
            EXPECT_EQ(rabbit->getType(), 7);
        }
        if (c.skill == 17) {
            EXPECT_FLOAT_EQ(s->getChildByTag(1)->getScale(), 0.f);
            EXPECT_EQ(s->getChildrenCount(), children + 3);  // the burst
            EXPECT_EQ(s->getChildren().back()->getZOrder(), 100);
        }
        s->removeFromParent();
    }
}

TEST_F(ShotMoveTest, ThePalmOfRuLaiShenZhangHidesFrom2Point3SecondsLeft)
{
    Shot* palm = shot(25, 0, 0);
    // One tick leaves 2.3 s plus half a frame and the picture still shows; the next goes half a
    // frame below and hides it.
    palm->setLifeTime(2.3f + 1.5f * kDt);
    tick(palm);
    EXPECT_TRUE(palm->getChildByTag(1)->isVisible());
    tick(palm);
    EXPECT_FALSE(palm->getChildByTag(1)->isVisible());
}

TEST_F(ShotMoveTest, ADashShotWithFourDashesRunsThreeTimesThenPutsTheHeroBack)
{
    // Cleared first, so that finding it true at the end proves the bird's end set it.
    GlobalObj::getInstance()->m_QianNiaoReady = false;
    Shot* bird = shot(15, 427, 240);
    EXPECT_FALSE(actor->isVisible());
    bird->setMoveAngle(0.f);
    bird->setJiNengCiShu(4);
    // A life this long can't run out within the 2000 frames below, so only the dash count can end
    // the bird.
    bird->setLifeTime(1000.f);

    // First wind-up: 0.6 s on the spot, then the run to the right wall.
    tick(bird, 30);
    EXPECT_EQ(bird->getPosition(), engine::Vec2(427, 240));
    EXPECT_EQ(bird->getYiDong_First(), 2);
    int runs = 0;
    int frames = 0;
    int lastPhase = bird->getYiDong();
    // The frame limit turns a bird that never dies into a failed check instead of an endless loop.
    while (!bird->getIsDead() && frames < 2000) {
        tick(bird);
        ++frames;
        // Phase 3 is the run itself, so each change away from it counts one finished run;
        // comparing with the previous frame's phase keeps a long run from being counted twice.
        if (lastPhase == 3 && bird->getYiDong() != 3) ++runs;  // stopped at a wall
        lastPhase = bird->getYiDong();
    }
    EXPECT_TRUE(bird->getIsDead());
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(bird->getJiNengCiShu(), -1);
    EXPECT_FLOAT_EQ(bird->getBodyRadius(), 0.f);
    EXPECT_TRUE(actor->isVisible());
    EXPECT_EQ(actor->getPosition(), bird->getPosition());
    EXPECT_TRUE(GlobalObj::getInstance()->m_QianNiaoReady);
}

TEST_F(ShotMoveTest, ADashReflectsAtTheWallAndTurnsItsPicture)
{
    Shot* bird = shot(15, 780, 240);
    bird->setMoveAngle(0.f);
    bird->setJiNengCiShu(3);
    bird->setLifeTime(1000.f);
    // The wind-up takes 36 of the 40 frames, and the wall is only 14 units away. The bird is then
    // back in phase 2, waiting at the wall for its next run.
    tick(bird, 40);  // wind-up, then the dash reaches the wall at once
    EXPECT_FLOAT_EQ(bird->getPositionX(), 794.f);
    EXPECT_FLOAT_EQ(bird->getMoveAngle(), 180.f);
    EXPECT_EQ(bird->getYiDong(), 2);
    auto* picture = static_cast<HxSpriteX*>(bird->getChildByTag(1));
    EXPECT_EQ(picture->m_SequenceIndex, 0);
    // The picture is turned by minus twice the move angle, here -2 * 180.
    EXPECT_FLOAT_EQ(picture->getRotation(), -360.f);
    EXPECT_EQ(bird->getJiNengCiShu(), 2);
}

TEST_F(ShotMoveTest, AHomingFlowerStrikesItsTargetOrDiesWithoutOne)
{
    // Only 20 units from the flower, near enough to be struck on the first tick.
    Monster* target = monster(1, 120, 240);
    // The level must be in the script before the flower hits, since it decides whether the cloud
    // appears.
    script("renwu_t.JiNeng_3_Lv = 3");
    Shot* flower = shot(9, 100, 240);
    flower->setMonsterID(0);
    const size_t sparks = target->getChildrenCount();
    tick(flower);
    EXPECT_TRUE(flower->getIsDead());
    ASSERT_EQ(target->getChildrenCount(), sparks + 1);
    EXPECT_EQ(target->getChildren().back()->getZOrder(), 3);
    EXPECT_EQ(target->getState(), 42);  // hit in the same frame
    // Level 3 bursts into a flower cloud where it struck.
    Shot* cloud = static_cast<Shot*>(layer->getChildren().back());
    EXPECT_EQ(cloud->getJiNeng_ID(), 10);
    EXPECT_EQ(cloud->getPosition(), flower->getPosition());

    struct Lost {
        const char* what;
        int index;
    } lost[] = {{"one past the list", 1}, {"far past the list", 1000}, {"negative", -1}};
    // The list holds one monster, so index 1 is the first invalid one. A flower without a target
    // dies on its first tick and doesn't move.
    for (const Lost& c : lost) {
        Shot* s = shot(9, 600, 400);
        s->setMonsterID(c.index);
        tick(s);
        EXPECT_TRUE(s->getIsDead()) << c.what;
        EXPECT_EQ(s->getPosition(), engine::Vec2(600, 400)) << c.what;
    }

    // The target leaves the list in flight: the flower dies, touching
    // nothing freed.
    Shot* s = shot(9, 600, 400);
    // The struck monster is still in the list, so index 0 is valid again; from (600, 400) it is
    // too far to reach in one tick.
    s->setMonsterID(0);
    tick(s);
    EXPECT_FALSE(s->getIsDead());
    target->removeFromParent();
    world()->getMonsters()->removeAllObjects();
    tick(s);
    EXPECT_TRUE(s->getIsDead());
}

TEST_F(ShotMoveTest, RunningRabbitsCountTheRabbitTime)
{
    // The counter outlives the shot, so the test measures the growth: six frames of one rabbit add
    // 6 * kDt.
    const float before = GameDataCount::getInstance()->getYueTuTime();
    Shot* rabbit = shot(34, 100, 100);
    tick(rabbit, 6);
    EXPECT_NEAR(GameDataCount::getInstance()->getYueTuTime() - before, 6 * kDt, 1e-5);
    EXPECT_NEAR(rabbit->getChildByTag(1)->getRotation(), -2.f * rabbit->getMoveAngle(), 1e-4);
}

}  // namespace
