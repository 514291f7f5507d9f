// The game scene: its mode from Link, the choice between tutorial and a
// normal round, the start signal 4.5 s after the build, and the current
// layer's replacement.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "attacks/DogSkill.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "player/Actor.h"
#include "engine/scene/Scene.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "scene/RoundFixture.h"
#include "script/ScriptFixture.h"
#include "toolkit/ResourcesManager.h"
#include "world/GameObjManager.h"
#include "world/MoveAI.h"

namespace {

class MyGameTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        exec(R"(
            calls = {}
            function renWuTask() calls[#calls + 1] = 'renWuTask' end
            function go_UI() calls[#calls + 1] = 'go_UI' end
        )");
    }
    // Builds a scene for one pair of script tag and Link mode and runs its first frame. An empty
    // scene takes over first, so the scene of an earlier call has left before the new one is made.
    // The tag and the mode are both in place before create(). renwu_t is replaced as a whole, so
    // it carries nothing but JiaoCheng_Tag into the build.
    MyGame* enter(int tag, int linkMode)
    {
        // The earlier case's scene goes first: a tutorial left midway resets
        // the step as it leaves, and the case sets its own step after that.
        const int step = GlobalObj::getInstance()->m_JiaoChengStep;
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames(1);
        GlobalObj::getInstance()->m_JiaoChengStep = step;
        exec("calls = {}; renwu_t = { JiaoCheng_Tag = " + std::to_string(tag) + " }");
        Link::getInstance()->setGameMode(linkMode);
        MyGame* game = MyGame::create();
        engine::Director::getInstance()->replaceScene(game);
        frames(1);
        return game;
    }
};

// Sets both flags and a tutorial step by hand, then shows that create() alone clears the flags but
// leaves the step at 3. The scene is never handed to the Director, so only the autorelease pool
// holds it: one frame destroys it and getInstance() falls back to null. From then on game must not
// be used.
TEST_F(MyGameTest, ConstructionClearsTheRoundFlagsAndRecordsTheInstance)
{
    GlobalObj::getInstance()->m_ActorDead = true;
    GlobalObj::getInstance()->m_InJiaoCheng = true;
    GlobalObj::getInstance()->m_JiaoChengStep = 3;
    MyGame* game = MyGame::create();
    EXPECT_EQ(MyGame::getInstance(), game);
    EXPECT_FALSE(GlobalObj::getInstance()->m_ActorDead);
    EXPECT_FALSE(GlobalObj::getInstance()->m_InJiaoCheng);
    EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, 3);
    EXPECT_EQ(game->getState(), MyGameState_Starting);
    frames(1);  // the pool lets it go
    EXPECT_EQ(MyGame::getInstance(), nullptr);
}

// Tags 999 and 0 lead to the tutorial whichever listed Link mode is set, and keep the step. With
// tag 1000 the mode decides: 2 and 7 open the tutorial from its beginning, 1 and 0 build a normal
// round. So {1000, 7} turns step 2 into 0 and logs no hook, while {1000, 1} keeps step 2 and logs
// both.
TEST_F(MyGameTest, TutorialOrNormalRound)
{
    struct Case {
        int tag;
        int linkMode;
        bool tutorial;
        int stepAfter;
    } cases[] = {
        {999, 1, true, 2},     // tutorial not completed: tutorial, step kept
        {0, 0, true, 2},
        {0, 2, true, 2},
        {1000, 2, true, 0},    // tutorial chosen: step reset
        {1000, 7, true, 0},
        {1000, 1, false, 2},
        {1000, 0, false, 2},
    };
    for (const Case& c : cases) {
        // Step 2 is one the practice only sets up (3 would hand over to free play).
        GlobalObj::getInstance()->m_JiaoChengStep = 2;
        MyGame* game = enter(c.tag, c.linkMode);
        EXPECT_EQ(GlobalObj::getInstance()->m_InJiaoCheng, c.tutorial) << c.tag << "/" << c.linkMode;
        EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, c.stepAfter) << c.tag << "/" << c.linkMode;
        // The joined log checks order as well as presence: a normal build calls renWuTask before
        // go_UI, and a tutorial calls neither.
        EXPECT_EQ(text("table.concat(calls, ' ')"), c.tutorial ? "" : "renWuTask go_UI");
        EXPECT_EQ(game->getState(), MyGameState_Starting);
    }
}

