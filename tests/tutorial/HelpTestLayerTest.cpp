// The practice layer: how it sets the guided round up, its dash and energy
// rule, and what the tutorial's play field leaves out (clock, background
// change, stamina).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "enemies/MonsterCreater.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Touch.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "scene/RoundProbe.h"
#include "tutorial/HelpTestLayer.h"
#include "tutorial/HxTeachLayer.h"
#include "tutorial/TestMonster.h"
#include "tutorial/TutorialFixture.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/PropCreater.h"

namespace {

using testsupport::TutorialFixture;

class HelpTestLayerTest : public TutorialFixture {
protected:
    void touch(bool began)
    {
        engine::Touch* t = engine::Touch::create(0, engine::Vec2(W / 2.f, H / 2.f));
        if (began)
            practice()->onTouchesBegan({t});
        else
            practice()->onTouchesEnded({t});
    }
    int audio(const std::string& op, const std::string& path)
    {
        int n = 0;
        for (const engine::AudioRequest& r : engine::AudioEngine::instance().requests())
            if (r.op == op && r.path.find(path) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(HelpTestLayerTest, ANewProfilesStartBuildsThePracticeWorld)
{
    GameDataCount::getInstance()->setGetHelpTestMoneyN(7);
    GameDataCount::getInstance()->setGameTime(33.f);
    startTutorial();
    HelpTestLayer* layer = practice();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(game()->getChildByTag(MyGame::kCurLayerTag), layer);
    EXPECT_TRUE(GlobalObj::getInstance()->m_InJiaoCheng);
    EXPECT_EQ(game()->getState(), MyGameState_Starting);

    // The tutorial play field carries every object; the spawner sits beside it.
    ASSERT_NE(teach(), nullptr);
    EXPECT_EQ(teach()->getParent(), layer);
    EXPECT_EQ(world()->getCurLayer(), teach());
    EXPECT_EQ(spawner()->getParent(), layer);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->getParent(), teach());
    EXPECT_EQ(hero()->getMode(), ActorMode::Practice);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), W / 2.f);
    EXPECT_FLOAT_EQ(hero()->getPositionY(), H / 2.f);
    ASSERT_NE(world()->getPropCreater(), nullptr);
    ASSERT_NE(world()->getMonsterCreater(), nullptr);
    EXPECT_TRUE(world()->getPropCreater()->m_PracticeMode);
    EXPECT_TRUE(world()->getMonsterCreater()->m_PracticeMode);

    // Counters from 0, the field's own HUD without its pause button.
    EXPECT_EQ(GameDataCount::getInstance()->getGetHelpTestMoneyN(), 0);
    EXPECT_EQ(GameDataCount::getInstance()->getGameTime(), 0.f);
    ASSERT_NE(teach()->getPauseButton(), nullptr);
    EXPECT_FALSE(teach()->getPauseButton()->isVisible());
    ASSERT_NE(teach()->getTiLiBar(), nullptr);

    // The grass background on the practice layer, the first hint on the field.
    bool grass = false;
    for (engine::Node* child : layer->getChildren())
        grass = grass || RoundProbe::pictureFile(child).find("map/BG_caodi.png") != std::string::npos;
    EXPECT_TRUE(grass);
    engine::Node* hint = teach()->getChildByTag(ChildTag::PracticeHintA);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getZOrder(), 100);
    EXPECT_FLOAT_EQ(hint->getScaleX(), 0.8f);
    EXPECT_EQ(hint->getPosition(), engine::Vec2(W / 2.f + 50.f, H - 50.f));
    EXPECT_EQ(audio("playMusic", "musice/youxizhong_A.mp3"), 1);
    EXPECT_TRUE(layer->isTouchEnabled());
}

