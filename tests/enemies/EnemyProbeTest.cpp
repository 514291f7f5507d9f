// Monsters, coins and props as scripts see them through EnemyProbe and
// PickupProbe: what they read is what the round holds; other nodes read
// as nothing.
#include <gtest/gtest.h>

#include "enemies/EnemyProbe.h"
#include "enemies/EnemyRound.h"
#include "scene/RoundProbe.h"
#include "world/Money.h"
#include "world/MoveAI.h"
#include "world/PickupProbe.h"

namespace {

// Opens the three script modules on a normal round, places one monster, one coin and one prop, and
// lets a Lua chunk assert what the probes report about them. RoundProbe hands out the nodes, and
// the two other probes turn a node into a table of values.
class EnemyProbeTest : public testsupport::EnemyRound {
protected:
    void SetUp() override
    {
        EnemyRound::SetUp();
        luaopen_Round(L);
        luaopen_Enemies(L);
        luaopen_Pickups(L);
    }
};

TEST_F(EnemyProbeTest, ScriptsReadMonstersCoinsAndProps)
{
    // Wounded reads as state 43 and getAwayAI_2 as moveAI 4 in the chunk below.
    Monster* m = spawn(6, MoveAI::getAwayAI_2, {300, 200}, ObjectState::Wounded);
    world()->createMoney(3)->m_Collected = true;
    world()->createProp(44);
    exec(R"(
        local m = EnemyProbe:monster(RoundProbe:listAt('monsters', 0))
        assert(m.kind == 6 and m.state == 43 and m.moveAI == 4 and m.hitsLeft == 3, m.state)
        assert(m.liveTime == 10 and math.abs(m.deathTimer - 0.3) < 1e-6)
        local c = PickupProbe:pickup(RoundProbe:listAt('moneys', 0))
        assert(c.what == 'coin' and c.kind == 3 and c.lifeLeft == 4 and c.collected)
        local p = PickupProbe:pickup(RoundProbe:listAt('props', 0))
        assert(p.what == 'prop' and p.id == 44 and p.group == 14)
        local field = RoundProbe:curLayer()
        assert(EnemyProbe:monster(field) == nil and EnemyProbe:kind(nil) == -1)
        assert(PickupProbe:pickup(field) == nil and PickupProbe:propGroup(RoundProbe:hero()) == -1)
    )");
    // Changed after the first read, which gave 3, so the probe has to look at the live monster and
    // not at an earlier answer.
    m->m_Hits = 1;
    exec("assert(EnemyProbe:hitsLeft(RoundProbe:listAt('monsters', 0)) == 1)");
}

}  // namespace
