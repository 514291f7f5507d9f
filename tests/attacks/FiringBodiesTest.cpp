// The firing bodies: each fires on exactly the frames of its animation
// that mark the muzzle (reference point 0), from the muzzle in world
// space, aimed where the hero faces; a level without a weapon fires
// nothing.
#include <gtest/gtest.h>

#include <functional>

#include "attacks/AttackField.h"
#include "attacks/DiYuTanKeBody.h"
#include "attacks/GeLingJiQiangBody.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/Shot.h"
#include "toolkit/HxSpriteX.h"

namespace {

// Hangs the bodies under a holder node in the layer and steps their pictures by hand with
// nextFrame(), so a test knows which frame is shown when a shot appears. Where the weapon depends
// on a skill level, level() is called before the body is created.
class FiringBodiesTest : public testsupport::AttackField {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the holder is added to the layer that it provides.
        AttackField::SetUp();
        holder = engine::Node::create();
        holder->setPosition(300, 200);
        // 40 degrees lies between the axes, so a muzzle ahead of the hero differs from the
        // holder's position in both x and y; the muzzle test relies on this.
        face(40.f);
        layer->addChild(holder);
    }
    // The hero's node turns by minus its move angle.
    void face(float moveAngle) { holder->setRotation(-moveAngle); }
    // Writes the level into the script table: level(7, 2) runs "renwu_t.JiNeng_7_Lv = 2".
    void level(int n, int value) { script("renwu_t.JiNeng_" + std::to_string(n) + "_Lv = " + std::to_string(value)); }
    // The muzzle of the frame shown now, in world space.
    static engine::Vec2 muzzle(engine::Node* body, HxSpriteX* gun)
    {
        // The picture must stand on a marked frame, or the expectation fails. It can't be an
        // ASSERT, since those only work in functions that return void.
        engine::Vec2 p;
        EXPECT_TRUE(gun->getReferencePoint(0, p));
        // Converting through the body brings in the holder's position and rotation, so the result
        // can be compared with the position of a shot.
        return body->convertToWorldSpace(p);
    }

    engine::Node* holder = nullptr;  // stands for the hero
};

