/*
 * Entering the scene loads the round's animations, then puts up either the tutorial layer or a
 * normal round. A normal round hands its layer to GameObjManager, which the staff helpers later
 * ask for it instead of reading m_CurLayer. The state stays at Starting until a one-shot timer
 * calls setKaiShiYouYi; from then on doUpdate passes frame time to the world.
 */
#include "scene/MyGame.h"

#include <string>
#include <vector>

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "attacks/DogSkill.h"
#include "engine/core/Director.h"
#include "engine/core/HeapTuning.h"
#include "engine/render/TextureCache.h"
#include "enemies/MonsterCreater.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/RoundAnimations.h"
#include "script/LuaEx.h"
#include "toolkit/ResourcesManager.h"
#include "tutorial/HelpTestLayer.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/MoneyCreater.h"
#include "world/PropCreater.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

namespace {

// renwu_t.JiaoCheng_Tag below this: the tutorial has not been completed.
const int kTutorialDoneTag = 1000;

// Values other than 0 and 1 select the tutorial: 2 and -1 both give MyGameMode_JiaoCheng.
int modeFromLink(int gameMode)
{
    if (gameMode == 1) return MyGameMode_Normal;
    if (gameMode == 0) return MyGameMode_Difficult;
    return MyGameMode_JiaoCheng;
}

}  // namespace

MyGame* MyGame::s_Instance = nullptr;

MyGame::MyGame() : m_Mode(modeFromLink(Link::getInstance()->getGameMode()))
{
    // GlobalObj outlives the scene, so flags left by an earlier round are cleared before this one
    // reads them.
    GlobalObj::getInstance()->m_ActorDead = false;
    GlobalObj::getInstance()->m_InJiaoCheng = false;
}

MyGame::~MyGame()
{
    // A newer scene may already have been recorded when this one is destroyed; without the test
    // its pointer would be wiped.
    if (s_Instance == this) s_Instance = nullptr;
}

MyGame* MyGame::create()
{
    auto* game = new MyGame();
    game->init();
    game->autorelease();
    // The pointer holds no reference: the scene lives only as long as others retain it, and its
    // destructor clears the record.
    s_Instance = game;
    return game;
}

MyGame* MyGame::getInstance() { return s_Instance; }

void MyGame::onEnter()
{
    // Their pictures decode on a few threads while the loads below upload
    // them one by one, in this order.
    // (Those RoundPreload brought in while the title was shown are cached.)
    engine::TextureCache::getInstance()->decodeAhead(roundPictures());
    for (size_t i = 0; i < kRoundAnimationCount; ++i) {
        const RoundAnimation& a = kRoundAnimations[i];
        if (a.onDemand)
            ResourcesManager::getInstance()->loadSpxOnDemand(a.folder, a.name);
        else
            ResourcesManager::getInstance()->loadSpx(a.folder, a.name);
    }

    engine::Scene::onEnter();
    scheduleUpdate();

    GlobalObj* global = GlobalObj::getInstance();
    // The saved tag outranks the mode: at 999 the tutorial runs whatever Link asked for, while
    // from 1000 on getMode() decides. Only a tutorial chosen by mode resets m_JiaoChengStep here.
    if (LuaEx::getInt("renwu_t", "JiaoCheng_Tag") < kTutorialDoneTag) {
        jiaochengStart();
        global->m_InJiaoCheng = true;
    } else if (getMode() == MyGameMode_JiaoCheng) {
        global->m_JiaoChengStep = 0;
        jiaochengStart();
        global->m_InJiaoCheng = true;
    } else {
        gameStart();
        // Until this fires, m_State is still Starting, so the layer is shown for 4.5 seconds while
        // the world stands still.
        scheduleOnce([this](float dt) { setKaiShiYouYi(dt); }, "setKaiShiYouYi", kStartDelay);
    }
    // Pictures only the screen before showed (the title's) leave the cache,
    // and the heap gives their pages back: the round's peak is its own.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::returnFreeHeap();
}

