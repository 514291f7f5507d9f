#include "player/Actor.h"

#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/Link.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/DiYuTanKeBody.h"
#include "attacks/GeLingJiQiangBody.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/ShotPictures.h"
#include "enemies/Monster.h"
#include "engine/actions/Actions.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "script/LuaEx.h"
#include "toolkit/AudioManager.h"
#include "tutorial/JiaoCheng.h"
#include "toolkit/HxAccelerateManager.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MoveAI.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

namespace {

// The three ghost copies of one addGhost call, faintest first.
const uint8_t kGhostOpacities[] = {20, 70, 150};

const float kAppearSeconds = 4.2f;
const float kBlinkSeconds = 6.f;
const float kBlinkPeriod = 0.2f;

// Timer of a mode whose duration depends on its skill level: the value
// at levels 1, 2 and 3; a negative value keeps the timer as it was.
struct LevelTimer {
    int mode;
    int levelKey;
    float seconds[3];
};
const float kKeep = -1.f;
const LevelTimer kLevelTimers[] = {
    {ActorMode::KuangShenTieQiu, SkillLevel::KuangShenTieQiu, {5.f, 8.f, 5.f}},
    {ActorMode::DiYuTanKe, SkillLevel::DiYuTanKe, {3.f, 5.f, kKeep}},
    {ActorMode::KuiHuaDianXue, SkillLevel::KuiHuaDianXue, {3.f, 5.f, 5.f}},
    {ActorMode::DingShenDaFa, SkillLevel::DingShenDaFa, {3.f, 5.f, 3.f}},
    {ActorMode::XiaoLongFuTi, SkillLevel::XiaoLongFuTi, {3.f, 5.f, kKeep}},
};

engine::Action* blinkForever()
{
    return engine::RepeatForever::create(engine::Blink::create(kBlinkPeriod, 1));
}

}  // namespace

Actor::Actor() : m_Ghosts(engine::ObjectArray::create()) {}

Actor::~Actor() = default;

Actor* Actor::create()
{
    auto* actor = new Actor();
    actor->init();
    actor->autorelease();
    return actor;
}

void Actor::onEnter()
{
    GameObj::onEnter();
    // Entering again (a re-parented hero) keeps the bodies it has.
    if (!m_SimpleBody) m_SimpleBody = PlayerSimpleBody::create();
    if (!m_CannonBody) m_CannonBody = PlayerCannonBody::create();
    if (!m_DeathBody) {
        m_DeathBody = ShotPictures::spx("member_death_oldwoman", 0);
        if (HxSpriteX* death = m_DeathBody.get()) {
            death->setOpacity(127);
            death->setFrameFrequency(12.f);
        }
    }
    setCurBody(m_SimpleBody.get());
    setBodyRadius(25.f);
    setMode(ActorMode::Appear);
}

engine::Node* Actor::getCurBody() const { return getChildByTag(ChildTag::ActorBody); }

void Actor::setCurBody(engine::Node* node)
{
    // The new body may be the current one: keep it alive across its removal.
    engine::RefPtr<engine::Node> keep(node);
    if (getChildByTag(ChildTag::ActorBody)) removeChildByTag(ChildTag::ActorBody, true);
    if (node) addChild(node, 0, ChildTag::ActorBody);
}

void Actor::showSimpleBody()
{
    if (m_SimpleBody) m_SimpleBody->setVisible(true);
}

void Actor::removeShield()
{
    if (getChildByTag(ChildTag::BellShield)) removeChildByTag(ChildTag::BellShield, true);
}