TEST_F(FiringBodiesTest, EachWeaponFiresOnExactlyItsMarkedFrames)
{
    // The body is held as a plain node, because the three classes share no accessor for their
    // picture; `gun` casts it back to the class that `make` created.
    struct Case {
        const char* name;
        int levelKey, level;
        std::function<engine::Node*()> make;
        std::function<HxSpriteX*(engine::Node*)> gun;
        int sequence;
        float framesPerSecond;
        int loop;                 // frames in the sequence
        std::vector<int> marked;  // positions in the loop carrying the muzzle
        size_t shotsPerMark;
        const char* sound;  // played per shell
    } cases[] = {
        {"cannon 1", 7, 1, [] { return PlayerCannonBody::create(); },
         [](engine::Node* b) { return static_cast<PlayerCannonBody*>(b)->getGun(); }, 2, 24, 12, {0}, 1, nullptr},
        {"cannon 2", 7, 2, [] { return PlayerCannonBody::create(); },
         [](engine::Node* b) { return static_cast<PlayerCannonBody*>(b)->getGun(); }, 4, 24, 12, {0, 6}, 1, nullptr},
        {"tank 1", 27, 1, [] { return DiYuTanKeBody::create(); },
         [](engine::Node* b) { return static_cast<DiYuTanKeBody*>(b)->getPicture(); }, 1, 20, 10, {0}, 1,
         "musice/sishentanke.mp3"},
        {"tank 2", 27, 2, [] { return DiYuTanKeBody::create(); },
         [](engine::Node* b) { return static_cast<DiYuTanKeBody*>(b)->getPicture(); }, 3, 25, 10, {0, 5}, 1,
         "musice/sishentanke.mp3"},
        {"gatling 1", 22, 1, [] { return GeLingJiQiangBody::create(); },
         [](engine::Node* b) { return static_cast<GeLingJiQiangBody*>(b)->getPicture(); }, 3, 24, 6, {0}, 3, nullptr},
        {"gatling 2", 22, 2, [] { return GeLingJiQiangBody::create(); },
         [](engine::Node* b) { return static_cast<GeLingJiQiangBody*>(b)->getPicture(); }, 7, 25, 8, {0, 4}, 3,
         nullptr},
    };
    // Each round sets the level, swaps the body under the holder, waits, clears what was fired
    // meanwhile and only then counts shots step by step.
    for (const Case& c : cases) {
        level(c.levelKey, c.level);
        engine::Node* body = c.make();
        holder->removeAllChildren();
        holder->addChild(body, 0, 99);
        frames(40);  // past the gatling's wind-up
        // The wind-up takes 24 or 36 frames, so after 40 the gatling already shows the firing
        // sequence that is expected below.
        HxSpriteX* gun = c.gun(body);
        ASSERT_NE(gun, nullptr) << c.name;
        EXPECT_EQ(gun->m_SequenceIndex, c.sequence) << c.name;
        EXPECT_FLOAT_EQ(gun->getFrameFrequency(), c.framesPerSecond) << c.name;
        // Shots and sounds from the waiting time would spoil the counts that follow.
        for (Shot* s : shots()) s->removeFromParent();
        clearSounds();

        // Two loops, one step at a time (the last step lands on 0 again).
        for (int step = 1; step <= 2 * c.loop; ++step) {
            // Counted before the step, so the difference holds just the shots that this one
            // nextFrame() fired. The gun is taken to stand on position 0 when the loop starts: for
            // "cannon 2", with 12 frames and marks at 0 and 6, steps 6, 12, 18 and 24 must fire.
            const size_t before = shots().size();
            gun->nextFrame();
            const int at = step % c.loop;
            const bool mark = std::find(c.marked.begin(), c.marked.end(), at) != c.marked.end();
            ASSERT_EQ(shots().size() - before, mark ? c.shotsPerMark : 0u) << c.name << " step " << step;
        }
        // Two loops pass each mark twice. One sound per shell makes this the number of sounds too,
        // because the cases with a sound fire one shell per mark: "tank 2" has two marks and so
        // four sounds.
        const int fired = 2 * static_cast<int>(c.marked.size());
        if (c.sound) {
            EXPECT_EQ(sounds(c.sound), fired) << c.name;
        }
    }
}

// Checks the angle and the starting point of a shell for two facings, first with the cannon and
// then with the tank.
TEST_F(FiringBodiesTest, ShellsLeaveTheMuzzleWhereTheHeroFaces)
{
    level(7, 1);
    level(27, 2);
    PlayerCannonBody* cannon = PlayerCannonBody::create();
    holder->addChild(cannon);
    ASSERT_NE(cannon->getBase(), nullptr);
    EXPECT_EQ(cannon->getBase()->getTag(), 1);
    // The level 1 cannon has 12 frames and one mark, at position 0, so twelve steps go round once
    // and fire a single shell.
    for (int i = 0; i < 12; ++i) cannon->getGun()->nextFrame();
    ASSERT_EQ(shots().size(), 1u);
    Shot* shell = shots()[0];
    EXPECT_EQ(shell->getJiNeng_ID(), 14);
    EXPECT_NEAR(shell->getMoveAngle(), 40.f, 1e-4);
    // The gun still stands on the frame that fired, so its reference point is the one the shell
    // started from.
    const engine::Vec2 p = muzzle(cannon, cannon->getGun());
    EXPECT_NEAR(shell->getPositionX(), p.x, 1e-3);
    EXPECT_NEAR(shell->getPositionY(), p.y, 1e-3);
    // The muzzle lies ahead along the facing, not at the hero's centre.
    EXPECT_GT(p.x, 300.f);
    EXPECT_GT(p.y, 200.f);

    // The first shell has to go, as the tank's shot is looked up as the only one on the field.
    shell->removeFromParent();
    cannon->removeFromParent();
    face(-120.f);
    DiYuTanKeBody* tank = DiYuTanKeBody::create();
    holder->addChild(tank);
    // The level 2 tank is marked at positions 0 and 5; five steps reach the second mark and fire
    // once.
    for (int i = 0; i < 5; ++i) tank->getPicture()->nextFrame();
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_NEAR(shots()[0]->getMoveAngle(), -120.f, 1e-4);
    EXPECT_EQ(shots()[0]->getPosition(), muzzle(tank, tank->getPicture()));
}

