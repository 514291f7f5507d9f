// The practice spawner: its set pieces, the clock and world it runs only
// in free play (the prop spawner stopping at 120 s), and the scripts' view
// of the tutorial.
#include <gtest/gtest.h>

#include "app/GameDataCount.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "tutorial/HelpTestLayer.h"
#include "tutorial/JiaoCheng.h"
#include "tutorial/TestMonster.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialProbe.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/Prop.h"
#include "world/PropCreater.h"

namespace {

using testsupport::TutorialFixture;

// Both counters are file-wide rather than members, so a test can read them without keeping a
// pointer to either spawner. countSpawners puts them back to zero.
int propSteps = 0;
int waveSteps = 0;
struct CountingProps : PropCreater {
    // The base update is not called, so a step is counted and spawns nothing.
    void update(float) override { ++propSteps; }
};
struct CountingWaves : MonsterCreater {
    void update(float) override { ++waveSteps; }
};

class TestMonsterTest : public TutorialFixture {
protected:
    // Call this after startTutorial, whose round leaves practice spawners of its own in the same
    // two slots.
    void countSpawners()
    {
        propSteps = waveSteps = 0;
        auto* props = new CountingProps();
        // autorelease gives up the reference from new when the pool drains; after that the spawner
        // lives by what the world's slot holds.
        props->autorelease();
        auto* waves = new CountingWaves();
        waves->autorelease();
        world()->setPropCreater(props);
        world()->setMonsterCreater(waves);
    }
};

TEST_F(TestMonsterTest, TheGhostToRamComesATenthOfASecondAfterItsHint)
{
    startTutorial();
    spawner()->CTxiaogui();
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    // 3 frames are too early for the ghost; 6 more bring the time to 0.15 s, past its delay.
    seconds(0.05f);
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    seconds(0.1f);
    ASSERT_EQ(world()->getMonsters()->count(), 1u);
    auto* ghost = static_cast<Monster*>(world()->getMonsters()->objectAt(0));
    EXPECT_EQ(ghost->m_Kind, MonsterKind::ZuoGui);
    EXPECT_EQ(ghost->getMoveAI(), MoveAI::getAwayAI_2);
    EXPECT_FLOAT_EQ(ghost->getSpeeed(), 270.f);
    EXPECT_FLOAT_EQ(ghost->getMoveAngle(), 180.f);
    // It spins at 100 degrees a second while it grows in.
    EXPECT_NEAR(ghost->getRotation(), -180.f + 100.f * ghost->getStateTimer(), 1e-3f);
    // The base angle is minus the move angle: 0.05 s after it appears the ghost stands at -175.
    // Its huge live time keeps it from expiring before the player rams it, which is what ends step
    // 1.
    EXPECT_GT(ghost->getLiveTime(), 1e9f);
    EXPECT_TRUE(TutorialProbe::staged("CTmonster5"));
}

TEST_F(TestMonsterTest, ThePowerUpPieceLaysTwoRowsOfTenAndFiveProps)
{
    startTutorial();
    spawner()->CTShiDaoJu();
    ASSERT_EQ(spawner()->getChildrenCount(), 1u);  // its hint sits on the spawner
    // The two waits bracket the 4 s delay: nothing at 3.9 s, the whole piece at 4.1 s.
    seconds(3.9f);
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    seconds(0.2f);
    ASSERT_EQ(world()->getMonsters()->count(), 20u);
    struct RowCase {
        float y, moveAngle, rotation;
    };
    // The upper row lies at y 340 and starts its spin at about -106.28 degrees, the lower at y 140
    // and about 86.86.
    const RowCase rows[] = {{H / 2.f + 100.f, 6.2831855f, -6.2831855f - 100.f},
                            {H / 2.f - 100.f, 3.1415927f, 90.f - 3.1415927f}};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 10; ++i) {
            // The index relies on list order: the upper row's ten come first, then the lower
            // row's, both from left to right.
            auto* m = static_cast<Monster*>(world()->getMonsters()->objectAt(static_cast<size_t>(r * 10 + i)));
            EXPECT_EQ(m->m_Kind, MonsterKind::ShiSheng);
            EXPECT_EQ(m->getMoveAI(), MoveAI::idleAI);
            EXPECT_FLOAT_EQ(m->getPositionX(), 100.f + 70.f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(m->getPositionY(), rows[r].y);
            EXPECT_FLOAT_EQ(m->getMoveAngle(), rows[r].moveAngle);
            EXPECT_NEAR(m->getRotation(), rows[r].rotation + 100.f * m->getStateTimer(), 1e-3f);
        }
        EXPECT_FLOAT_EQ(static_cast<Monster*>(world()->getMonsters()->objectAt(static_cast<size_t>(r * 10 + 9)))
                            ->getPositionX(),
                        730.f);
    }
    struct PropCase {
        int id;
        float x;
    };
    // The props stand at x 127, 227, 327, 527 and 627. The middle place, 427, stays free; it is
    // where the hero starts.
    const PropCase props[] = {{2, W / 2.f - 300.f}, {44, W / 2.f - 200.f}, {8, W / 2.f - 100.f},
                              {32, W / 2.f + 100.f}, {65, W / 2.f + 200.f}};
    ASSERT_EQ(world()->getProps()->count(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        auto* p = static_cast<Prop*>(world()->getProps()->objectAt(i));
        EXPECT_EQ(p->getPropId(), props[i].id);
        EXPECT_FLOAT_EQ(p->getPositionX(), props[i].x);
        EXPECT_FLOAT_EQ(p->getPositionY(), H / 2.f);
        EXPECT_FLOAT_EQ(p->getSpeeed(), 0.f);
    }
    // Bit 1 is the coin piece staged by the tutorial's start; the single CTShiDaoJu call adds 8,
    // 16 and 32, which makes 57.
    EXPECT_EQ(spawner()->getSetPieces(), 1 | 8 | 16 | 32);
}

TEST_F(TestMonsterTest, TheClockAndTheWorldRunOnlyInFreePlayAndPropsStopAt120)
{
    startTutorial();
    countSpawners();
    for (int s : {JiaoCheng::Coins, JiaoCheng::RamGhost, JiaoCheng::PowerUps, JiaoCheng::HandOver,
                  JiaoCheng::Finished}) {
        setTutorialStep(s);
        seconds(0.5f);
        EXPECT_EQ(GameDataCount::getInstance()->getGameTime(), 0.f) << s;
    }
    // Both counters can only grow, so a sum of 0 shows that neither spawner stepped.
    EXPECT_EQ(propSteps + waveSteps, 0);

    setTutorialStep(JiaoCheng::FreePlay);
    seconds(1.f);
    EXPECT_NEAR(GameDataCount::getInstance()->getGameTime(), 1.f, 1e-3f);
    EXPECT_EQ(propSteps, 60);
    EXPECT_EQ(waveSteps, 60);

    // The clock moves before the prop spawner's limit is tested. The other way round, 119.95
    // itself would allow a third step.
    GameDataCount::getInstance()->setGameTime(119.95f);
    propSteps = waveSteps = 0;
    seconds(1.f);
    EXPECT_EQ(propSteps, 2);  // at 119.967 and 119.983; at 120.0 and after no more
    EXPECT_EQ(waveSteps, 60);
}

TEST_F(TestMonsterTest, ScriptsReadTheStepEnergyAndSetPieces)
{
    luaopen_Tutorial(L);
    // Before a round there is no practice layer, and the probe answers -1 and false instead of
    // failing.
    exec("assert(TutorialProbe:energy() == -1 and not TutorialProbe:dashing())");
    startTutorial();
    // No frame runs between this and the script, so nothing regenerates, and 42.5 is exact in
    // binary, so the script can compare with ==.
    practice()->setEnergy(42.5f);
    exec(R"(
        assert(TutorialProbe:step() == 0 and TutorialProbe:running())
        assert(TutorialProbe:energy() == 42.5 and TutorialProbe:dashFrames() == 0)
        assert(TutorialProbe:setPieces() == 1)
        assert(TutorialProbe:staged('CTmoney') and not TutorialProbe:staged('CTDaoju'))
        assert(not TutorialProbe:staged('nothing') and not TutorialProbe:staged(nil))
    )");
}

}  // namespace
