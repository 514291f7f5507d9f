#include "world/GameObjManager.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/Money.h"
#include "world/MoneyCreater.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/Prop.h"
#include "world/PropCreater.h"
#include "world/RandomDraw.h"
#include "world/ZOrder.h"

namespace {

// The tutorial step in which the prop spawner stops once the round is this
// old.
const int kLateTutorialStep = 4;
const float kLateTutorialSeconds = 120.f;

// How createMonster dresses each kind. Columns: SPX name and sequence,
// sprite scale, breathing scales a / b (0: none), hits to kill, body
// radius, speed in points per second. ShiSheng's scale, breathing and
// radius come from its size class instead.
struct MonsterLook {
    int kind;
    const char* spx;
    int sequence;
    float scale;
    float breatheA;
    float breatheB;
    int hits;
    float radius;
    float speed;
};
const MonsterLook kMonsterLooks[] = {
    {MonsterKind::ShiSheng, "shisheng", 0, 0.35f, 0.f, 0.f, 1, 0.f, 22.f},
    {MonsterKind::NanGuaGuai, "memberG", 3, 0.8f, 0.95f, 1.0f, 1, 20.f, 30.f},
    {MonsterKind::ZuoGui, "memberG", 4, 0.8f, 0.f, 0.f, 1, 30.f, 170.f},
    {MonsterKind::TwoHitA, "memberG", 6, 0.8f, 0.f, 0.f, 2, 30.f, 25.f},
    {MonsterKind::TwoHitB, "memberG", 5, 0.8f, 0.f, 0.f, 2, 30.f, 25.f},
    {MonsterKind::ShiTouRen, "memberG", 7, 0.8f, 0.f, 0.f, 3, 70.f, 25.f},
};

// ShiSheng size classes by r mod 10: the first row whose bound is above it.
struct SizeClass {
    int below;
    float scale;
    float breatheA;
    float breatheB;
    float radius;
};
const SizeClass kShiShengSizes[] = {
    {7, 0.4f, 0.45f, 0.5f, 18.f},
    {9, 0.6f, 0.65f, 0.7f, 25.f},
    {10, 0.7f, 0.85f, 0.9f, 30.f},
};

const float kZuoGuiLiveTime = 10.f;
const float kBreatheSeconds = 1.f;

void breathe(engine::Node* sprite, float a, float b)
{
    if (!sprite || a <= 0.f) return;
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kBreatheSeconds, a), engine::ScaleTo::create(kBreatheSeconds, b)})));
}

}  // namespace

GameObjManager* GameObjManager::getInstance()
{
    static GameObjManager* instance = [] {
        auto* manager = new GameObjManager();
        manager->init();
        return manager;  // the construction's reference is the one kept
    }();
    return instance;
}

GameObjManager::GameObjManager()
    : m_Monsters(engine::ObjectArray::create()),
      m_Props(engine::ObjectArray::create()),
      m_Moneys(engine::ObjectArray::create()),
      m_Rabbits(engine::ObjectArray::create())
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_WorldBox = engine::Rect(20.f, 20.f, win.width - 40.f, win.height - 40.f);
}

GameObjManager::~GameObjManager()
{
    m_CurLayer.reset();
    m_Actor.reset();
    m_Props.reset();
    m_Monsters.reset();
    m_Moneys.reset();
    m_Rabbits.reset();
    PropCreater_.reset();
    MonsterCreater_.reset();
    MoneyCreater_.reset();
}

void GameObjManager::setPropCreater(PropCreater* creater) { PropCreater_.reset(creater); }

void GameObjManager::setMonsterCreater(MonsterCreater* creater) { MonsterCreater_.reset(creater); }

void GameObjManager::setMoneyCreater(MoneyCreater* creater) { MoneyCreater_.reset(creater); }

void GameObjManager::blindLayer(engine::Node* layer) { m_CurLayer.reset(layer); }

bool GameObjManager::checkLayer(const char* what) const
{
    if (m_CurLayer) return true;
    engine::log("world", "no play-field layer bound, %s not created", what);
    return false;
}

Actor* GameObjManager::createActor()
{
    if (!checkLayer("hero")) return nullptr;
    m_Actor.reset();
    Actor* actor = Actor::create();
    m_Actor = actor;
    m_CurLayer->addChild(actor, ZOrder::Actor);
    return actor;
}

Actor* GameObjManager::createHelpTestActor() { return createActor(); }