// The three angles hang on the facing A. At frame 20 of level 2 the signs turn to A + 15, A + 20
// and A + 10, so facing 20 gives 35, 40 and 30. Bullets 2 and 3 trade offsets depending on the
// facing: in the A - 15 rows they are swapped at 60 and -130 but not at 40, in the sweep rows at
// 20 but not at 40.
TEST_F(FiringBodiesTest, GatlingSpraysThreeBulletsAndSwapsItsOuterOnesPastTheLimits)
{
    struct Case {
        int level;
        float facing;
        int steps;         // steps of the firing sequence; the last one fires
        float angles[3];   // bullets 1-3
        engine::Vec2 offsets[3];
    } cases[] = {
        // Level 1: A - 15, A - 20, A - 10 at p, p + (-10, -10), p + (10, 10).
        {1, 40, 6, {25, 20, 30}, {{0, 0}, {-10, -10}, {10, 10}}},
        {1, 60, 6, {45, 40, 50}, {{0, 0}, {10, 10}, {-10, -10}}},
        {1, -130, 6, {-145, -150, -140}, {{0, 0}, {10, 10}, {-10, -10}}},
        // Level 2, frame 24 (position 4): as level 1.
        {2, 40, 4, {25, 20, 30}, {{0, 0}, {-10, -10}, {10, 10}}},
        // Level 2, frame 20 (position 0): the sweep to the other side.
        {2, 20, 8, {35, 40, 30}, {{0, 0}, {10, 10}, {-10, -10}}},
        {2, 40, 8, {55, 60, 50}, {{0, 0}, {-10, -10}, {10, 10}}},
    };
    for (const Case& c : cases) {
        level(22, c.level);
        face(c.facing);
        holder->removeAllChildren();
        for (Shot* s : shots()) s->removeFromParent();
        GeLingJiQiangBody* gun = GeLingJiQiangBody::create();
        holder->addChild(gun);
        frames(40);
        HxSpriteX* picture = gun->getPicture();
        ASSERT_NE(picture, nullptr);
        // Stops one step short and clears the field, so that only the bullets of the last step are
        // left to check. With 8 steps at level 2, position 4 fires on the way and its three
        // bullets are dropped here.
        for (int i = 1; i < c.steps; ++i) picture->nextFrame();
        for (Shot* s : shots()) s->removeFromParent();
        picture->nextFrame();
        if (c.level == 2) {
            EXPECT_EQ(picture->getCurrentFrame(), c.steps == 8 ? 20 : 24);
        }
        // The table is matched by index, so shots() has to list the bullets in the order 1, 2, 3.
        const std::vector<Shot*> bullets = shots();
        ASSERT_EQ(bullets.size(), 3u) << c.level << "/" << c.facing;
        const engine::Vec2 p = muzzle(gun, picture);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bullets[i]->getMoveAngle(), c.angles[i], 1e-3) << c.level << "/" << c.facing << " #" << i;
            EXPECT_NEAR(bullets[i]->getPositionX(), p.x + c.offsets[i].x, 1e-3) << c.level << "/" << c.facing;
            EXPECT_NEAR(bullets[i]->getPositionY(), p.y + c.offsets[i].y, 1e-3) << c.level << "/" << c.facing;
        }
    }
}

