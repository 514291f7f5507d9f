// The orbiting staff: its wait off the field, the clockwise orbit around
// the hero, its hits by the hit rule and the missions it credits.
#include <gtest/gtest.h>

#include <cmath>

#include "attacks/AttackField.h"
#include "attacks/DogSkill.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"

namespace {

class DogSkillTest : public testsupport::AttackField {
protected:
    void SetUp() override
    {
        AttackField::SetUp();
        hero = world()->createActor();
        hero->setPosition(400, 240);
        staff = DogSkill::create();
        layer->addChild(staff, 1000, 3001);
    }
    // The staff's picture (its only child).
    HxSpriteX* picture() const { return dynamic_cast<HxSpriteX*>(staff->getChildren().at(0)); }
    // Past the start delay, landing on `angle`.
    void startAt(float angle)
    {
        staff->doUpdate(3.9f);
        staff->setAngel(angle + 50.f * 0.1f);
        staff->doUpdate(0.1f);
    }
    Monster* monsterAt(int kind, int state, const engine::Vec2& at)
    {
        Monster* m = world()->createMonster(kind, MoveAI::idleAI);
        m->setPosition(at);
        m->setState(state);
        return m;
    }

    Actor* hero = nullptr;
    DogSkill* staff = nullptr;
};

TEST_F(DogSkillTest, WaitsOffTheFieldThenOrbitsClockwiseAtItsRadius)
{
    EXPECT_FLOAT_EQ(staff->getBodyRadius(), 24.f);
    EXPECT_FLOAT_EQ(staff->getR(), 70.f);
    ASSERT_NE(picture(), nullptr);
    EXPECT_FLOAT_EQ(picture()->getFrameFrequency(), 10.f);
    staff->setAngel(90.f);

    // 3.85 s: still waiting at x = -100, the angle untouched.
    for (int i = 0; i < 77; ++i) staff->doUpdate(0.05f);
    EXPECT_FLOAT_EQ(staff->getPositionX(), -100.f);
    EXPECT_FLOAT_EQ(staff->getAngel(), 90.f);

    // Then every frame: angle -= 50 dt (back to 360 once below 0), on the
    // orbit around the hero, the picture turned to 100 - angle.
    struct Frame {
        float dt;
        float angle;
    } frames[] = {{0.1f, 85.f}, {0.5f, 60.f}, {1.f, 10.f}, {0.3f, -5.f}, {0.1f, 355.f}, {0.2f, 345.f}};
    for (const Frame& f : frames) {
        staff->doUpdate(f.dt);
        EXPECT_NEAR(staff->getAngel(), f.angle, 1e-3) << f.angle;
        const float a = f.angle * 0.017453292f;
        EXPECT_NEAR(staff->getPositionX(), 400.f + 70.f * std::cos(a), 1e-3) << f.angle;
        EXPECT_NEAR(staff->getPositionY(), 240.f + 70.f * std::sin(a), 1e-3) << f.angle;
        EXPECT_NEAR(picture()->getRotation(), 100.f - f.angle, 1e-3) << f.angle;
    }
}

TEST_F(DogSkillTest, ASecondStaffHalfARoundAwayStaysOpposite)
{
    DogSkill* second = DogSkill::create();
    layer->addChild(second, 1000, 3002);
    staff->setAngel(30.f);
    second->setAngel(210.f);
    for (int i = 0; i < 400; ++i) {
        staff->doUpdate(1.f / 60);
        second->doUpdate(1.f / 60);
    }
    EXPECT_NEAR(staff->getPositionX() - 400.f, 400.f - second->getPositionX(), 1e-2);
    EXPECT_NEAR(staff->getPositionY() - 240.f, 240.f - second->getPositionY(), 1e-2);
}

TEST_F(DogSkillTest, HitsByTheHitRuleAndNothingBeforeItStarts)
{
    // The staff lands at 0 degrees: (470, 240).
    const engine::Vec2 touching(480, 240), apart(470, 300);
    struct Case {
        int kind;
        int state;
        engine::Vec2 at;
        int after;
    } cases[] = {
        {1, ObjectState::Run, touching, ObjectState::State_Dead},
        {3, ObjectState::Run, touching, ObjectState::State_Dead},  // ZuoGui too
        {4, ObjectState::Stun, touching, ObjectState::Wounded},
        {6, ObjectState::Bite, touching, ObjectState::Wounded},
        {2, ObjectState::Spawn, touching, ObjectState::Spawn},
        {2, ObjectState::Wounded, touching, ObjectState::Wounded},
        {2, ObjectState::Run, apart, ObjectState::Run},
    };
    std::vector<Monster*> monsters;
    for (const Case& c : cases) monsters.push_back(monsterAt(c.kind, c.state, c.at));

    staff->setAngel(0.f);
    staff->doUpdate(3.85f);
    for (Monster* m : monsters) EXPECT_NE(m->getState(), ObjectState::State_Dead);

    startAt(0.f);
    for (size_t i = 0; i < monsters.size(); ++i) EXPECT_EQ(monsters[i]->getState(), cases[i].after) << i;

    // Back in a hittable state and still touching: hurt again.
    monsters[2]->setState(ObjectState::Run);
    staff->setAngel(0.f + 50.f / 60);
    staff->doUpdate(1.f / 60);
    EXPECT_EQ(monsters[2]->getState(), ObjectState::Wounded);
}

TEST_F(DogSkillTest, EachTouchCreditsTheMissionsOnTheTouchedKind)
{
    // Mission 53 wants ZuoGui (kind 3), 59 wants kind 4, 10 is not a staff
    // mission although it wants ZuoGui.
    script("renwu_t.RenWu_1 = 53; renwu_t.RenWu_2 = 10; renwu_t.RenWu_3 = 59\n"
           "RenWuData_t[53] = {renwu_Type = 1, num_2 = 3}\n"
           "RenWuData_t[10] = {renwu_Type = 1, num_2 = 3}\n"
           "RenWuData_t[59] = {renwu_Type = 1, num_2 = 4}");
    struct Case {
        int kind;
        int hook1, hook2, hook3;  // progress calls per mission slot
    } cases[] = {{3, 1, 0, 0}, {4, 0, 0, 1}, {2, 0, 0, 0}};
    for (const Case& c : cases) {
        world()->getMonsters()->removeAllObjects();
        clearHookCalls();
        Monster* m = monsterAt(c.kind, ObjectState::Run, {470, 240});
        startAt(0.f);
        EXPECT_EQ(hookCalls("renwu_1_jin_du 1"), c.hook1) << c.kind;
        EXPECT_EQ(hookCalls("renwu_2_jin_du 1"), c.hook2) << c.kind;
        EXPECT_EQ(hookCalls("renwu_3_jin_du 1"), c.hook3) << c.kind;
        // A hurt monster touched again in a hittable state credits again.
        if (c.kind == 4) {
            m->setState(ObjectState::Run);
            staff->doUpdate(0.f);
            EXPECT_EQ(hookCalls("renwu_3_jin_du 1"), 2);
        }
        m->removeFromParent();
    }
}

}  // namespace
