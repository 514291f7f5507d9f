// What shots do to monsters: the hit rule over states and hit counts, the
// contact distance, ZuoGui shielding the rest of the list, the hit effects
// by skill, mission credit and the one-blow mission resets.
#include <gtest/gtest.h>

#include <string>

#include "attacks/Shot.h"
#include "attacks/ShotFixture.h"
#include "enemies/Monster.h"
#include "engine/base/ObjectArray.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"

namespace {

// Works mostly with plain shots that have no builder, so that radius, skill and position are the
// only things that decide a hit.
class ShotHitTest : public testsupport::ShotFixture {
protected:
    // A shot of no builder that stands still at (x, y) with a radius and a
    // skill.
    Shot* plainShot(float x, float y, float radius, int skill = -1)
    {
        // A type without a builder starts with life 0 and would be gone after its first frame; the
        // 10 s set below keep it on the field.
        Shot* s = shot(11, x, y);
        s->setType(6);
        s->setBodyRadius(radius);
        s->setLifeTime(10.f);
        s->setJiNeng_ID(skill);
        return s;
    }
    int shotsOnField() const
    {
        int n = 0;
        // The layer holds monsters and effects too, so the children are told apart by type.
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<Shot*>(child)) ++n;
        return n;
    }
};

// From states 21, 1 and 31 a monster with one hit left goes to 42, and one with two or three goes
// to 43. Four hits leave state 21 as it is, and monsters in states 61, 43, 42 or -1 are passed
// over.
TEST_F(ShotHitTest, OnlyRunningStunnedOrBitingMonstersAreHit)
{
    struct Case {
        int state;
        int hits;
        int want;
    } cases[] = {
        {21, 1, 42}, {21, 2, 43}, {21, 3, 43}, {21, 4, 21}, {1, 1, 42},  {1, 3, 43},
        {31, 1, 42}, {31, 2, 43}, {61, 1, 61}, {43, 1, 43}, {42, 2, 42}, {-1, 1, -1},
    };
    Shot* s = plainShot(300, 300, 40);
    for (const Case& c : cases) {
        Monster* m = monster(1, 300, 300, c.state);
        m->m_Hits = c.hits;
        s->doUpdate(kDt);
        EXPECT_EQ(m->getState(), c.want) << "state " << c.state << ", hits " << c.hits;
        m->removeFromParent();
        // The monster is on the layer and in the manager's list; it must leave both, or the next
        // case would start with two.
        world()->getMonsters()->removeAllObjects();
    }
}

// 40 * 40 + 20 * 20 = 2000, so 44.7 is still a contact and 44.8 is not. The plain sum of the
// radii, 60, would have hit both monsters.
TEST_F(ShotHitTest, ContactIsWithinTheRootOfTheSummedSquaredRadii)
{
    // Radii 40 (shot) and 20 (NanGuaGuai): contact up to sqrt(2000) = 44.72,
    // on a layer that is not at the origin.
    layer->setPosition(13.f, 7.f);
    Shot* s = plainShot(300, 300, 40);
    Monster* in = monster(2, 300 + 44.7f, 300);
    Monster* out = monster(2, 300, 300 - 44.8f);
    s->doUpdate(kDt);
    EXPECT_EQ(in->getState(), 42);
    EXPECT_EQ(out->getState(), 21);

    // A monster moved within the frame is seen where it is now.
    out->setPosition(300.f, 300.f);
    // Called directly, with no frame in between, to show that the positions are read at the moment
    // of the check.
    s->CheckMonsters();
    EXPECT_EQ(out->getState(), 42);
}

// Both monsters stand 20 from the centre, well inside the ring. The second update finds them in 43
// and 42, states that can't be hit, so nothing changes.
TEST_F(ShotHitTest, AShotHitsEveryTouchedMonsterOnceUntilItCanBeHitAgain)
{
    Shot* ring = shot(10, 300, 300);  // radius 100, 3 s
    Monster* twoHits = monster(4, 320, 300);
    Monster* oneHit = monster(1, 280, 300);
    ring->doUpdate(kDt);
    EXPECT_EQ(twoHits->getState(), 43);
    EXPECT_EQ(oneHit->getState(), 42);
    ring->doUpdate(kDt);
    EXPECT_EQ(twoHits->getState(), 43);
    EXPECT_EQ(twoHits->m_Hits, 2);  // the monster counts its own hits down
}