// At 60 frames a second the wind-up lasts 0.4 s at level 1 and 0.6 s at level 2.
TEST_F(FiringBodiesTest, GatlingWindsUpBeforeItFires)
{
    struct Case {
        int level;
        int windUpSequence;
        int windUpFrames;  // at 60 frames a second
        int firingSequence;
    } cases[] = {{1, 2, 24, 3}, {2, 6, 36, 7}};
    for (const Case& c : cases) {
        level(22, c.level);
        GeLingJiQiangBody* gun = GeLingJiQiangBody::create();
        holder->addChild(gun);
        EXPECT_EQ(gun->getSequence(), c.windUpSequence);
        // Stops one frame before the end of the wind-up; the two frames after it cross the end
        // with one to spare. For level 1 the checks fall after 23 and 25 frames.
        frames(c.windUpFrames - 1);
        EXPECT_EQ(gun->getSequence(), c.windUpSequence) << c.level;
        frames(2);
        EXPECT_EQ(gun->getSequence(), c.firingSequence) << c.level;
        // A single child means that no wind-up picture is left beside the firing one.
        EXPECT_EQ(gun->getChildrenCount(), 1u) << c.level;
        gun->removeFromParent();
    }
}

// Levels 0 and 3 lie just outside the levels 1 and 2 that the other tests arm.
TEST_F(FiringBodiesTest, ALevelWithoutAWeaponShowsNoneAndFiresNothing)
{
    for (int bad : {0, 3}) {
        level(7, bad);
        level(27, bad);
        level(22, bad);
        PlayerCannonBody* cannon = PlayerCannonBody::create();
        DiYuTanKeBody* tank = DiYuTanKeBody::create();
        GeLingJiQiangBody* gatling = GeLingJiQiangBody::create();
        // The list type is spelled out because the three pointers have different types, from which
        // a bare braced list can't deduce a common one.
        for (engine::Node* b : std::initializer_list<engine::Node*>{cannon, tank, gatling}) holder->addChild(b);
        // Longer than the longest wind-up of 36 frames, so a gun that started late would show up
        // too.
        frames(60);
        EXPECT_EQ(cannon->getGun(), nullptr) << bad;
        EXPECT_EQ(cannon->getChildrenCount(), 1u) << bad;  // the base
        EXPECT_EQ(cannon->getSequence(), -1);
        EXPECT_EQ(tank->getChildrenCount(), 0u) << bad;
        EXPECT_EQ(gatling->getChildrenCount(), 0u) << bad;
        EXPECT_EQ(gatling->getSequence(), -1);
        EXPECT_TRUE(shots().empty());
        holder->removeAllChildren();
    }
}

// This body creates no shots; it only stores the muzzle, which is taken anew on each marked frame
// and not recomputed when the hero moves.
TEST_F(FiringBodiesTest, SimpleBodyKeepsTheLastMarkedMuzzleInWorldSpace)
{
    PlayerSimpleBody* body = PlayerSimpleBody::create();
    holder->addChild(body, 0, 99);
    HxSpriteX* gun = body->getPicture();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(body->getSequence(), 1);
    EXPECT_FLOAT_EQ(gun->getScale(), 0.8f);
    EXPECT_EQ(gun->getZOrder(), 3);
    EXPECT_FLOAT_EQ(gun->getFrameFrequency(), 20.f);
    // Before the first marked frame the point is still (0, 0).
    EXPECT_EQ(body->getFirePoint(), engine::Vec2(0, 0));

    gun->nextFrame();
    const engine::Vec2 first = muzzle(body, gun);
    EXPECT_EQ(body->getFirePoint(), first);
    // The hero moves; until the next marked frame the point stays.
    holder->setPosition(500, 300);
    EXPECT_EQ(body->getFirePoint(), first);
    // This frame is marked as well, so the point is taken again and now includes the holder's move
    // from (300, 200) to (500, 300).
    gun->nextFrame();
    EXPECT_EQ(body->getFirePoint(), muzzle(body, gun));
    EXPECT_NE(body->getFirePoint(), first);
    EXPECT_TRUE(shots().empty());
}

}  // namespace