void Actor::setMode(int mode)
{
    if (mode == m_Mode) return;
    m_Mode = mode;

    for (const LevelTimer& row : kLevelTimers) {
        if (row.mode != mode) continue;
        const int level = SkillLevel::read(row.levelKey);
        if (level >= 1 && level <= 3 && row.seconds[level - 1] != kKeep) m_ModeTimer = row.seconds[level - 1];
    }

    switch (mode) {
    case ActorMode::Appear:
        setCurBody(m_SimpleBody.get());
        if (HxSpriteX* gun = m_SimpleBody ? m_SimpleBody->getPicture() : nullptr) {
            gun->m_SequenceIndex = 0;
            gun->m_FrameIndex = 0;
        }
        m_ModeTimer = kAppearSeconds;
        break;
    case ActorMode::Normal:
        setCurBody(m_SimpleBody.get());
        setBodyRadius(10.f);
        if (getChildByTag(ChildTag::FingerSprite)) removeChildByTag(ChildTag::FingerSprite, true);
        break;
    case ActorMode::JinZhongZhao:
        setBodyRadius(60.f);
        if (HxSpriteX* shield = ShotPictures::spx("affect_jinzhongzhao", 0)) {
            addChild(shield, 0, ChildTag::BellShield);
            shield->setScale(0.f);
            shield->runAction(engine::ScaleTo::create(0.2f, 1.f));
            shield->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(0.5f, 0.95f), engine::ScaleTo::create(0.5f, 1.f)})));
        }
        break;
    case ActorMode::Dying:
        setCurBody(m_DeathBody.get());
        GlobalObj::getInstance()->m_ActorDead = true;
        runAction(engine::ScaleTo::create(1.f, 1.5f));
        m_Dying = true;
        break;
    case ActorMode::Revived:
        setScale(1.f);
        stopAllActions();
        setCurBody(m_SimpleBody.get());
        m_ModeTimer = kBlinkSeconds;
        if (m_SimpleBody) m_SimpleBody->runAction(blinkForever());
        break;
    case ActorMode::Blink:
        setCurBody(m_SimpleBody.get());
        m_ModeTimer = kBlinkSeconds;
        if (m_SimpleBody) m_SimpleBody->runAction(blinkForever());
        break;
    case ActorMode::Practice:
        setCurBody(m_SimpleBody.get());
        // A tutorial the player walked out of must not leave its prop count
        // or a spent hint latch to this one (step 1 could never end).
        s_PracticePropCount = 0;
        s_PracticeHintReady = true;
        break;
    case ActorMode::SkillCast:
        m_ModeTimer = 1.5f;
        break;
    case ActorMode::HanBinZhang:
        m_ModeTimer = 0.1f;
        break;
    case ActorMode::HeDanJiQiang:
        setCurBody(m_CannonBody.get());
        setBodyRadius(50.f);
        m_ModeTimer = 5.f;
        break;
    case ActorMode::DaGouBang: {
        setCurBody(ShotPictures::spx("affect_dagoubangfa", 3));
        setBodyRadius(50.f);
        m_ModeTimer = 3.f;
        auto* volley = engine::Sequence::create({engine::DelayTime::create(0.3f),
                                                 engine::CallFunc::create(this, &Actor::shotDaGouBang),
                                                 engine::DelayTime::create(0.1f)});
        runAction(engine::Repeat::create(volley, 5));
        break;
    }
    case ActorMode::CiBaoShouLiJian:
        setCurBody(ShotPictures::spx("affect_cibaoshoulijian", 1));
        setBodyRadius(50.f);
        m_ModeTimer = SkillLevel::read(SkillLevel::CiBaoShouLiJian) == 3 ? 5.f : 4.f;
        break;
    case ActorMode::XiXinDaFa:
    case ActorMode::QianKunDaNuoYi:
        m_ModeTimer = 5.f;
        break;
    case ActorMode::DiYuTanKe:
        setCurBody(DiYuTanKeBody::create());
        setBodyRadius(60.f);
        break;
    case ActorMode::GeLinJiQiang:
        setCurBody(GeLingJiQiangBody::create());
        setBodyRadius(60.f);
        m_ModeTimer = 5.f;
        break;
    case ActorMode::KuiHuaDianXue: {
        HxSpriteX* flower = ShotPictures::spx("affect_kuihuadianxueshou", 0);
        if (flower) {
            flower->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(1.f, 1.1f), engine::ScaleTo::create(1.f, 1.f)})));
            flower->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.f, 360.f)));
        }
        setCurBody(flower);
        setBodyRadius(60.f);
        if (SkillLevel::read(SkillLevel::KuiHuaDianXue) == 3) {
            engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
            for (size_t i = 0; i < monsters->count(); ++i) {
                auto* monster = static_cast<Monster*>(monsters->objectAt(i));
                if (monster->canBeHit())
                    monster->setMoveAI(MoveAI::getAwayAI);
            }
        }
        break;
    }
    case ActorMode::NianHuaZhi:
        setBodyRadius(60.f);
        m_ModeTimer = 1.f;
        if (HxSpriteX* finger = ShotPictures::spx("affect_nianhuazhi", 1)) {
            finger->setIsFinalHold(true);
            addChild(finger, 0, ChildTag::FingerSprite);
        }
        break;
    case ActorMode::DingShenDaFa: {
        engine::Node* field = GameObjManager::getInstance()->getCurLayer();
        if (!field || SkillLevel::read(SkillLevel::DingShenDaFa) != 3) break;
        engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
        for (size_t i = 0; i < monsters->count(); ++i) {
            auto* monster = static_cast<Monster*>(monsters->objectAt(i));
            if (!monster->isAlife()) continue;
            HxSpriteX* marker = ShotPictures::spx("affect_dingshendafa", 3);
            if (!marker) continue;
            marker->setPosition(monster->getPosition());
            field->addChild(marker, ZOrder::FreezeMarker, ChildTag::FreezeMarker);
            marker->runAction(engine::ScaleTo::create(0.3f, 1.f));
            marker->runAction(engine::Sequence::create(
                {engine::DelayTime::create(3.f), engine::CallFunc::create(this, &Actor::DingShenDaFa)}));
        }
        break;
    }
    case ActorMode::XiaoLongFuTi: {
        HxSpriteX* dragon = ShotPictures::spx("affect_xiaolongfuti", 1);
        if (dragon) dragon->setFrameFrequency(15.f);
        setCurBody(dragon);
        setBodyRadius(100.f);
        break;
    }
    default:  // 2-5, 11-13, 18 (its timer only), 28 and unknown values: the value alone
        break;
    }
}

