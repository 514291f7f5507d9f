/*
 * Runs the tutorial's practice field: entering builds a fresh world around a hero, and touches
 * become a dash that spends energy. The touch call-backs only start or end the dash; doUpdate
 * moves the hero, drains and refills the energy, and switches touch input off while it is low. The
 * world, the spawner and the tutorial step are shared singletons, so entering clears the old state
 * first and leaving puts an unfinished step back.
 */
#include "tutorial/HelpTestLayer.h"

#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "enemies/MonsterCreater.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Touch.h"
#include "player/Actor.h"
#include "toolkit/AudioManager.h"
#include "tutorial/HxTeachLayer.h"
#include "tutorial/JiaoCheng.h"
#include "tutorial/TestMonster.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/PropCreater.h"

namespace {

const char* const kBackground = "map/BG_caodi.png";
const char* const kMusic = "musice/youxizhong_A.mp3";
const char* const kDashSound = "musice/youmingmanbu.mp3";

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

Actor* hero() { return GameObjManager::getInstance()->getActor(); }

}  // namespace

HelpTestLayer::~HelpTestLayer() = default;

HelpTestLayer* HelpTestLayer::create()
{
    auto* layer = new HelpTestLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

bool HelpTestLayer::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    GameDataCount::getInstance()->setGameTime(0.f);
    return true;
}

void HelpTestLayer::onExit()
{
    GlobalObj* global = GlobalObj::getInstance();
    // Leaving midway sends the tutorial back to Coins, while a step at or past Finished is kept;
    // this relies on the order of the step values.
    if (global->m_JiaoChengStep < JiaoCheng::Finished) global->m_JiaoChengStep = JiaoCheng::Coins;
    engine::Layer::onExit();
}

void HelpTestLayer::onEnter()
{
    engine::Layer::onEnter();
    const engine::Size win = winSize();
    const engine::Vec2 centre(win.width / 2.f, win.height / 2.f);

    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setPosition(centre);
        addChild(background, 0);
    }

    // Clearing has to come before the set-up below, which binds the new layer, creators and hero
    // to this same world.
    GameDataCount::getInstance()->cleanHelpTest();
    GameDataCount::getInstance()->clean();
    GameObjManager* world = GameObjManager::getInstance();
    world->clean();

    TestMonster* spawner = TestMonster::getInstance();
    // The spawner outlives the tutorial: what an earlier one left on it
    // (its parent, a pending hint) must not reach this one.
    if (spawner->getParent()) spawner->removeFromParentAndCleanup(true);
    spawner->reset();

    m_TeachLayer = HxTeachLayer::create();
    world->blindLayer(m_TeachLayer);

    PropCreater* props = PropCreater::create();
    // The practice flag is set before the world receives the creator, here and for the waves.
    props->m_PracticeMode = true;
    world->setPropCreater(props);
    MonsterCreater* waves = MonsterCreater::create();
    waves->m_PracticeMode = true;
    world->setMonsterCreater(waves);

    // Without a hero the field is still built; doUpdate and the touch handler check for null as
    // well.
    Actor* actor = world->createHelpTestActor();
    if (actor) actor->setPosition(centre);

    addChild(m_TeachLayer, 0);
    if (actor) actor->setMode(ActorMode::Practice);
    addChild(spawner, 0);
    spawner->CTmoney();
    if (engine::Node* pause = m_TeachLayer->getPauseButton()) pause->setVisible(false);

    AudioManager::getInstance()->playBgMusicLoop(kMusic);
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void HelpTestLayer::doUpdate(float dt)
{
    Actor* actor = hero();
    if (m_Dashing) {
        m_Energy -= kEnergyDrain * dt;
        ++m_DashFrames;
        if (actor) {
            const engine::Size win = winSize();
            const engine::Vec2 at = actor->getPosition();
            // Near an edge the dash only burns energy until the finger lifts.
            if (at.x < kEdgeMargin || at.x > win.width - kEdgeMargin || at.y < kEdgeMargin ||
                at.y > win.height - kEdgeMargin)
                return;
        }
        // Low energy switches touch off at the end of one frame, and this test then ends the dash
        // on the next.
        if (isTouchEnabled()) {
            if (actor) actor->dashStep(getWinkDistance(), getFrameCount(), m_DashFrames);
        } else {
            endDash();
        }
    }
    // Runs during a dash too, so the net loss is kEnergyDrain - kEnergyRegen per second; the edge
    // return above skips the refill. The last step may overshoot kFullEnergy by less than one
    // frame's gain.
    if (m_Energy < kFullEnergy) m_Energy += kEnergyRegen * dt;
    if (m_Energy < kLowEnergy) {
        setTouchEnabled(false);
        m_DashFrames = 0;
    } else {
        setTouchEnabled(true);
    }
    if (m_TeachLayer) m_TeachLayer->removeGhosts(true);
}

void HelpTestLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty()) return;
    Actor* actor = hero();
    // No hero, or a dying one, means neither a dash nor its sound.
    if (!actor || actor->getMode() == ActorMode::Dying) return;
    AudioManager::getInstance()->playEffectMusic(kDashSound);
    Touch();
}

void HelpTestLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty()) return;
    endDash();
}

void HelpTestLayer::Touch() { m_Dashing = true; }

// Reached when a finger lifts and when the energy runs low, so it may run with no dash under way;
// it then resets values that are already clear.
void HelpTestLayer::endDash()
{
    if (m_TeachLayer) m_TeachLayer->removeGhosts(false);
    m_Dashing = false;
    m_DashFrames = 0;
}