// Monsters are checked in the order of their creation. The first stands before the ZuoGui and is
// hit in each case; the last is spared only if the ZuoGui is within reach and in a state that can
// be hit. At 600 it is 300 away, and in state 61 it doesn't count.
TEST_F(ShotHitTest, AZuoGuiStopsTheWalkOfTheList)
{
    struct Case {
        const char* what;
        float zuoGuiX;
        int zuoGuiState;
        int afterZuoGui;  // state of the monster listed after it
    } cases[] = {
        {"touched ZuoGui shields the rest", 300, 21, 21},
        {"ZuoGui out of reach", 600, 21, 42},
        {"ZuoGui still growing in", 300, 61, 42},
    };
    for (const Case& c : cases) {
        Shot* s = plainShot(300, 300, 60);
        Monster* first = monster(1, 300, 300);
        Monster* zuoGui = monster(3, c.zuoGuiX, 300, c.zuoGuiState);
        Monster* last = monster(1, 300, 300);
        s->doUpdate(kDt);
        EXPECT_EQ(first->getState(), 42) << c.what;
        EXPECT_EQ(zuoGui->getState(), c.zuoGuiState) << c.what;
        EXPECT_EQ(last->getState(), c.afterZuoGui) << c.what;
        for (Monster* m : {first, zuoGui, last}) m->removeFromParent();
        world()->getMonsters()->removeAllObjects();
        s->removeFromParent();
    }
}

TEST_F(ShotHitTest, HitEffectsFollowTheSkill)
{
    struct Case {
        int skill;
        int hits;
        bool ice;
        bool sparks;
        bool blast;
    } cases[] = {
        {8, 1, true, false, false},  {16, 2, true, false, false}, {26, 1, false, true, false},
        {27, 2, false, false, true}, {4, 1, false, false, false},
    };
    for (const Case& c : cases) {
        Monster* m = monster(1, 250, 260);
        m->m_Hits = c.hits;
        Shot* s = plainShot(260, 260, 40, c.skill);
        // Taken before the hit, because the monster has children of its own and only the added
        // spark should count.
        const size_t monsterChildren = m->getChildrenCount();
        const int shots = shotsOnField();
        s->doUpdate(kDt);
        EXPECT_EQ(m->getState(), c.hits == 1 ? 42 : 43) << c.skill;

        engine::Node* ice = layer->getChildByTag(1000);
        EXPECT_EQ(ice != nullptr, c.ice) << c.skill;
        if (ice) {
            EXPECT_EQ(ice->getPosition(), m->getPosition());
            EXPECT_FLOAT_EQ(ice->getScale(), 0.3f);
            EXPECT_EQ(ice->getZOrder(), 10);
            // Shaken, shrunk and swept away by the shot's call-back.
            frames(50);
            EXPECT_EQ(layer->getChildByTag(1000), nullptr) << c.skill;
        }
        EXPECT_EQ(m->getChildrenCount(), monsterChildren + (c.sparks ? 1 : 0)) << c.skill;
        if (c.sparks) {
            EXPECT_EQ(m->getChildren().back()->getZOrder(), 3);
            auto* spark = dynamic_cast<HxSpriteX*>(m->getChildren().back());
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->m_SequenceIndex, 0);
        }
        EXPECT_EQ(shotsOnField(), shots + (c.blast ? 1 : 0)) << c.skill;
        if (c.blast) {
            // The spent shot is moved off to x = 1000, while the blast, a new shot and the last
            // child of the layer, appears where the hit took place.
            EXPECT_FLOAT_EQ(s->getPositionX(), 1000.f);
            auto* blast = static_cast<Shot*>(layer->getChildren().back());
            EXPECT_EQ(blast->getPosition(), engine::Vec2(260, 260));
            EXPECT_EQ(blast->getType(), 3);
        }
        m->removeFromParent();
        world()->getMonsters()->removeAllObjects();
        layer->removeAllChildren();
    }
}