void MyGame::update(float dt) { engine::Scene::update(dt); }

// The state only chooses what the world manager is told. While halted, YouXiZhanTing is called on
// each pass in place of update.
void MyGame::doUpdate(float dt)
{
    switch (m_State) {
    case MyGameState_Running:
        GameObjManager::getInstance()->update(dt);
        break;
    case MyGameState_Halted:
        GameObjManager::getInstance()->YouXiZhanTing();
        break;
    default:  // starting: the objects get their frames, the world does not
        break;
    }
}

// The order matters: the layer is bound to the world manager before the hero and the staffs are
// made, because addBaoDongJiaYa gets its layer from the manager and adds nothing when there is
// none.
void MyGame::gameStart()
{
    GameLayer* layer = GameLayer::create();
    setCurLayer(layer, kCurLayerTag);
    layer->randomScene();

    GameObjManager* world = GameObjManager::getInstance();
    world->blindLayer(layer);
    if (Actor* hero = world->createActor()) {
        // The hero starts in the middle of the window: 960 by 640 puts it at (480, 320).
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        hero->setPosition(win.width / 2.f, win.height / 2.f);
        hero->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        hero->setMode(ActorMode::Appear);
    }
    addBaoDongJiaYa();
    world->setPropCreater(PropCreater::create());
    world->setMonsterCreater(MonsterCreater::create());
    world->setMoneyCreater(MoneyCreater::create());

    GlobalObj::getInstance()->UI_RenWuTask();
    GlobalObj::getInstance()->UI_Go();
}

void MyGame::jiaochengStart() { setCurLayer(HelpTestLayer::create(), kCurLayerTag); }

// Drops whatever the prop, money and monster lists gathered during the delay, so play starts with
// all three empty.
void MyGame::setKaiShiYouYi(float)
{
    setState(MyGameState_Running);
    GameObjManager* world = GameObjManager::getInstance();
    world->getProps()->removeAllObjects();
    world->getMoneys()->removeAllObjects();
    world->getMonsters()->removeAllObjects();
}

// A null node is allowed: the old layer is still marked dead and the scene is left without a
// current one.
void MyGame::setCurLayer(engine::Node* node, int tag)
{
    if (m_CurLayer) {
        m_CurLayer->setIsDead(true);
        m_CurLayer.reset();
    }
    m_CurLayer = node;
    if (node) addChild(node, 0, tag);
}

// A later setCurLayer then finds no old layer to mark dead.
void MyGame::removeCulLayer() { m_CurLayer.reset(); }

void MyGame::addBaoDongJiaYa()
{
    if (LuaEx::getInt("renwu_t", "baodongjiaya") != 1) return;
    engine::Node* layer = GameObjManager::getInstance()->getCurLayer();
    if (!layer) return;
    const int level = SkillLevel::read(SkillLevel::Staff);
    DogSkill* first = DogSkill::create();
    first->setAngel(0.f);
    layer->addChild(first, ZOrder::Staff, ChildTag::FirstStaff);
    // Level 1 has a single staff at angle 0; other levels add a second one at 180, opposite the
    // first.
    if (level != 1) {
        DogSkill* second = DogSkill::create();
        second->setAngel(first->getAngel() + 180.f);
        layer->addChild(second, ZOrder::Staff, ChildTag::SecondStaff);
    }
}

namespace {

// A tag with no child is skipped, so this works with two staffs, one or none.
void showStaffs(bool visible)
{
    engine::Node* layer = GameObjManager::getInstance()->getCurLayer();
    if (!layer) return;
    for (int tag : {ChildTag::FirstStaff, ChildTag::SecondStaff})
        if (engine::Node* staff = layer->getChildByTag(tag)) staff->setVisible(visible);
}

}  // namespace

void MyGame::YingChangJiaYa_YES() { showStaffs(false); }

void MyGame::YingChangJiaYa_NO() { showStaffs(true); }
