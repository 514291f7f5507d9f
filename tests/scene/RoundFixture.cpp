/*
 * Sets up, drives and reads a game round for tests. The world manager is shared by all cases, so
 * it is reset both before and after each one. A case sets its script values, calls startRound()
 * and may then cut the wait short with startSignal(). The touch helpers and startSignal() need a
 * round already built.
 */
#include "scene/RoundFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/Link.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Touch.h"
#include "enemies/MonsterCreater.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "world/GameObjManager.h"
#include "world/MoneyCreater.h"
#include "world/PropCreater.h"

namespace testsupport {

void RoundFixture::SetUp()
{
    ScriptFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(DEMO_PACKAGE_DIR);
    srand48(kSeed);
    resetWorld();
    GameLayer::setMusicCycle(1);
    std::ifstream in(fixturePackage("round") + "/round_data.lua");
    std::stringstream data;
    data << in.rdbuf();
    exec(data.str());
}

// The scene pointer is dropped here, so field() gives null until another round is built.
void RoundFixture::TearDown()
{
    resetWorld();
    m_Game = nullptr;
    ScriptFixture::TearDown();
}

void RoundFixture::resetWorld()
{
    GameObjManager* w = world();
    w->clean();
    w->blindLayer(nullptr);
    w->setPropCreater(nullptr);
    w->setMonsterCreater(nullptr);
    w->setMoneyCreater(nullptr);
    w->setDaoJuShu(3);
    w->m_BulletCycle = 0;
    w->m_SwordIndex = 0;
    w->m_LineSwordIndex = 0;
    w->m_SwordHost = nullptr;
    w->m_BlastIndex = 0;
}

MyGame* RoundFixture::startRound(int linkMode)
{
    Link::getInstance()->setGameMode(linkMode);
    m_Game = MyGame::create();
    engine::Director::getInstance()->replaceScene(m_Game);
    // The scene replacement takes effect during a frame, so one has to run before the round is in
    // place.
    step();
    return m_Game;
}

void RoundFixture::startSignal()
{
    // Without this the timer would still fire at 4.5 s and send the signal a second time, emptying
    // the lists in mid-round.
    m_Game->unschedule("setKaiShiYouYi");
    m_Game->setKaiShiYouYi(0.f);
}

// Gives null before a round is built, and also when the current layer is not a GameLayer.
GameLayer* RoundFixture::field() const
{
    return m_Game ? dynamic_cast<GameLayer*>(m_Game->getCurLayer()) : nullptr;
}

Actor* RoundFixture::hero() const { return world()->getActor(); }

GameObjManager* RoundFixture::world() { return GameObjManager::getInstance(); }

void RoundFixture::touchBegan(const engine::Vec2& at)
{
    engine::Touch* touch = engine::Touch::create(0, at);
    field()->onTouchesBegan({touch});
}

void RoundFixture::touchEnded(const engine::Vec2& at)
{
    engine::Touch* touch = engine::Touch::create(0, at);
    field()->onTouchesEnded({touch});
}

// Counts exact matches only, so a hook logged with an argument has to be asked for with it. The
// name is pasted between single quotes in the script and must not contain one.
int RoundFixture::hookCalls(const std::string& call)
{
    exec("__n = 0; for _, c in ipairs(calls) do if c == '" + call + "' then __n = __n + 1 end end");
    return static_cast<int>(number("__n"));
}

}  // namespace testsupport
