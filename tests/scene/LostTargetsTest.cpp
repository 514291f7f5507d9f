// Homing flowers in a running round whose targets die and leave the
// monster list under them (the indexes they home on then point past the
// list or at other monsters): they end or turn, and nothing reads a freed
// monster (this runs under AddressSanitizer in round_tests_asan too).
#include <gtest/gtest.h>

#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/RoundFixture.h"
#include "world/GameObjManager.h"
#include "world/ObjectState.h"
#include "world/ShotType.h"

namespace {

class LostTargetsTest : public testsupport::RoundFixture {};

TEST_F(LostTargetsTest, HomingFlowersOutliveTheirTargetsSafely)
{
    script("renwu_t.JiNeng_3_Lv = 2 renwu_t.JiNeng_6_Lv = 0");
    startRound();
    startSignal();
    world()->setMonsterCreater(nullptr);
    world()->setPropCreater(nullptr);
    hero()->setPosition(427, 240);
    for (int i = 0; i < 20; ++i) {
        Monster* m = world()->createMonster(1, 5);
        m->setPosition(60.f + 36.f * i, i % 2 ? 420.f : 60.f);
        m->setState(ObjectState::Run);
    }
    step();
    hero()->eatProp(3);  // NianHuaZhi: one flower per monster, homing on its index
    auto flowers = [this] {
        int n = 0;
        for (engine::Node* c : field()->getChildren())
            if (auto* s = dynamic_cast<Shot*>(c)) n += s->getShotType() == ShotType::NianHuaZhi;
        return n;
    };
    ASSERT_EQ(flowers(), 20);
    // The first half die at once and leave the list; the flowers aimed at
    // the last indexes now point past it.
    for (int i = 0; i < 10; ++i) static_cast<Monster*>(world()->getMonsters()->objectAt(i))->setState(ObjectState::State_Dead);
    step(60);
    EXPECT_LE(world()->getMonsters()->count(), 10u);
    EXPECT_LT(flowers(), 20);
    // Every monster goes; every flower ends with nothing to home on.
    for (size_t i = 0; i < world()->getMonsters()->count(); ++i)
        static_cast<Monster*>(world()->getMonsters()->objectAt(i))->setState(ObjectState::State_Dead);
    step(60);
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    EXPECT_EQ(flowers(), 0);
}

}  // namespace