// The two checks stand on either side of the 4.5 s mark: 260 frames of 1/60 s make about 4.33 s,
// and 15 more make about 4.58 s. The tutorial scene then runs for 600 frames, or 10 s, and is
// still in Starting, so the timed start belongs to the normal round alone.
TEST_F(MyGameTest, ANormalRoundStartsRunning4Point5SecondsAfterItsBuild)
{
    MyGame* game = enter(1000, 1);
    EXPECT_EQ(game->getMode(), MyGameMode_Normal);
    frames(260, 1.f / 60.f);  // 4.35 s more
    EXPECT_EQ(game->getState(), MyGameState_Starting);
    frames(15, 1.f / 60.f);
    EXPECT_EQ(game->getState(), MyGameState_Running);

    MyGame* tutorial = enter(999, 1);
    frames(600, 1.f / 60.f);
    EXPECT_EQ(tutorial->getState(), MyGameState_Starting);
}

// setCurLayer switches getCurLayer() at once but only marks the old layer dead; it stays a child
// until the frame ends. Code running in that same frame can therefore still find the old layer
// under the scene.
TEST_F(MyGameTest, ReplacingTheCurrentLayerRemovesTheOldOneAtTheEndOfTheFrame)
{
    MyGame* game = enter(999, 1);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    game->setCurLayer(first, MyGame::kCurLayerTag);
    EXPECT_EQ(first->getParent(), game);
    EXPECT_EQ(first->getZOrder(), 0);
    // The extra references keep both nodes alive after the scene drops them, so getParent() can
    // still be read. Each is given back once its last check is done.
    first->retain();
    second->retain();
    game->setCurLayer(second, MyGame::kCurLayerTag);
    EXPECT_EQ(first->getParent(), game);  // not at once
    EXPECT_TRUE(first->getIsDead());
    EXPECT_EQ(game->getCurLayer(), second);
    frames(1);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), game);
    first->release();

    // Passing null leaves the scene without a current layer, and the previous one goes by the same
    // path, at the end of the next frame.
    game->setCurLayer(nullptr, 0);
    EXPECT_EQ(game->getCurLayer(), nullptr);
    frames(1);
    EXPECT_EQ(second->getParent(), nullptr);
    second->release();
}

}  // namespace

