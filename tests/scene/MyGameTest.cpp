// The game scene: its mode from Link, the choice between tutorial and a
// normal round, the start signal 4.5 s after the build, and the current
// layer's replacement.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "scene/MyGame.h"
#include "script/ScriptFixture.h"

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
    MyGame* enter(int tag, int linkMode)
    {
        exec("calls = {}; renwu_t = { JiaoCheng_Tag = " + std::to_string(tag) + " }");
        Link::getInstance()->setGameMode(linkMode);
        MyGame* game = MyGame::create();
        engine::Director::getInstance()->replaceScene(game);
        frames(1);
        return game;
    }
};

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

TEST_F(MyGameTest, TutorialOrNormalRound)
{
    struct Case {
        int tag;
        int linkMode;
        bool tutorial;
        int stepAfter;
    } cases[] = {
        {999, 1, true, 3},     // tutorial not completed: tutorial, step kept
        {0, 0, true, 3},
        {1000, 2, true, 0},    // tutorial chosen: step reset
        {1000, 7, true, 0},
        {1000, 1, false, 3},
        {1000, 0, false, 3},
    };
    for (const Case& c : cases) {
        GlobalObj::getInstance()->m_JiaoChengStep = 3;
        MyGame* game = enter(c.tag, c.linkMode);
        EXPECT_EQ(GlobalObj::getInstance()->m_InJiaoCheng, c.tutorial) << c.tag << "/" << c.linkMode;
        EXPECT_EQ(GlobalObj::getInstance()->m_JiaoChengStep, c.stepAfter) << c.tag << "/" << c.linkMode;
        EXPECT_EQ(text("table.concat(calls, ' ')"), c.tutorial ? "" : "renWuTask go_UI");
        EXPECT_EQ(game->getState(), MyGameState_Starting);
    }
}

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

TEST_F(MyGameTest, ReplacingTheCurrentLayerRemovesTheOldOneAtTheEndOfTheFrame)
{
    MyGame* game = enter(999, 1);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    game->setCurLayer(first, MyGame::kCurLayerTag);
    EXPECT_EQ(first->getParent(), game);
    EXPECT_EQ(first->getZOrder(), 0);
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

    game->setCurLayer(nullptr, 0);
    EXPECT_EQ(game->getCurLayer(), nullptr);
    frames(1);
    EXPECT_EQ(second->getParent(), nullptr);
    second->release();
}

}  // namespace
