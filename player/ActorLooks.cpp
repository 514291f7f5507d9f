// The hero's look by mode: what setMode puts on her (body, body radius,
// the mode's timer, by skill level where the level decides it) and the
// odd set-ups of a few modes.
#include "app/GlobalObj.h"
#include "attacks/DiYuTanKeBody.h"
#include "attacks/GeLingJiQiangBody.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/ShotPictures.h"
#include "enemies/Monster.h"
#include "engine/actions/Actions.h"
#include "player/Actor.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MoveAI.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

// The bodies a mode's row may name; Keep leaves the body as it is.
enum class Actor::Body : int {
    Keep,
    Simple,
    Cannon,
    Death,
    // From here on the bodies are made afresh each time their mode is set; Simple, Cannon and
    // Death are the ones the hero keeps.
    DaGouBang,
    CiBaoShouLiJian,
    DiYuTanKe,
    GeLinJiQiang,
    KuiHuaDianXue,
    XiaoLongFuTi,
};

namespace {

const float kAppearSeconds = 4.2f;
const float kBlinkSeconds = 6.f;
const float kBlinkPeriod = 0.2f;

// One blink each 0.2 s, five a second, until the node's actions are stopped. Each call makes a new
// action, since a running action belongs to one node.
engine::Action* blinkForever() { return engine::RepeatForever::create(engine::Blink::create(kBlinkPeriod, 1)); }

// What stays as it was.
constexpr float kKeep = -1.f;
// Marks a row whose timer does not depend on a skill, so no level is read for it.
constexpr int kNoLevel = -1;

// One row per mode with a look. Columns: mode, body, body radius, timer,
// then a timer by skill level: the level key and the timer at levels 1,
// 2 and 3 (set after the plain timer; kKeep keeps the timer). A mode
// without a row (2-5, 11-13, 28 and unknown values) takes the value alone.
struct ModeLook {
    int mode;
    Actor::Body body;
    float radius;
    float timer;
    int levelKey;
    float byLevel[3];
};

using B = Actor::Body;
using M = ActorMode::Value;
// CiBaoShouLiJian shows how the timers combine: the plain timer sets 4 s, levels 1 and 2 keep it,
// and level 3 replaces it with 5 s. KuangShenTieQiu has no plain timer and takes 5, 8 or 5 s by
// level. Where both say kKeep, as for DiYuTanKe at level 3, m_ModeTimer goes on from the value it
// had.
const ModeLook kModeLooks[] = {
    {M::Appear, B::Simple, kKeep, kAppearSeconds, kNoLevel, {}},
    {M::Normal, B::Simple, 10.f, kKeep, kNoLevel, {}},
    {M::JinZhongZhao, B::Keep, 60.f, kKeep, kNoLevel, {}},
    {M::Dying, B::Death, kKeep, kKeep, kNoLevel, {}},
    {M::Revived, B::Keep, kKeep, kBlinkSeconds, kNoLevel, {}},  // its body after a reset: setModeExtras
    {M::Blink, B::Simple, kKeep, kBlinkSeconds, kNoLevel, {}},
    {M::Practice, B::Simple, kKeep, kKeep, kNoLevel, {}},
    {M::SkillCast, B::Keep, kKeep, 1.5f, kNoLevel, {}},
    {M::HanBinZhang, B::Keep, kKeep, 0.1f, kNoLevel, {}},
    {M::HeDanJiQiang, B::Cannon, 50.f, 5.f, kNoLevel, {}},
    {M::DaGouBang, B::DaGouBang, 50.f, 3.f, kNoLevel, {}},
    {M::KuangShenTieQiu, B::Keep, kKeep, kKeep, SkillLevel::KuangShenTieQiu, {5.f, 8.f, 5.f}},
    {M::CiBaoShouLiJian, B::CiBaoShouLiJian, 50.f, 4.f, SkillLevel::CiBaoShouLiJian, {kKeep, kKeep, 5.f}},
    {M::XiXinDaFa, B::Keep, kKeep, 5.f, kNoLevel, {}},
    {M::DiYuTanKe, B::DiYuTanKe, 60.f, kKeep, SkillLevel::DiYuTanKe, {3.f, 5.f, kKeep}},
    {M::QianKunDaNuoYi, B::Keep, kKeep, 5.f, kNoLevel, {}},
    {M::GeLinJiQiang, B::GeLinJiQiang, 60.f, 5.f, kNoLevel, {}},
    {M::KuiHuaDianXue, B::KuiHuaDianXue, 60.f, kKeep, SkillLevel::KuiHuaDianXue, {3.f, 5.f, 5.f}},
    {M::NianHuaZhi, B::Keep, 60.f, 1.f, kNoLevel, {}},
    {M::DingShenDaFa, B::Keep, kKeep, kKeep, SkillLevel::DingShenDaFa, {3.f, 5.f, 3.f}},
    {M::XiaoLongFuTi, B::XiaoLongFuTi, 100.f, kKeep, SkillLevel::XiaoLongFuTi, {3.f, 5.f, kKeep}},
};

const ModeLook* lookOf(int mode)
{
    for (const ModeLook& look : kModeLooks)
        if (look.mode == mode) return &look;
    return nullptr;
}

}  // namespace

