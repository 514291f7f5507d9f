// The tutorial's step machine: each trigger's hint plays out and its
// call-back moves the step on; the end of play in free play; a missing
// hint picture; a player who stops in step 0; a replay.
#include <gtest/gtest.h>

#include <string>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/Link.h"
#include "enemies/Monster.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "scene/RoundProbe.h"
#include "tutorial/HelpTestLayer.h"
#include "tutorial/HxTeachLayer.h"
#include "tutorial/JiaoCheng.h"
#include "tutorial/TeachHint.h"
#include "tutorial/TestMonster.h"
#include "tutorial/TutorialFixture.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"
#include "world/MoneyCreater.h"
#include "world/MonsterKind.h"

namespace {

using testsupport::TutorialFixture;

class JiaoChengTest : public TutorialFixture {
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        script("TongJiScene = function() calls[#calls + 1] = 'TongJiScene' end");
    }
    // The hint pictures on the tutorial field, by file.
    int hints(const char* picture)
    {
        int n = 0;
        for (engine::Node* child : teach()->getChildren())
            if (RoundProbe::pictureFile(child).find(picture) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(JiaoChengTest, EachStepsHintLeadsToTheNextStep)
{
    startTutorial();
    Actor* h = hero();
    ASSERT_NE(h, nullptr);
    engine::Node* coinHint = teach()->getChildByTag(ChildTag::PracticeHintA);
    ASSERT_NE(coinHint, nullptr);

    // Step 0 ends with the 15th coin: the coin hint leaves in 0.5 s, the
    // "well done" hint waits 2 s and flies 3 s.
    JiaoCheng::coinsCollected(h);
    EXPECT_EQ(hints("jiaoxue/clew_06.png"), 1);
    seconds(0.6f);
    EXPECT_EQ(coinHint->getPosition(), TeachHint::offScreen());
    seconds(4.2f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::Coins);
    seconds(0.3f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::RamGhost);

    // Step 1: the hero sets the ghost up; ramming it ends the step 1 + 3 s later.
    seconds(0.02f);  // the hero's practice frame stages the ghost
    EXPECT_FALSE(h->m_PracticeStepPending);
    engine::Node* ghostHint = teach()->getChildByTag(ChildTag::PracticeHintB);
    ASSERT_NE(ghostHint, nullptr);
    EXPECT_EQ(ghostHint->getZOrder(), 2);
    seconds(0.2f);
    ASSERT_EQ(world()->getMonsters()->count(), 1u);
    JiaoCheng::ghostRammed(h);
    seconds(3.9f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::RamGhost);
    seconds(0.2f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::PowerUps);
    EXPECT_EQ(ghostHint->getPosition(), TeachHint::offScreen());
    EXPECT_FALSE(h->m_PracticeStepPending);  // the hero staged the props at once

    // Step 2: five props taken, 2 + 3 s of hint; the step-3 call-back sets
    // the latch and the hero hands over to free play in its next frame.
    game()->setMode(MyGameMode_JiaoCheng);
    JiaoCheng::propsTaken(h);
    seconds(4.9f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::PowerUps);
    seconds(0.2f);
    EXPECT_FALSE(h->m_PracticeStepPending);

    // Step 3's hand-over: a normal round's mode, free play, three hints.
    EXPECT_EQ(tutorialStep(), JiaoCheng::FreePlay);
    EXPECT_EQ(h->getMode(), ActorMode::Normal);
    EXPECT_EQ(game()->getMode(), MyGameMode_Normal);
    EXPECT_EQ(hints("jiaoxue/clew_04.png"), 1);
    EXPECT_EQ(hints("jiaoxue/clew_05.png"), 1);
    EXPECT_EQ(hints("jiaoxue/clew_06.png"), 4);  // three flown off, the last waiting above
    for (engine::Node* child : teach()->getChildren()) {
        if (RoundProbe::pictureFile(child).find("jiaoxue/clew_0") != std::string::npos &&
            child->getPositionY() > H + 100.f && child->getPositionY() < H + 200.f) {
            EXPECT_EQ(child->getZOrder(), 2000);
        }
    }

    // The end of play in free play: statistics, out of the tutorial, normal mode.
    Link::getInstance()->setGameMode(2);
    EXPECT_TRUE(JiaoCheng::endOfPlay());
    EXPECT_EQ(tutorialStep(), JiaoCheng::Finished);
    EXPECT_EQ(hookCalls("TongJiScene"), 1);
    EXPECT_FALSE(GlobalObj::getInstance()->m_InJiaoCheng);
    EXPECT_EQ(Link::getInstance()->getGameMode(), 1);
    EXPECT_EQ(game()->getCurLayer(), nullptr);
}

TEST_F(JiaoChengTest, FreePlayDropsCoinsFromASpawnerOfItsOwn)
{
    // A fresh process has no coin spawner; after a normal round one is left behind.
    engine::RefPtr<MoneyCreater> keep(MoneyCreater::create());
    MoneyCreater* leftover = keep.get();
    leftover->m_FrameCount = 7;
    for (MoneyCreater* before : {static_cast<MoneyCreater*>(nullptr), leftover}) {
        world()->setMoneyCreater(before);
        startTutorial();
        setTutorialStep(JiaoCheng::HandOver);
        JiaoCheng::beginFreePlay();
        MoneyCreater* coins = world()->getMoneyCreater();
        ASSERT_NE(coins, nullptr);
        EXPECT_NE(coins, before);
        EXPECT_EQ(coins->m_FrameCount, MoneyCreater::kFirstCount);
        const size_t practiceCoins = world()->getMoneys()->count();
        seconds(1.f);  // the first drop is 50 frames in
        EXPECT_GT(world()->getMoneys()->count(), practiceCoins);
    }
}

TEST_F(JiaoChengTest, TheEndOfPlayBeforeFreePlayIsTheHerosRevive)
{
    startTutorial();
    for (int s : {0, 1, 2, 3, 5}) {
        setTutorialStep(s);
        EXPECT_FALSE(JiaoCheng::endOfPlay()) << s;
        EXPECT_EQ(tutorialStep(), s);
    }
    EXPECT_EQ(hookCalls("TongJiScene"), 0);
    EXPECT_TRUE(GlobalObj::getInstance()->m_InJiaoCheng);
}

TEST_F(JiaoChengTest, AMissingHintPictureCostsOneLineAndTheTutorialGoesOn)
{
    startTutorial();
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::TextureCache::getInstance()->removeAllTextures();
    logLines.clear();
    JiaoCheng::coinsCollected(hero());
    int lines = 0;
    for (const std::string& line : logLines)
        if (line.find("jiaoxue/clew_06.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    seconds(5.1f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::RamGhost);
}

TEST_F(JiaoChengTest, APlayerWhoNeverTakesTheFifteenthCoinStaysInStepZero)
{
    startTutorial();
    const size_t coins = world()->getMoneys()->count();
    seconds(30.f);
    EXPECT_EQ(tutorialStep(), JiaoCheng::Coins);
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    EXPECT_EQ(world()->getProps()->count(), 0u);
    EXPECT_EQ(world()->getMoneys()->count(), coins);
    EXPECT_EQ(GameDataCount::getInstance()->getGameTime(), 0.f);
    EXPECT_EQ(spawner()->getSetPieces(), 1);
}

// A player who walks out of the tutorial (the pause dialog's Restart, or
// Quit and the Tutorial entry) right after a step's trigger starts the next
// one from step 0, and every step still ends by its own trigger: the spent
// ghost latch and the props already counted stay with the old tutorial.
TEST_F(JiaoChengTest, ATutorialLeftMidwayLeavesNothingToTheNextOne)
{
    struct Case {
        const char* what;
        int leftIn;  // the step the player walks out of, just after its trigger
    } cases[] = {{"the ghost rammed", JiaoCheng::RamGhost}, {"three props taken", JiaoCheng::PowerUps}};
    for (const Case& c : cases) {
        startTutorial();
        setTutorialStep(c.leftIn);
        step(2);  // the hero stages the step's set piece
        seconds(4.2f);
        const engine::Vec2 at = hero()->getPosition();
        if (c.leftIn == JiaoCheng::RamGhost) {
            ASSERT_EQ(world()->getMonsters()->count(), 1u) << c.what;
            static_cast<Monster*>(world()->getMonsters()->objectAt(0))->setPosition(at);
        } else {
            ASSERT_EQ(world()->getProps()->count(), 5u) << c.what;
            for (size_t i = 0; i < 3; ++i) static_cast<GameObj*>(world()->getProps()->objectAt(i))->setPosition(at);
        }
        step(4);
        EXPECT_EQ(tutorialStep(), c.leftIn) << c.what;

        startRound(2);  // a new player's Restart: JiaoCheng_Tag still below 1000
        EXPECT_EQ(tutorialStep(), JiaoCheng::Coins) << c.what;
        setTutorialStep(c.leftIn);
        step(2);
        seconds(4.2f);
        const engine::Vec2 again = hero()->getPosition();
        if (c.leftIn == JiaoCheng::RamGhost) {
            ASSERT_EQ(world()->getMonsters()->count(), 1u) << c.what;
            static_cast<Monster*>(world()->getMonsters()->objectAt(0))->setPosition(again);
            step(2);
            seconds(4.2f);
            EXPECT_EQ(tutorialStep(), JiaoCheng::PowerUps) << c.what;
        } else {
            // Two props are not five: the step waits for three more.
            for (size_t i = 0; i < 2; ++i) static_cast<GameObj*>(world()->getProps()->objectAt(i))->setPosition(again);
            step(4);
            seconds(6.f);
            EXPECT_EQ(tutorialStep(), JiaoCheng::PowerUps) << c.what;
            EXPECT_EQ(hints("jiaoxue/clew_06.png"), 0) << c.what;
        }
        EXPECT_EQ(s_PracticePropCount, c.leftIn == JiaoCheng::PowerUps ? 2 : 0) << c.what;
    }
}

TEST_F(JiaoChengTest, AReplayLeavesNothingOfTheTutorialBefore)
{
    startTutorial();
    spawner()->CTShiDaoJu();  // its monsters and props would come 4 s later
    seconds(1.f);
    setTutorialStep(JiaoCheng::PowerUps);
    script("renwu_t.JiaoCheng_Tag = 1000");
    startRound(2);
    EXPECT_EQ(tutorialStep(), JiaoCheng::Coins);
    ASSERT_NE(practice(), nullptr);
    EXPECT_EQ(spawner()->getParent(), practice());
    seconds(5.f);
    EXPECT_EQ(world()->getMonsters()->count(), 0u);
    EXPECT_EQ(world()->getProps()->count(), 0u);
    EXPECT_EQ(spawner()->getSetPieces(), 1);
}

}  // namespace