Monster* GameObjManager::createMonster(int kind, int moveAI)
{
    const MonsterLook* look = nullptr;
    for (const MonsterLook& row : kMonsterLooks)
        if (row.kind == kind) look = &row;
    if (!look) {
        engine::log("world", "no monster of kind %d", kind);
        return nullptr;
    }
    if (!checkLayer("monster")) return nullptr;

    HxSpriteX* sprite = ResourcesManager::getInstance()->getSpriteX(look->spx);
    float radius = look->radius;
    if (sprite) {
        sprite->m_SequenceIndex = look->sequence;
        sprite->m_FrameIndex = 0;
        sprite->setScale(look->scale);
    }
    float breatheA = look->breatheA;
    float breatheB = look->breatheB;
    if (kind == MonsterKind::ShiSheng) {
        const int size = RandomDraw::modulo(10);
        const SizeClass* cls = &kShiShengSizes[0];
        for (const SizeClass& row : kShiShengSizes) {
            if (size < row.below) {
                cls = &row;
                break;
            }
        }
        if (sprite) sprite->setScale(cls->scale);
        breatheA = cls->breatheA;
        breatheB = cls->breatheB;
        radius = cls->radius;
    }
    breathe(sprite, breatheA, breatheB);

    Monster* monster = Monster::create(sprite);
    monster->m_Hits = look->hits;
    monster->setBodyRadius(radius);
    monster->setSpeeed(look->speed);
    if (kind == MonsterKind::ZuoGui) monster->setLiveTime(kZuoGuiLiveTime);
    if (kind == MonsterKind::ShiTouRen) {
        GameDataCount* count = GameDataCount::getInstance();
        count->setBossNumber(count->getBossNumber() + 1);
    }
    monster->setMoveAI(moveAI);
    monster->m_Kind = kind;

    m_CurLayer->addChild(monster, ZOrder::Monster);
    m_Monsters->addObject(monster);
    return monster;
}

Prop* GameObjManager::createProp(int propId)
{
    if (!checkLayer("prop")) return nullptr;
    Prop* prop = Prop::create(propId);
    m_CurLayer->addChild(prop, ZOrder::Prop);
    m_Props->addObject(prop);
    return prop;
}

Money* GameObjManager::createMoney(int kind)
{
    if (!checkLayer("coin")) return nullptr;
    Money* money = Money::create(kind);
    m_CurLayer->addChild(money, ZOrder::Coin);
    m_Moneys->addObject(money);
    return money;
}

Shot* GameObjManager::createShot(int type)
{
    if (!checkLayer("shot")) return nullptr;
    Shot* shot = Shot::create();
    shot->m_ShotType = type;
    if (ShotBuilder builder = shotBuilder(type)) (this->*builder)(shot);
    // A builder that set its own z-order keeps it.
    m_CurLayer->addChild(shot, shot->getZOrder());
    return shot;
}

void GameObjManager::pruneDead(engine::ObjectArray* list)
{
    for (size_t i = list->count(); i-- > 0;) {
        auto* node = static_cast<engine::Node*>(list->objectAt(i));
        if (node->getIsDead()) list->removeObjectAt(i);
    }
}

void GameObjManager::update(float dt)
{
    pruneDead(m_Props.get());
    for (size_t i = m_Monsters->count(); i-- > 0;) {
        auto* monster = static_cast<Monster*>(m_Monsters->objectAt(i));
        if (!monster->getIsDead()) continue;
        monster->setState(ObjectState::State_Dead);
        m_Monsters->removeObjectAt(i);
    }
    pruneDead(m_Moneys.get());
    pruneDead(m_Rabbits.get());

    if (MonsterCreater_) MonsterCreater_->update(dt);
    if (MoneyCreater_) MoneyCreater_->update(dt);
    if (PropCreater_) {
        const bool lateTutorial = GlobalObj::getInstance()->m_JiaoChengStep == kLateTutorialStep &&
                                  GameDataCount::getInstance()->getGameTime() >= kLateTutorialSeconds;
        if (!lateTutorial) PropCreater_->update(dt);
    }
}

void GameObjManager::clean()
{
    m_Props->removeAllObjects();
    m_Monsters->removeAllObjects();
    m_Moneys->removeAllObjects();
    m_Rabbits->removeAllObjects();
}

void GameObjManager::YouXiZhanTing()
{
    for (size_t i = m_Monsters->count(); i-- > 0;) {
        auto* monster = static_cast<Monster*>(m_Monsters->objectAt(i));
        if (monster) monster->setMoveAI(MoveAI::idleAI);
    }
}