// One frame of the practice dash from a given energy and hero position.
TEST_F(HelpTestLayerTest, TheEnergyRuleTable)
{
    const float dt = kDt;
    struct Case {
        const char* what;
        float energy;
        bool dashing;
        bool touchesBefore;
        engine::Vec2 heroAt;
        float energyAfter;
        bool touchesAfter;
        bool moved;
        bool dashingAfter;
    };
    const engine::Vec2 mid(W / 2.f, H / 2.f);
    const Case cases[] = {
        {"a dash drains 100/s and regenerates 50/s", 100.f, true, true, mid, 100.f - 100.f * dt + 50.f * dt, true,
         true, true},
        {"at an edge only the drain runs", 50.f, true, false, engine::Vec2(15.f, H / 2.f), 50.f - 100.f * dt, false,
         false, true},
        {"at the top edge too", 50.f, true, true, engine::Vec2(W / 2.f, H - 19.f), 50.f - 100.f * dt, true, false,
         true},
        {"touches off below 10", 10.f, true, true, mid, 10.f - 50.f * dt, false, true, true},
        {"still below 10 after regenerating", 9.f, false, false, mid, 9.f + 50.f * dt, false, false, false},
        {"back past 10", 9.99f, false, false, mid, 9.99f + 50.f * dt, true, false, false},
        {"touches off end the dash", 5.f, true, false, mid, 5.f - 50.f * dt, false, false, false},
        {"full energy stays full", 100.f, false, true, mid, 100.f, true, false, false},
    };
    startTutorial();
    HelpTestLayer* layer = practice();
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        hero()->setMoveAngle(90.f);
        hero()->setPosition(c.heroAt);
        layer->setEnergy(c.energy);
        layer->setTouchEnabled(c.touchesBefore);
        if (c.dashing) layer->Touch();
        layer->doUpdate(dt);
        EXPECT_NEAR(layer->getEnergy(), c.energyAfter, 1e-4f) << c.what;
        EXPECT_EQ(layer->isTouchEnabled(), c.touchesAfter) << c.what;
        const float rise = hero()->getPositionY() - c.heroAt.y;
        EXPECT_NEAR(rise, c.moved ? 7.f : 0.f, 1e-3f) << c.what;
        EXPECT_NEAR(hero()->getPositionX(), c.heroAt.x, 1e-3f) << c.what;
        EXPECT_EQ(layer->isDashing(), c.dashingAfter) << c.what;
        touch(false);
    }
}

TEST_F(HelpTestLayerTest, AHeldDashRunsOutAndComesBackPastTen)
{
    startTutorial();
    HelpTestLayer* layer = practice();
    hero()->setMoveAngle(0.f);
    hero()->setPosition(100.f, H / 2.f);
    layer->setWinkDistance(3.f);  // so the dash stays clear of the edge
    touch(true);
    EXPECT_TRUE(layer->isDashing());
    EXPECT_EQ(audio("playEffect", "musice/youmingmanbu.mp3"), 1);
    // 100 -> below 10 at 50 net per second: a little under two seconds.
    int frames = 0;
    while (layer->isTouchEnabled() && frames < 600) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 1.8f, 0.05f);
    step();  // the disabled touches end the dash
    EXPECT_FALSE(layer->isDashing());
    EXPECT_EQ(layer->getDashFrames(), 0);
    EXPECT_NEAR(hero()->getPositionX(), 100.f + 3.f * static_cast<float>(frames), 1e-2f);
    // Ghosts were left on the field, and the finger's end cleared them.
    EXPECT_TRUE(hero()->getGhosts()->count() == 0);
    // Regeneration alone brings the touches back just past 10.
    step(3);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_GE(layer->getEnergy(), 10.f);
    // The practice dash neither blinks the hero nor counts dash time.
    EXPECT_EQ(hero()->getMode(), ActorMode::Practice);
    EXPECT_EQ(GameDataCount::getInstance()->getShunBuTime(), 0.f);
}

TEST_F(HelpTestLayerTest, TouchesWhileDyingAreIgnored)
{
    startTutorial();
    hero()->setMode(ActorMode::Dying);
    touch(true);
    EXPECT_FALSE(practice()->isDashing());
    EXPECT_EQ(audio("playEffect", "musice/youmingmanbu.mp3"), 0);
}

TEST_F(HelpTestLayerTest, TheTutorialFieldKeepsNoClockBackgroundOrStamina)
{
    startTutorial();
    engine::AudioEngine::instance().clearRequests();
    // Near a background change of a normal round, dashing all the while.
    GameDataCount::getInstance()->setGameTime(98.5f);
    practice()->setEnergy(1e6f);
    touch(true);
    // The play field's own touches do nothing while the tutorial runs.
    teach()->onTouchesBegan({engine::Touch::create(1, engine::Vec2(W - 50.f, H - 40.f))});
    teach()->onTouchesBegan({engine::Touch::create(1, engine::Vec2(W / 2.f, H / 2.f))});
    seconds(2.f);
    EXPECT_EQ(teach()->getBackground(), nullptr);
    EXPECT_EQ(teach()->getBackgroundIndex(), -1);
    EXPECT_EQ(audio("playMusic", "musice/youxizhong"), 0);
    EXPECT_FLOAT_EQ(teach()->getTiLiBar()->getPercentage(), 100.f);
    EXPECT_FALSE(teach()->isDashing());
    EXPECT_FLOAT_EQ(GameDataCount::getInstance()->getGameTime(), 98.5f);
    EXPECT_EQ(hookCalls("zhanting_UI"), 0);
}

}  // namespace