void Actor::setMode(int mode)
{
    // Setting the same mode again neither refills its timer nor restarts its actions. To renew a
    // mode, leave it first, as removeMode does by going to Normal.
    if (mode == m_Mode) return;
    // However the shield mode ends (a burst, a dash, a prop, death), its picture goes with it.
    if (m_Mode == ActorMode::JinZhongZhao) removeShield();
    // The shield check above needs the old mode, so the new one is stored after it.
    m_Mode = mode;

    if (const ModeLook* look = lookOf(mode)) {
        // Comparing floats exactly works here, because kKeep is copied into the table and not
        // calculated.
        if (look->timer != kKeep) m_ModeTimer = look->timer;
        if (look->levelKey != kNoLevel) {
            const int level = SkillLevel::read(look->levelKey);
            // The range check guards the array index as well: a level of 0 or 4 leaves the plain
            // timer in place.
            if (level >= 1 && level <= 3 && look->byLevel[level - 1] != kKeep) m_ModeTimer = look->byLevel[level - 1];
        }
        if (look->body != Body::Keep) setCurBody(makeBody(look->body));
        if (look->radius != kKeep) setBodyRadius(look->radius);
    }
    // Runs after the body swap, because some extras start actions on the body. setCurBody removes
    // the old body with cleanup on, so a blink started before the swap could be lost with it.
    setModeExtras(mode);
}

// The kept bodies are made in onEnter; before that these are null, and setCurBody would then leave
// her without a body.
engine::Node* Actor::makeBody(Body body)
{
    switch (body) {
    case Body::Simple: return m_SimpleBody.get();
    case Body::Cannon: return m_CannonBody.get();
    case Body::Death: return m_DeathBody.get();
    case Body::DaGouBang: return ShotPictures::spx("affect_dagoubangfa", 3);
    case Body::CiBaoShouLiJian: return ShotPictures::spx("affect_cibaoshoulijian", 1);
    case Body::DiYuTanKe: return DiYuTanKeBody::create();
    case Body::GeLinJiQiang: return GeLingJiQiangBody::create();
    case Body::KuiHuaDianXue: {
        HxSpriteX* flower = ShotPictures::spx("affect_kuihuadianxueshou", 0);
        if (flower) {
            // Two endless actions run side by side: the flower swells to 1.1 and back every 2 s
            // and makes a full turn every 5 s. One changes the scale, the other the rotation, so
            // they do not disturb each other.
            flower->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(1.f, 1.1f), engine::ScaleTo::create(1.f, 1.f)})));
            flower->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.f, 360.f)));
        }
        return flower;
    }
    case Body::XiaoLongFuTi: {
        HxSpriteX* dragon = ShotPictures::spx("affect_xiaolongfuti", 1);
        if (dragon) dragon->setFrameFrequency(15.f);
        return dragon;
    }
    case Body::Keep: break;
    }
    // Keep, or a value not listed, gives back the body she wears; setCurBody can take that one
    // again.
    return getCurBody();
}