void Actor::removeMode()
{
    switch (m_Mode) {
    case ActorMode::JinZhongZhao:
        setMode(ActorMode::Normal);
        removeShield();
        break;
    case ActorMode::Revived:
    case ActorMode::Blink:
        stopAllActions();
        setMode(ActorMode::Normal);
        showSimpleBody();
        break;
    case ActorMode::SkillCast:
        m_Mode = ActorMode::Normal;  // body and radius stay
        break;
    default:
        if (m_Mode >= ActorMode::HanBinZhang && m_Mode <= ActorMode::QianNiao) {
            stopAllActions();
            setMode(ActorMode::Normal);
            showSimpleBody();
            removeShield();
        }
        break;
    }
}

void Actor::doUpdate(float dt)
{
    if (m_Dying) {
        m_DeathDelay -= dt;
        if (m_DeathDelay < 0.f) endOfPlay();
    }
    checkMode(dt);
}

void Actor::endOfPlay()
{
    GlobalObj* global = GlobalObj::getInstance();
    global->m_ActorDead = true;
    m_Dying = false;
    m_DeathDelay = kDeathDelay;

    if (MyGame* game = MyGame::getInstance()) game->setState(MyGameState_Halted);

    if (global->m_JiaoChengStep != JiaoCheng::FreePlay) {
        global->UI_FuHuo();
        AudioManager::getInstance()->playEffectMusic("musice/zhujiaosewang.mp3");
    }

    GameDataCount* count = GameDataCount::getInstance();
    global->set_Actor_B_Kill_Monster(count->getKillMonsterN());
    global->set_Actor_B_Time(static_cast<int>(count->getGameTime()));
    global->set_Actor_B_JinBi(count->getGetMoneyN());
    global->set_Actor_B_SiShen(count->getKillShiShengN());
    global->set_Actor_B_NanGuaGuai(count->getKillNanGuaGuaiN());
    global->set_Actor_B_ShiTouRen(count->getKillShiTouRenN());
    global->set_Actor_B_Ghost(count->getKillZuoGuiN());

    // In the tutorial's free play the round ends in the statistics screen.
    JiaoCheng::endOfPlay();

    int missions[MissionProgress::kSlots];
    MissionProgress::activeMissions(missions);
    for (const MissionSets::EndOfPlayGroup& group : MissionSets::kEndOfPlay) {
        for (int id : missions) {
            if (!MissionProgress::contains(group.ids, static_cast<size_t>(group.count), id)) continue;
            int credits = 1;
            if (group.perOwnedSkill) {
                credits = 0;
                const int owned = LuaEx::getInt("JiNeng_Num_t", "jinengNum");
                for (int i = 1; i <= owned; ++i)
                    if (LuaEx::getInt("JiNeng_YiGouMai_t", i) % 3 > 0) ++credits;
            }
            for (int k = 0; k < credits; ++k) global->setRenWuJingDu(id);
        }
    }
}

void Actor::readTilt(float& x, float& y)
{
    HxAccelerateManager::getInstance()->getAcceleration(&m_Acceleration);
    x = std::fmax(-m_TiltLimit, std::fmin(m_TiltLimit, static_cast<float>(m_Acceleration.x)));
    y = std::fmax(-m_TiltLimit, std::fmin(m_TiltLimit, static_cast<float>(m_Acceleration.y)));
}

void Actor::steer(float x, float y, float dt)
{
    if (x == 0.f && y == 0.f) return;
    const float angle = atan2f(y, x) * kRadToDeg;
    setMoveAngle(angle);
    setSpeeed((x * x + y * y) * m_SpeedFactor);
    moveByAngle(dt);
    setRotation(-angle);
}

void Actor::dashStep(float distance, int ghostEvery, int dashFrame)
{
    const float theta = getMoveAngle() * kDegToRad;
    moveXY(cosf(theta) * distance, sinf(theta) * distance);
    if (ghostEvery > 0 && dashFrame % ghostEvery == 0) addGhost();
}

void Actor::addGhost()
{
    engine::Node* field = getParent();
    if (!field) return;
    auto* layer = dynamic_cast<GameLayer*>(field);
    const float fade = layer ? layer->getWinkTime() : GameLayer::kDefaultWinkTime;
    for (uint8_t opacity : kGhostOpacities) {
        HxSpriteX* ghost = ShotPictures::spx("affect_BBgun", 1);
        if (!ghost) return;
        ghost->setFrameFrequency(15.f);
        ghost->setPosition(getPosition());
        ghost->setRotation(-getMoveAngle());
        field->addChild(ghost, ZOrder::Ghost);
        m_Ghosts->addObject(ghost);
        ghost->setOpacity(opacity);
        ghost->runAction(engine::FadeOut::create(fade));
    }
}

void Actor::JiaoCheng1() { GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::RamGhost; }

void Actor::JiaoCheng2()
{
    GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::PowerUps;
    m_PracticeStepPending = true;
}

void Actor::JiaoCheng3()
{
    GlobalObj::getInstance()->m_JiaoChengStep = JiaoCheng::HandOver;
    m_PracticeStepPending = true;
}
