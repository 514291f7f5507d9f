/*
 * Starts the guided round for a test and clears up what it leaves behind. The step, the tutorial
 * flag, the game mode and the spawner sit in singletons that outlast a test, so TearDown resets
 * them before the round fixture goes. startTutorial has to write the script's tag before
 * startRound, which builds the round.
 */
#include "tutorial/TutorialFixture.h"

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "scene/MyGame.h"
#include "tutorial/HelpTestLayer.h"
#include "tutorial/HxTeachLayer.h"
#include "tutorial/TestMonster.h"

namespace testsupport {

void TutorialFixture::SetUp()
{
    RoundFixture::SetUp();
    setTutorialStep(0);
}

void TutorialFixture::TearDown()
{
    // The spawner outlives the round: nothing of this test stays on it.
    spawner()->removeFromParentAndCleanup(true);
    spawner()->reset();
    setTutorialStep(0);
    GlobalObj::getInstance()->m_InJiaoCheng = false;
    Link::getInstance()->setGameMode(1);
    RoundFixture::TearDown();
}

MyGame* TutorialFixture::startTutorial()
{
    script("renwu_t.JiaoCheng_Tag = 0");
    return startRound(1);
}

HelpTestLayer* TutorialFixture::practice() const
{
    // Null without a game, and also when the current layer is of another type.
    return game() ? dynamic_cast<HelpTestLayer*>(game()->getCurLayer()) : nullptr;
}

HxTeachLayer* TutorialFixture::teach() const { return practice() ? practice()->getTeachLayer() : nullptr; }

TestMonster* TutorialFixture::spawner() { return TestMonster::getInstance(); }

int TutorialFixture::tutorialStep() { return GlobalObj::getInstance()->m_JiaoChengStep; }

void TutorialFixture::setTutorialStep(int step) { GlobalObj::getInstance()->m_JiaoChengStep = step; }

}  // namespace testsupport