void Actor::setModeExtras(int mode)
{
    switch (mode) {
    case ActorMode::Appear:
        if (HxSpriteX* gun = m_SimpleBody ? m_SimpleBody->getPicture() : nullptr) {
            // The simple body is reused, so its picture may stand at any frame; this rewinds it to
            // the start.
            gun->m_SequenceIndex = 0;
            gun->m_FrameIndex = 0;
        }
        break;
    case ActorMode::Normal:
        // NianHuaZhi's finger is a child beside the body, so changing the body does not remove it.
        // Passing through Normal does.
        if (getChildByTag(ChildTag::FingerSprite)) removeChildByTag(ChildTag::FingerSprite, true);
        break;
    case ActorMode::JinZhongZhao: showBellShield(); break;
    case ActorMode::Dying:
        GlobalObj::getInstance()->m_ActorDead = true;
        runAction(engine::ScaleTo::create(1.f, 1.5f));
        // Starts the 2 s countdown in doUpdate. The growth to 1.5 takes 1 s, so it is over before
        // endOfPlay runs.
        m_Dying = true;
        break;
    case ActorMode::Revived:
        // Back from the dying look before the blinking body comes.
        setScale(1.f);
        // Stops the dying growth too; if it were still running, it would go on from here and undo
        // the scale just reset.
        stopAllActions();
        setCurBody(m_SimpleBody.get());
        if (m_SimpleBody) m_SimpleBody->runAction(blinkForever());
        break;
    case ActorMode::Blink:
        if (m_SimpleBody) m_SimpleBody->runAction(blinkForever());
        break;
    case ActorMode::Practice:
        // A tutorial the player walked out of must not leave its prop count
        // or a spent hint latch to this one (step 1 could never end).
        s_PracticePropCount = 0;
        s_PracticeHintReady = true;
        break;
    case ActorMode::DaGouBang: startStaffVolley(); break;
    case ActorMode::KuiHuaDianXue:
        // At levels 1 and 2 the monsters keep their own way of moving.
        if (SkillLevel::read(SkillLevel::KuiHuaDianXue) == 3) makeMonstersFlee();
        break;
    case ActorMode::NianHuaZhi:
        if (HxSpriteX* finger = ShotPictures::spx("affect_nianhuazhi", 1)) {
            finger->setIsFinalHold(true);
            // A child of the hero, so it moves and turns with her.
            addChild(finger, 0, ChildTag::FingerSprite);
        }
        break;
    case ActorMode::DingShenDaFa: plantFreezeMarkers(); break;
    default: break;
    }
}

void Actor::showBellShield()
{
    HxSpriteX* shield = ShotPictures::spx("affect_jinzhongzhao", 0);
    if (!shield) return;
    // The tag is how removeShield finds the picture again.
    addChild(shield, 0, ChildTag::BellShield);
    shield->setScale(0.f);
    shield->runAction(engine::ScaleTo::create(0.2f, 1.f));
    shield->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.5f, 0.95f), engine::ScaleTo::create(0.5f, 1.f)})));
}

void Actor::startStaffVolley()
{
    auto* volley = engine::Sequence::create({engine::DelayTime::create(0.3f),
                                             engine::CallFunc::create(this, &Actor::shotDaGouBang),
                                             engine::DelayTime::create(0.1f)});
    // One round takes 0.3 + 0.1 = 0.4 s, so the five volleys come at about 0.3, 0.7, 1.1, 1.5 and
    // 1.9 s, within the mode's 3 s. The action runs on the hero, so a stopAllActions on her cuts
    // off the volleys still to come.
    runAction(engine::Repeat::create(volley, 5));
}

void Actor::makeMonstersFlee()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        // Reaches the monsters listed at this moment; one that joins the list later is not touched
        // by this call.
        if (monster->canBeHit()) monster->setMoveAI(MoveAI::getAwayAI);
    }
}

void Actor::plantFreezeMarkers()
{
    engine::Node* field = GameObjManager::getInstance()->getCurLayer();
    // Markers are a matter of level 3; at the other levels, or without a field, the mode starts
    // with none.
    if (!field || SkillLevel::read(SkillLevel::DingShenDaFa) != 3) return;
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        // The list can still hold monsters that are no longer alive; they get no marker.
        if (!monster->isAlife()) continue;
        HxSpriteX* marker = ShotPictures::spx("affect_dingshendafa", 3);
        if (!marker) continue;
        // The marker is placed on the field where the monster stands now and does not follow it.
        marker->setPosition(monster->getPosition());
        // All markers share one tag, so a search by tag can find any one that is left without
        // knowing its monster.
        field->addChild(marker, ZOrder::FreezeMarker, ChildTag::FreezeMarker);
        marker->runAction(engine::ScaleTo::create(0.3f, 1.f));
        // Each marker brings its own call after 3 s, the length of the mode at level 3.
        // DingShenDaFa bursts one marker per call, so three markers need these three calls.
        marker->runAction(engine::Sequence::create(
            {engine::DelayTime::create(3.f), engine::CallFunc::create(this, &Actor::DingShenDaFa)}));
    }
}
