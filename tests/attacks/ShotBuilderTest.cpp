// The shot factory: every type's builder (move kind, skill id, pictures,
// speed, radius, life, z-order), the level-driven builders, the shared
// bullet cycle and the types without a builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "attacks/ShotFixture.h"
#include "engine/base/ObjectArray.h"
#include "player/Actor.h"
#include "enemies/Monster.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "toolkit/SPXData.h"
#include "world/GameObjManager.h"

namespace {

// Creates shots through the world manager and checks the finished object without flying it, apart
// from a few frames where a scale or the end of life matters.
class ShotBuilderTest : public testsupport::ShotFixture {
protected:
    // The sequences of the shot's SPX children, in child order; each must
    // exist in its animation.
    std::vector<int> sequences(Shot* s)
    {
        std::vector<int> out;
        for (engine::Node* child : s->getChildren()) {
            // Children that are no SPX sprites are skipped, so the result can be shorter than the
            // child list or empty; callers check for that before they use front().
            if (auto* spx = dynamic_cast<HxSpriteX*>(child)) {
                out.push_back(spx->m_SequenceIndex);
                // The helper returns a value, so ASSERT is not available; the data pointer is
                // tested again before it is used.
                EXPECT_NE(spx->getData(), nullptr);
                if (spx->getData()) {
                    EXPECT_LT(spx->m_SequenceIndex, spx->getData()->getActionCount());
                }
            }
        }
        return out;
    }
};

// Runs one row per type and compares the shot as createShot() returns it, before any frame has
// passed.
TEST_F(ShotBuilderTest, EveryTypeIsBuiltAsItsRowSays)
{
    // Skill levels are unset (0): the builders with levels take their
    // "other level" branch here. Columns: type, move kind, skill id,
    // children, has tag 1, SPX sequences (-1: no SPX child to check),
    // speed, radius, life, z-order.
    struct Case {
        int type;
        int kind;
        int skill;
        int children;
        bool tag1;
        int firstSequence;
        float speed;
        float radius;
        float life;
        int z;
    } cases[] = {
        {4, 0, -1, 1, true, 2, 700, 40, 10, 0},     {8, 3, 8, 3, true, -1, 0, 0, 3, 0},
        {9, 8, 9, 1, false, 0, 100, 20, 10, 0},     {10, 3, 10, 2, false, 3, 0, 100, 3, 0},
        {12, 5, -1, 1, false, 1, 0, 150, 5, 0},     {15, 2, -1, 1, true, 0, 1500, 100, 0, 0},
        {16, 3, 16, 2, false, 0, 0, 200, 2.3f, 0},  {17, 3, 17, 1, true, -1, 0, 0, 4, 0},
        {18, 3, 18, 1, false, 1, 0, 0, 5, 0},       {19, 1, 19, 1, true, 0, 200, 0, 5, 0},
        {20, 0, 20, 1, false, 2, 700, 150, 5, 0},   {21, 1, -1, 1, false, 0, 1000, 120, 0, 0},
        {22, 1, -1, 1, false, 2, 1000, 170, 0, 0},  {23, 1, -1, 1, false, 1, 1000, 170, 0, 0},
        {25, 3, 25, 2, true, 0, 0, 1000, 3, 0},     {26, 0, 26, 1, true, 0, 400, 100, 5, 0},
        {27, 0, 27, 1, true, 2, 300, 50, 8, 0},     {28, 3, -1, 1, false, 3, 300, 0, 4, 0},
        {29, 3, -1, 1, false, 0, 0, 150, 3, 0},     {30, 0, -1, 1, true, 4, 700, 60, 10, 0},
        {31, 5, -1, 1, false, 0, 0, 0, 4, 0},       {32, 0, -1, 1, true, 4, 700, 50, 10, 0},
        {33, 3, 33, 1, false, 2, 0, 150, 3, 0},     {34, 7, 34, 1, true, 1, 100, 50, 30, 0},
        {35, 4, 35, 1, false, 2, 0, 100, 3, 0},     {36, 3, -1, 3, false, 0, 0, 0, 0, 1000},
        {37, 3, -1, 1, false, -1, 0, 50, 1, 1005},  {38, 1, 19, 1, true, 1, 200, 0, 5, 0},
        {39, 0, -1, 1, true, 6, 700, 60, 10, 0},
    };
    for (const Case& c : cases) {
        // Types 4 and 30 pick their picture from this counter. Starting each row at 0 gives them
        // sequences 2 and 4, whatever rows ran before.
        world()->m_BulletCycle = 0;
        Shot* s = world()->createShot(c.type);
        ASSERT_NE(s, nullptr) << c.type;
        EXPECT_EQ(s->getParent(), layer) << c.type;
        EXPECT_EQ(s->getType(), c.kind) << c.type;
        EXPECT_EQ(s->getJiNeng_ID(), c.skill) << c.type;
        EXPECT_EQ(static_cast<int>(s->getChildrenCount()), c.children) << c.type;
        EXPECT_EQ(s->getChildByTag(1) != nullptr, c.tag1) << c.type;
        const std::vector<int> seq = sequences(s);
        // Rows with -1 skip the sequence check. For the others the list must not be empty, or
        // front() would be undefined.
        if (c.firstSequence >= 0) {
            ASSERT_FALSE(seq.empty()) << c.type;
            EXPECT_EQ(seq.front(), c.firstSequence) << c.type;
        }
        EXPECT_FLOAT_EQ(s->getSpeeed(), c.speed) << c.type;
        EXPECT_FLOAT_EQ(s->getBodyRadius(), c.radius) << c.type;
        EXPECT_FLOAT_EQ(s->getLifeTime(), c.life) << c.type;
        EXPECT_EQ(s->getZOrder(), c.z) << c.type;
    }
}

// Covers what the table of types leaves out: aim, position, the hidden hero and the lists or
// pointers that the world manager keeps.
TEST_F(ShotBuilderTest, BuildersPlaceAimAndHideAsTheirRowsSay)
{
    // An angle unlike a default, so a shot can only show 77 by taking it from the hero.
    actor->setMoveAngle(77.f);
    EXPECT_FLOAT_EQ(world()->createShot(20)->getMoveAngle(), 77.f);
    EXPECT_FLOAT_EQ(world()->createShot(27)->getMoveAngle(), 77.f);
    // These types may aim at any whole degree from 0 to 359. The cast drops the fraction, so 12.5
    // would fail against 12.
    for (int type : {19, 21, 22, 23, 38}) {
        const float a = world()->createShot(type)->getMoveAngle();
        EXPECT_TRUE(a >= 0.f && a < 360.f && a == static_cast<int>(a)) << type;
    }
    for (int type : {15, 19, 38}) {
        // Shown again for each type; otherwise the hiding done by the type before would satisfy
        // the check.
        actor->setVisible(true);
        world()->createShot(type);
        EXPECT_FALSE(actor->isVisible()) << type;
    }

    // The newest rabbit stands last in the list of the world manager.
    Shot* rabbit = world()->createShot(34);
    EXPECT_EQ(world()->getRabbits()->lastObject(), rabbit);

    // Type 24 has no row in the table above, so its kind, skill, radius and life are checked here,
    // along with the pointer by which the world manager finds it.
    Shot* swords = world()->createShot(24);
    EXPECT_EQ(swords->getType(), 3);
    EXPECT_EQ(swords->getJiNeng_ID(), 24);
    EXPECT_FLOAT_EQ(swords->getBodyRadius(), 1000.f);
    EXPECT_FLOAT_EQ(swords->getLifeTime(), 6.f);
    EXPECT_EQ(swords->getPosition(), engine::Vec2(427, 240));
    EXPECT_EQ(world()->m_SwordHost, swords);

    // The palm's place varies within x 200 to 853 and y 200 to 379. A single palm would test one
    // point, twenty sample the range. The cloud starts at scale 0 on the very spot of the hand.
    for (int i = 0; i < 20; ++i) {
        Shot* palm = world()->createShot(25);
        engine::Node* cloud = palm->getChildren().front();
        engine::Node* hand = palm->getChildByTag(1);
        EXPECT_EQ(cloud->getPosition(), hand->getPosition());
        EXPECT_FLOAT_EQ(cloud->getScale(), 0.f);
        EXPECT_GE(hand->getPositionX(), 200.f);
        EXPECT_LE(hand->getPositionX(), 853.f);
        EXPECT_GE(hand->getPositionY(), 200.f);
        EXPECT_LE(hand->getPositionY(), 379.f);
    }

    // The rabbit inside the moon ring is the ring picture's child.
    Shot* moon = world()->createShot(33);
    ASSERT_EQ(moon->getChildrenCount(), 1u);
    engine::Node* inner = moon->getChildren().front()->getChildren().front();
    EXPECT_FLOAT_EQ(inner->getScale(), 0.1f);
}

// Rows for one type differ in the level alone, or in the tutorial step: type 17 at level 1 has one
// child and radius 100, but at step 3 it gets the seven children and radius 170 of level 3. Level
// 9 matches no branch and leaves radius and scale at 0.
TEST_F(ShotBuilderTest, LevelledBuildersFollowTheirSkillLevel)
{
    // Columns: type, level key, level, tutorial step, children, radius,
    // life, first SPX sequence (-1: none checked), scale of the main
    // picture 0.4 s later (-1: not checked).
    struct Case {
        int type;
        const char* key;
        int level;
        int tutorialStep;
        int children;
        float radius;
        float life;
        int sequence;
        float scale;
    } cases[] = {
        {17, "JiNeng_4_Lv", 1, 0, 1, 100, 4, -1, 0.5f},  {17, "JiNeng_4_Lv", 2, 0, 1, 110, 4, -1, 0.7f},
        {17, "JiNeng_4_Lv", 3, 0, 7, 170, 4, -1, 0.7f},  {17, "JiNeng_4_Lv", 1, 3, 7, 170, 4, -1, 0.7f},
        {17, "JiNeng_4_Lv", 9, 0, 1, 0, 4, -1, 0.f},     {18, "JiNeng_11_Lv", 1, 0, 1, 80, 5, 1, 1.f},
        {18, "JiNeng_11_Lv", 2, 0, 1, 100, 5, 1, 1.2f},  {28, "JiNeng_16_Lv", 1, 0, 1, 150, 4, 3, 1.f},
        {28, "JiNeng_16_Lv", 2, 0, 1, 200, 4, 3, -1},    {29, "JiNeng_21_Lv", 2, 0, 1, 150, 3, 0, 1.f},
        {29, "JiNeng_21_Lv", 3, 0, 1, 150, 3, 1, 1.f},   {31, "JiNeng_26_Lv", 1, 0, 1, 100, 4, 0, 1.f},
        {31, "JiNeng_26_Lv", 2, 0, 1, 130, 4, 1, 1.3f},  {36, "JiNeng_8_Lv", 1, 0, 3, 0, 4, 0, 1.f},
        {36, "JiNeng_8_Lv", 2, 0, 3, 0, 6, 0, 1.f},      {36, "JiNeng_8_Lv", 3, 0, 3, 0, 4, 0, 1.f},
    };
    for (const Case& c : cases) {
        // Level and tutorial step must both be set before createShot(), since the children and the
        // radius are checked on the shot it returns.
        script(std::string("renwu_t.") + c.key + " = " + std::to_string(c.level));
        GlobalObj::getInstance()->m_JiaoChengStep = c.tutorialStep;
        Shot* s = world()->createShot(c.type);
        const std::string what = std::to_string(c.type) + " at level " + std::to_string(c.level);
        EXPECT_EQ(static_cast<int>(s->getChildrenCount()), c.children) << what;
        EXPECT_FLOAT_EQ(s->getBodyRadius(), c.radius) << what;
        EXPECT_FLOAT_EQ(s->getLifeTime(), c.life) << what;
        const std::vector<int> seq = sequences(s);
        if (c.sequence >= 0) {
            ASSERT_FALSE(seq.empty()) << what;
            EXPECT_EQ(seq.front(), c.sequence) << what;
        }
        // Runs only for rows with seven children: the main picture under tag 1 and six more under
        // tags 2 to 7.
        for (int tag = 2; c.children == 7 && tag <= 7; ++tag)
            EXPECT_NE(s->getChildByTag(tag), nullptr) << what << " tag " << tag;
        // 24 frames at 60 a second are the 0.4 s after which the scale is read.
        frames(24);
        // Type 17 can have further children behind its main picture, so it is found by tag; for
        // the other types the last child is the main one.
        engine::Node* main = c.type == 17 ? s->getChildByTag(1) : s->getChildren().back();
        if (c.scale >= 0.f) {
            EXPECT_NEAR(main->getScale(), c.scale, 1e-4) << what;
        }
        s->removeFromParent();
        // Takes the level back, so it can't reach into later rows that use another key.
        script(std::string("renwu_t.") + c.key + " = nil");
    }
    // The object is a singleton and outlives this test; a step left at 3 would change type 17 for
    // later tests.
    GlobalObj::getInstance()->m_JiaoChengStep = 0;
}

// Both types read and advance the same counter but wrap at different points: bubbles after five
// pictures, tank shells after three.
TEST_F(ShotBuilderTest, BubbleAndTankBulletsShareOnePictureCycle)
{
    auto sequence = [](Shot* s) { return static_cast<HxSpriteX*>(s->getChildByTag(1))->m_SequenceIndex; };
    world()->m_BulletCycle = 0;
    // Five bubbles use sequences 2 to 6, and the sixth starts over at 2.
    const int bubbles[] = {2, 3, 4, 5, 6, 2};
    for (int want : bubbles) EXPECT_EQ(sequence(world()->createShot(4)), want);

    struct Case {
        int cycle;
        int sequence;
        int next;
    } shells[] = {{0, 4, 1}, {1, 5, 2}, {2, 6, 0}, {3, 6, 0}, {4, 6, 0}};
    // The shell shows 4 plus the counter, but at most 6, and the counter returns to 0 from 2
    // upwards. Values 3 and 4 can be left behind by bubbles: at 3 the shell shows 6 and sets 0.
    for (const Case& c : shells) {
        world()->m_BulletCycle = c.cycle;
        EXPECT_EQ(sequence(world()->createShot(30)), c.sequence) << c.cycle;
        EXPECT_EQ(world()->m_BulletCycle, c.next) << c.cycle;
    }
    // The shell turns 3 into 0, so the next bubble shows 2; had the counter stayed at 3, it would
    // show 5.
    world()->m_BulletCycle = 3;
    world()->createShot(30);
    EXPECT_EQ(sequence(world()->createShot(4)), 2);
}

// Even a number far out of range, such as -1 or 1000, yields a real shot on the layer, with no
// children and a life of 0.
TEST_F(ShotBuilderTest, TypesWithoutABuilderDieAfterTheirFirstFrame)
{
    for (int type : {-1, 0, 3, 5, 6, 7, 11, 13, 40, 1000}) {
        Shot* s = world()->createShot(type);
        ASSERT_NE(s, nullptr) << type;
        EXPECT_EQ(s->getChildrenCount(), 0u) << type;
        EXPECT_FLOAT_EQ(s->getLifeTime(), 0.f) << type;
        EXPECT_EQ(s->getParent(), layer) << type;
        // The update takes the shot off the layer, which gives up the layer's reference. Without
        // this extra one the parent check could read a destroyed object; the release() below
        // balances it.
        s->retain();
        layer->update(kDt);
        EXPECT_EQ(s->getParent(), nullptr) << type;
        s->release();
    }
}

// The picture is the only loss: radius and hit still work as for a complete shot.
TEST_F(ShotBuilderTest, AMissingAnimationCostsALogLineAndTheShotStillActs)
{
    // Drops an animation that the fixture has loaded; its set-up loads it again for the next test,
    // as it checks each name.
    ResourcesManager::getInstance()->releaseSpx("affect_dagoubangfa");
    Shot* staff = world()->createShot(20);
    EXPECT_EQ(staff->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(staff->getBodyRadius(), 150.f);
    Monster* m = monster(1, 300, 300);
    staff->setPosition(300, 300);
    staff->doUpdate(kDt);
    // 42 is the state of a monster that took its last hit, so the staff struck without a picture.
    EXPECT_EQ(m->getState(), 42);
    EXPECT_GE(logLines.size(), 1u);
}

}  // namespace
