/*
 * Builds the objects of a round, attaches them to the bound layer and keeps lists of them for the
 * rest of the game. Each creation method refuses to work without a layer, configures its object,
 * then adds it to the layer, so blindLayer has to come first. Monsters, props and coins also go
 * into a list; shots do not, and the hero has a slot of its own. The per-frame step removes dead
 * entries before it runs the spawners, which may be absent.
 */
#include "world/GameObjManager.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "enemies/Monster.h"
#include "enemies/MonsterCreater.h"
#include "enemies/MonsterKinds.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/Money.h"
#include "world/MoneyCreater.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/Prop.h"
#include "world/PropCreater.h"
#include "world/ZOrder.h"

namespace {

// The tutorial step in which the prop spawner stops once the round is this
// old.
const int kLateTutorialStep = 4;
const float kLateTutorialSeconds = 120.f;

const float kBreatheSeconds = 1.f;

// Pulses the sprite endlessly between two absolute scales, one second each way, so the scale set
// earlier is only where the first leg starts. A first scale of zero or less means no pulse.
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
    // Measured once, at construction: an 800 by 480 window gives a box from (20, 20) to (780,
    // 460).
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
    // The old hero's reference is dropped first, so getActor gives null while the new one is being
    // built. The old node is not taken off the layer here.
    m_Actor.reset();
    Actor* actor = Actor::create();
    m_Actor = actor;
    m_CurLayer->addChild(actor, ZOrder::Actor);
    return actor;
}

Actor* GameObjManager::createHelpTestActor() { return createActor(); }

Monster* GameObjManager::createMonster(int kind, int moveAI)
{
    const MonsterKinds::Row* look = MonsterKinds::of(kind);
    if (!look) {
        engine::log("world", "no monster of kind %d", kind);
        return nullptr;
    }
    if (!checkLayer("monster")) return nullptr;

    HxSpriteX* sprite = ResourcesManager::getInstance()->getSpriteX(look->spx);
    float radius = look->radius;
    // A missing sprite does not stop creation: the monster still gets its radius, speed and hits.
    if (sprite) {
        sprite->m_SequenceIndex = look->sequence;
        sprite->m_FrameIndex = 0;
        sprite->setScale(look->scale);
    }
    float breatheA = look->breatheA;
    float breatheB = look->breatheB;
    // For a sized kind one drawn size class replaces the row's scale, pulse and radius together,
    // keeping the body in step with the picture. The pulse must therefore start after this choice.
    if (look->sized) {
        const MonsterKinds::SizeClass& size = MonsterKinds::drawSize();
        if (sprite) sprite->setScale(size.scale);
        breatheA = size.breatheA;
        breatheB = size.breatheB;
        radius = size.radius;
    }
    breathe(sprite, breatheA, breatheB);

    Monster* monster = Monster::create(sprite);
    monster->m_Hits = look->hits;
    monster->setBodyRadius(radius);
    monster->setSpeeed(look->speed);
    // Zero in the table leaves the monster's own live time untouched.
    if (look->liveTime > 0.f) monster->setLiveTime(look->liveTime);
    if (look->boss) {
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
    // The builder runs before the shot joins the layer, because the z-order it may set is read by
    // the addChild below.
    if (ShotBuilder builder = shotBuilder(type)) (this->*builder)(shot);
    // A builder that set its own z-order keeps it.
    m_CurLayer->addChild(shot, shot->getZOrder());
    return shot;
}

void GameObjManager::pruneDead(engine::ObjectArray* list)
{
    // Counting down keeps removal from shifting entries still to be visited. The test precedes the
    // decrement, so three entries give 2, 1, 0 and an empty list ends at once despite the unsigned
    // index.
    for (size_t i = list->count(); i-- > 0;) {
        auto* node = static_cast<engine::Node*>(list->objectAt(i));
        if (node->getIsDead()) list->removeObjectAt(i);
    }
}

void GameObjManager::update(float dt)
{
    pruneDead(m_Props.get());
    // Monsters do not go through pruneDead because each must enter State_Dead while the list still
    // holds it.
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
        // Both conditions are needed: at step 4 props still spawn at 119 seconds and stop from
        // 120, while monsters and coins carry on.
        const bool lateTutorial = GlobalObj::getInstance()->m_JiaoChengStep == kLateTutorialStep &&
                                  GameDataCount::getInstance()->getGameTime() >= kLateTutorialSeconds;
        if (!lateTutorial) PropCreater_->update(dt);
    }
}

// Only the lists let go; the nodes are not removed from the layer, and the hero, layer and
// spawners stay set.
void GameObjManager::clean()
{
    m_Props->removeAllObjects();
    m_Monsters->removeAllObjects();
    m_Moneys->removeAllObjects();
    m_Rabbits->removeAllObjects();
}

// Affects just the monsters listed at the call; the spawners keep running, and later monsters get
// the move-AI they are created with.
void GameObjManager::YouXiZhanTing()
{
    for (size_t i = m_Monsters->count(); i-- > 0;) {
        auto* monster = static_cast<Monster*>(m_Monsters->objectAt(i));
        if (monster) monster->setMoveAI(MoveAI::idleAI);
    }
}
