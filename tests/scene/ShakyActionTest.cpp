// The screen shake: twelve moves and a rest, one at a time, ending where
// it began.
#include <gtest/gtest.h>

#include "app/GlobalObj.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "scene/RoundFixture.h"
#include "scene/ShakyAction.h"
#include "world/GameObjManager.h"

namespace {

// Drives a screen shake step by step and checks where the layer stands and when a new shake may
// start. The fixture puts one layer in a running scene and hands it to the world through
// blindLayer, because shakeCurLayer takes no argument and works on that layer. The flag
// m_ShakeReady in GlobalObj is the shared state: a started shake lowers it, and both the end of
// the action and an early stop raise it again.
class ShakyActionTest : public testsupport::RoundFixture {
protected:
    void SetUp() override
    {
        RoundFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        layer = engine::Node::create();
        scene->addChild(layer);
        world()->blindLayer(layer);
    }
    engine::Node* layer = nullptr;
};

TEST_F(ShakyActionTest, OneShakeAtATimeEndingAtTheRestingPosition)
{
    ASSERT_TRUE(ShakyAction::shakeCurLayer());
    EXPECT_FALSE(GlobalObj::getInstance()->m_ShakeReady);
    step(3);
    EXPECT_NE(layer->getPosition(), engine::Vec2(0, 0));
    // 3 + 54 = 57 steps, which at 60 per second make the 0.95 s.
    step(54);  // 0.95 s in: resting, and still guarded
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(ShakyAction::shakeCurLayer());
    // 66 steps in total, so the rest after the last move has run out too.
    step(9);  // past 1.1 s
    EXPECT_TRUE(GlobalObj::getInstance()->m_ShakeReady);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(ShakyAction::shakeCurLayer());
}

TEST_F(ShakyActionTest, LeavingTheSceneMidShakeAllowsTheNextShake)
{
    ASSERT_TRUE(ShakyAction::shakeCurLayer());
    step(3);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(2);
    EXPECT_TRUE(GlobalObj::getInstance()->m_ShakeReady);

    // A layer that stops its actions mid-shake re-arms it too.
    engine::Node* next = engine::Node::create();
    engine::Director::getInstance()->getRunningScene()->addChild(next);
    // The first layer went with the replaced scene, so the new one has to be bound before the next
    // shake.
    world()->blindLayer(next);
    ASSERT_TRUE(ShakyAction::shakeCurLayer());
    step(3);
    next->stopAllActions();
    step();
    EXPECT_TRUE(GlobalObj::getInstance()->m_ShakeReady);
    EXPECT_TRUE(ShakyAction::shakeCurLayer());
}

TEST_F(ShakyActionTest, TheMovesCircleTheGivenPoint)
{
    ShakyAction* shake = ShakyAction::create();
    layer->setPosition(10, 20);
    layer->runAction(shake->getShakyAction(engine::Vec2(10, 20)));
    EXPECT_FLOAT_EQ(shake->getAmplitude(), 3.f);
    float maxOff = 0.f;
    // 70 steps are more than the 66 after which the first test finds the shake over.
    for (int i = 0; i < 70; ++i) {
        step();
        maxOff = std::max(maxOff, std::abs(layer->getPositionX() - 10.f));
        EXPECT_GE(layer->getPositionY(), 20.f);  // every move goes up or back
    }
    EXPECT_FLOAT_EQ(maxOff, 3.f);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(10, 20));
}

}  // namespace
