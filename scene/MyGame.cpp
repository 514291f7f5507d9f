#include "scene/MyGame.h"

#include "app/GlobalObj.h"
#include "app/Link.h"
#include "script/LuaEx.h"
#include "toolkit/ResourcesManager.h"

namespace {

// The animations of a round, loaded before it is built, in this order.
struct SpxFile {
    const char* folder;
    const char* name;
};
const SpxFile kRoundSpx[] = {
    {"affect", "affect_xiaolongfuti"},     {"affect", "affect_baodongjiaya"},
    {"affect", "affect_hedanjiqiang"},     {"affect", "affect_qianniao"},
    {"affect", "affect_paishandaohai"},    {"affect", "affect_jinzhongzhao"},
    {"affect", "affect_kuangshentieqiu"},  {"affect", "affect_dagoubangfa"},
    {"affect", "affect_BBgun"},            {"affect", "affect_anranxiaohunxie"},
    {"affect", "affect_dugujiujian"},      {"affect", "affect_rulaishenzhang"},
    {"affect", "affect_liumaishenjian"},   {"affect", "affect_cibaoshoulijian"},
    {"affect", "affect_xixingdafa"},       {"affect", "affect_diyutanke"},
    {"affect", "affect_gelinjiqiang"},     {"affect", "affect_qiankundanuoyi"},
    {"affect", "affect_kuihuadianxueshou"}, {"affect", "affect_changeyuetu"},
    {"affect", "affect_nianhuazhi"},       {"affect", "affect_dingshendafa"},
    {"affect", "skill_Icon"},              {"affect", "enemy_attacked_thunder"},
    {"member", "memberG"},                 {"member", "member_death"},
    {"member", "member_death_oldwoman"},   {"ui", "jinbi"},
    {"member", "shisheng"},
};

// renwu_t.JiaoCheng_Tag below this: the tutorial has not been completed.
const int kTutorialDoneTag = 1000;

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
    GlobalObj::getInstance()->m_ActorDead = false;
    GlobalObj::getInstance()->m_InJiaoCheng = false;
}

MyGame::~MyGame()
{
    if (s_Instance == this) s_Instance = nullptr;
}

MyGame* MyGame::create()
{
    auto* game = new MyGame();
    game->init();
    game->autorelease();
    s_Instance = game;
    return game;
}

MyGame* MyGame::getInstance() { return s_Instance; }

void MyGame::onEnter()
{
    for (const SpxFile& spx : kRoundSpx) ResourcesManager::getInstance()->loadSpx(spx.folder, spx.name);

    engine::Scene::onEnter();
    scheduleUpdate();

    GlobalObj* global = GlobalObj::getInstance();
    if (LuaEx::getInt("renwu_t", "JiaoCheng_Tag") < kTutorialDoneTag) {
        jiaochengStart();
        global->m_InJiaoCheng = true;
    } else if (getMode() == MyGameMode_JiaoCheng) {
        global->m_JiaoChengStep = 0;
        jiaochengStart();
        global->m_InJiaoCheng = true;
    } else {
        gameStart();
        scheduleOnce([this](float dt) { setKaiShiYouYi(dt); }, "setKaiShiYouYi", kStartDelay);
    }
}

void MyGame::update(float dt) { engine::Scene::update(dt); }

void MyGame::doUpdate(float dt)
{
    // The round has no world manager to step while running or to halt
    // the monsters: nothing is stepped here.
    (void)dt;
}

void MyGame::gameStart()
{
    // Only the scripts' part of the start: the mission banner and the start
    // animation. The round builds no play field, hero, staffs or spawners.
    GlobalObj::getInstance()->UI_RenWuTask();
    GlobalObj::getInstance()->UI_Go();
}

void MyGame::jiaochengStart()
{
    // The tutorial round has no practice layer: it starts empty.
}

void MyGame::setKaiShiYouYi(float dt)
{
    (void)dt;
    setState(MyGameState_Running);
}

void MyGame::setCurLayer(engine::Node* node, int tag)
{
    if (m_CurLayer) {
        m_CurLayer->setIsDead(true);
        m_CurLayer.reset();
    }
    m_CurLayer = node;
    if (node) addChild(node, 0, tag);
}

void MyGame::removeCulLayer() { m_CurLayer.reset(); }