// A credit needs the right skill, mission and monster kind together: skill 24 earns mission 105
// with kind 1 but not with kind 2. Skill 26 credits mission 88 twice for one kill.
TEST_F(ShotHitTest, KillsCreditTheMissionsOfTheirSkill)
{
    struct Case {
        int skill;
        int kind;
        int slot;      // 1-3, where the mission stands
        int mission;
        int targetKind;  // "num_2" of the mission
        int credits;
    } cases[] = {
        {24, 1, 1, 105, 1, 1}, {24, 2, 1, 105, 1, 0}, {9, 4, 2, 3, 4, 1},   {10, 6, 3, 181, 6, 1},
        {9, 4, 2, 3, 1, 0},    {20, 1, 3, 134, 1, 1}, {17, 1, 1, 8, 1, 1},   {14, 1, 2, 189, 1, 1},
        {22, 1, 1, 56, 1, 1},  {29, 1, 2, 150, 1, 1}, {26, 1, 2, 88, 1, 2},  {26, 1, 1, 25, 1, 1},
        {16, 1, 3, 129, 1, 1}, {18, 1, 1, 44, 1, 1},  {4, 1, 2, 160, 1, 1},  {25, 1, 3, 184, 1, 1},
        {19, 1, 1, 10, 1, 0},  {4, 1, 1, 105, 1, 0},
    };
    for (const Case& c : cases) {
        // 900 to 902 fill the slots that are not under test; the mission of the case replaces one
        // of them.
        int ids[3] = {900, 901, 902};
        ids[c.slot - 1] = c.mission;
        missions(ids[0], ids[1], ids[2], 10, c.targetKind);
        Monster* m = monster(c.kind, 100, 100);
        // The shot is far from the monster, so no contact adds a credit; WanChenRenWu() is called
        // directly.
        Shot* s = plainShot(500, 300, 10, c.skill);
        s->WanChenRenWu(m);
        const std::string hook = "renwu_" + std::to_string(c.slot) + "_jin_du 1";
        EXPECT_EQ(hookCalls(hook), c.credits) << "skill " << c.skill << ", mission " << c.mission;
        // The total of recorded calls must equal the expected credits, which shows that no other
        // slot was touched.
        exec("__n = #calls");
        EXPECT_EQ(number("__n"), c.credits) << "skill " << c.skill;
    }
}

// Two updates give two resets while the mission is open, even from progress 0. At progress 10 the
// target of 10 is reached and nothing is reset.
TEST_F(ShotHitTest, OneBlowMissionsRestartEveryFrameTheirSkillLives)
{
    struct Case {
        int skill;
        int slot;
        int mission;
        int progress;
        int resets;  // over two frames
    } cases[] = {
        {16, 2, 27, 3, 2}, {16, 2, 27, 10, 0}, {24, 3, 142, 0, 2},
        {25, 1, 184, 9, 2}, {25, 1, 27, 3, 0},  {17, 1, 27, 3, 0},
    };
    for (const Case& c : cases) {
        int ids[3] = {900, 901, 902};
        ids[c.slot - 1] = c.mission;
        missions(ids[0], ids[1], ids[2], 10);
        script("renwu_t.RenWuJinDu_" + std::to_string(c.slot) + " = " + std::to_string(c.progress));
        Shot* s = plainShot(500, 300, 10, c.skill);
        s->doUpdate(kDt);
        s->doUpdate(kDt);
        EXPECT_EQ(hookCalls("renwu_" + std::to_string(c.slot) + "_jin_du 0"), c.resets)
            << "skill " << c.skill << ", mission " << c.mission << ", progress " << c.progress;
        // missions() does not write the progress, so it is set back here before the next case.
        script("renwu_t.RenWuJinDu_" + std::to_string(c.slot) + " = 0");
        s->removeFromParent();
    }

    // The reset comes before the frame's kills are credited.
    missions(900, 27, 902, 10);
    script("renwu_t.RenWuJinDu_2 = 3");
    monster(1, 500, 300);
    plainShot(500, 300, 10, 16)->doUpdate(kDt);
    EXPECT_EQ(text("calls[1]"), "renwu_2_jin_du 0");
    // The credit passes progress plus one. The recorded reset leaves the 3 in the script table
    // unchanged, so the second call carries 4 and not 1.
    EXPECT_EQ(text("calls[2]"), "renwu_2_jin_du 4");
}

}  // namespace