namespace {

using testsupport::RoundFixture;

// These cases need a whole round with field, hero and world, so they start from the data tables
// and the freshly reset world manager of RoundFixture.
class MyGameRoundTest : public RoundFixture {};

TEST_F(MyGameRoundTest, ANormalRoundIsBuiltInOrder)
{
    MyGame* game = startRound();
    GameLayer* f = field();
    // The checks below read through this pointer, so a missing field has to end the case here; the
    // same goes for the hero.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(game->getChildByTag(2), f);
    EXPECT_EQ(world()->getCurLayer(), f);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->getParent(), f);
    EXPECT_EQ(hero()->getPosition(), engine::Vec2(427, 240));
    EXPECT_EQ(hero()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(hero()->getMode(), ActorMode::Appear);
    EXPECT_NE(world()->getPropCreater(), nullptr);
    EXPECT_NE(world()->getMonsterCreater(), nullptr);
    EXPECT_NE(world()->getMoneyCreater(), nullptr);
    EXPECT_GE(f->getBackgroundIndex(), 0);
    exec("__calls = table.concat(calls, ' ')");
    EXPECT_EQ(text("__calls"), "renWuTask go_UI");
    EXPECT_TRUE(ResourcesManager::getInstance()->isSpxLoaded("shisheng"));
    EXPECT_TRUE(ResourcesManager::getInstance()->isSpxLoaded("affect_xiaolongfuti"));
}

// Objects put into the world before the start signal do not survive it: the monster, the money and
// the prop made here are gone once the round runs. The spawner's step count shows that the world
// is not updated while the round waits.
TEST_F(MyGameRoundTest, TheWorldWaitsForTheStartSignalWhichEmptiesItsLists)
{
    struct Counting : MonsterCreater {
        void update(float) override { ++steps; }
        int steps = 0;
    };
    MyGame* game = startRound();
    auto* spawner = new Counting();
    // Set after startRound(), because building the round installs a creater of its own. Counting
    // makes no monsters, so the list can only change through the test or the start signal.
    world()->setMonsterCreater(spawner);
    world()->createMonster(2, 0);
    world()->createMoney(1);
    world()->createProp(3);
    // startRound() has already run one frame, so this makes 261 frames, or 4.35 s. The 15 below
    // reach 276 frames, or 4.6 s, just past the signal.
    step(260);  // 4.35 s in
    EXPECT_EQ(spawner->steps, 0);
    EXPECT_EQ(world()->getMonsters()->count(), 1u);
    step(15);
    EXPECT_EQ(game->getState(), MyGameState_Running);
    EXPECT_GT(spawner->steps, 0);
    EXPECT_TRUE(world()->getMonsters()->empty());
    EXPECT_TRUE(world()->getMoneys()->empty());
    EXPECT_TRUE(world()->getProps()->empty());
    spawner->release();
}

// The halt is set after the start signal, since the signal itself moves the state to Running. The
// second change of AI is undone in the next frame too, which shows that idling is imposed again
// and again and not just once on halting.
TEST_F(MyGameRoundTest, AHaltedRoundHoldsEveryMonsterStillEachFrame)
{
    MyGame* game = startRound();
    startSignal();
    game->setState(MyGameState_Halted);
    Monster* m = world()->createMonster(2, MoveAI::moveToPlayerAI);
    step();
    EXPECT_EQ(m->getMoveAI(), MoveAI::idleAI);
    m->setMoveAI(MoveAI::getAwayAI);
    step();
    EXPECT_EQ(m->getMoveAI(), MoveAI::idleAI);
}

// Without the skill there is no staff at all; level 1 gives one, and levels 2 and 3 give two,
// facing opposite ways at 0 and 180 degrees. The script values go in before startRound(), which
// builds the staffs.
TEST_F(MyGameRoundTest, StaffsFollowTheSkillAndItsLevel)
{
    struct Case {
        int owned;
        int level;
        bool first;
        bool second;
    } cases[] = {{1, 1, true, false}, {1, 2, true, true}, {1, 3, true, true}, {0, 1, false, false}};
    for (const Case& c : cases) {
        script("renwu_t.baodongjiaya = " + std::to_string(c.owned) + "; renwu_t.JiNeng_23_Lv = " +
               std::to_string(c.level));
        MyGame* game = startRound();
        // The cast yields null both for a missing child and for one of another class, so either
        // counts as no staff.
        auto* first = dynamic_cast<DogSkill*>(field()->getChildByTag(3001));
        auto* second = dynamic_cast<DogSkill*>(field()->getChildByTag(3002));
        EXPECT_EQ(first != nullptr, c.first) << c.owned << "/" << c.level;
        EXPECT_EQ(second != nullptr, c.second) << c.owned << "/" << c.level;
        if (first) {
            EXPECT_EQ(first->getZOrder(), 1000);
            EXPECT_FLOAT_EQ(first->getAngel(), 0.f);
        }
        if (second) {
            EXPECT_FLOAT_EQ(second->getAngel(), 180.f);
        }
        // Hiding and showing act on whichever staffs exist; the {0, 1} case makes both calls with
        // none on the field.
        game->YingChangJiaYa_YES();
        for (DogSkill* staff : {first, second}) {
            if (staff) {
                EXPECT_FALSE(staff->isVisible());
            }
        }
        game->YingChangJiaYa_NO();
        for (DogSkill* staff : {first, second}) {
            if (staff) {
                EXPECT_TRUE(staff->isVisible());
            }
        }
    }
}

}  // namespace
