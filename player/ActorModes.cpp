// The hero's per-frame behaviour: the mode dispatcher, the frames of the
// ordinary modes, the common frame of the power-up modes with each mode's
// differences, the default gun and the small attack call-backs.
#include <cmath>
#include <iterator>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/MonsterPositions.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "enemies/Monster.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxSpriteX.h"
#include "tutorial/JiaoCheng.h"
#include "tutorial/TestMonster.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

namespace {

// Both pull constants are speeds in units per second, since vortexStep and coinMagnetStep multiply
// them by dt. In a frame of 0.02 s the vortex pulls by 50 * 0.02 = 1 unit and the magnet by 2.
const float kVortexPull = 50.f;
// Half the side of a square round the vortex, tested on x and y separately. A coin 15 off on both
// axes is caught although it is about 21 away; one exactly 20 off on either axis is not.
const float kVortexCatch = 20.f;
const float kCoinMagnetPull = 100.f;
const float kCollectSeconds = 0.1f;

// Moves a node `step` towards `target` along the line between them.
void pullTowards(engine::Node* node, const engine::Vec2& target, float step)
{
    // Both points must be in the same parent's coordinates, as they are subtracted directly. From
    // (0, 0) towards (30, 40) the distance is 50, so a step of 5 lands on (3, 4).
    const engine::Vec2 at = node->getPosition();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A node already on the target has no direction to move in; leaving here avoids the division
    // by zero below.
    if (distance <= 0.f) return;
    node->setPosition(at.x + step * dx / distance, at.y + step * dy / distance);
}

}  // namespace

// How a power-up mode's frame differs from the common one.
enum class Steering { Move, TurnOnly, MoveWithoutTurning };
// Steps a row can list in the order it needs; powerUpFrame runs them in that order, right after
// boundaryLimit.
enum class Check { Money, Prop, Gun };
// What the mode does to monsters or coins at the end of its frame. Each value is one case of the
// last switch in powerUpFrame.
enum class ModeAction { Hit, HitAtLevel3, Vortex, CoinMagnet, Acupoints };

// What else a power-up mode's frame does, as flags.
enum PowerUpFlag : unsigned {
    TimerAfterChecks = 1u << 0,  // the timer step runs after the checks
    EndRemovesShield = 1u << 1,  // the bell shield goes at the end
    EndShowsHero = 1u << 2,      // the hero node is made visible at the end
    FreezeWhileTimed = 1u << 3,  // monsters in Run or Bite freeze while it lasts
};

// One mode's differences as plain constant data. powerUpFrame holds the shared sequence and reads
// a row for every choice, so a mode is changed here in the table and not in its Mode_ method.
struct PowerUpFrame {
    int mode;
    Steering steering;
    float timerEnd;  // the mode ends when its timer is at or below this
    int endMode;
    unsigned flags;  // PowerUpFlag
    Check checks[3];
    // Only the first checkCount entries of checks are read. The rest are zero-filled, which equals
    // Check::Money, so a count that is too high would run extra coin checks.
    int checkCount;
    ModeAction action;
    const int* killCredit;  // missions credited before each kill, or null
    int killCreditCount;

    // True when the flag's bit is set. Flags 3, for instance, holds TimerAfterChecks (1) and
    // EndRemovesShield (2) but not EndShowsHero (4).
    constexpr bool has(PowerUpFlag flag) const { return (flags & flag) != 0; }
};

namespace {

using M = ActorMode::Value;
using S = Steering;
using A = ModeAction;
constexpr Check Money_ = Check::Money;
constexpr Check Prop_ = Check::Prop;
constexpr Check Gun_ = Check::Gun;
constexpr unsigned Shield = EndRemovesShield;

// One row per power-up mode, 15 to 27 in order. Columns: mode, steering,
// timer end threshold, mode at the end, flags, checks (after
// boundaryLimit) and their count, mode action, kill credit.
constexpr PowerUpFrame kPowerUpFrames[] = {
    {M::HanBinZhang, S::Move, 0.f, M::Normal, 0, {Gun_, Prop_, Money_}, 3, A::Hit, MissionSets::kHanBinZhangKill, std::size(MissionSets::kHanBinZhangKill)},
    {M::HeDanJiQiang, S::TurnOnly, 0.f, M::Blink, Shield, {Prop_, Money_}, 2, A::Hit, nullptr, 0},
    {M::DaGouBang, S::Move, 0.5f, M::Normal, Shield | TimerAfterChecks, {Money_, Prop_}, 2, A::Hit, nullptr, 0},
    {M::KuangShenTieQiu, S::Move, 0.5f, M::Normal, Shield | EndShowsHero, {Money_}, 1, A::Hit, nullptr, 0},
    {M::CiBaoShouLiJian, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_}, 2, A::HitAtLevel3, nullptr, 0},
    {M::XiXinDaFa, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_, Gun_}, 3, A::Vortex, nullptr, 0},
    {M::DiYuTanKe, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_}, 2, A::Hit, MissionSets::kDiYuTanKeKill, std::size(MissionSets::kDiYuTanKeKill)},
    {M::QianKunDaNuoYi, S::Move, 0.f, M::Normal, Shield, {Money_}, 1, A::CoinMagnet, nullptr, 0},
    {M::GeLinJiQiang, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_}, 2, A::Hit, nullptr, 0},
    {M::KuiHuaDianXue, S::MoveWithoutTurning, 0.f, M::Normal, Shield, {Money_}, 1, A::Acupoints, nullptr, 0},
    {M::NianHuaZhi, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_, Gun_}, 3, A::Hit, nullptr, 0},
    {M::DingShenDaFa, S::Move, 0.f, M::Normal, Shield | FreezeWhileTimed, {Money_, Prop_, Gun_}, 3, A::Hit, nullptr, 0},
    {M::XiaoLongFuTi, S::Move, 0.f, M::Normal, Shield, {Money_, Prop_}, 2, A::Hit, nullptr, 0},
};

// The rows are indexed by mode: each must stand in its place.
constexpr bool powerUpFramesInModeOrder()
{
    // Counts up from 15, one step per row. With all 13 rows in place it ends at 28, which is
    // XiaoLongFuTi + 1; a missing last row would leave it at 27 and a swapped pair fails inside
    // the loop.
    int expected = ActorMode::HanBinZhang;
    for (const PowerUpFrame& frame : kPowerUpFrames)
        if (frame.mode != expected++) return false;
    return expected == ActorMode::XiaoLongFuTi + 1;
}
// Stops the build when a row is added, dropped or moved without its mode value, because frameOf
// would then hand out another mode's row.
static_assert(powerUpFramesInModeOrder(), "one power-up frame per mode, 15 to 27 in order");

// The mode must lie between 15 and 27, as nothing checks the index. Mode 17 gives index 2, the
// DaGouBang row.
const PowerUpFrame& frameOf(int mode) { return kPowerUpFrames[mode - ActorMode::HanBinZhang]; }

}  // namespace

// Runs one frame of the hero. The tilt is read once and handed to the frame of the current mode,
// and that frame steers, limits, fires and checks in its own order. A frame may change m_Mode, but
// the new mode's own frame first runs on the next call.
void Actor::checkMode(float dt)
{
    float x = 0.f;
    float y = 0.f;
    readTilt(x, y);

    switch (m_Mode) {
    case ActorMode::Appear: appearFrame(dt); break;
    case ActorMode::Normal: normalFrame(x, y, dt); break;
    case ActorMode::JinZhongZhao: jinZhongZhaoFrame(x, y, dt); break;
    // Revived and Blink leave out checkMonster, so running into a monster does not kill her until
    // endBlink returns her to Normal. Revived also sets the game state to running in each of its
    // frames, if a game exists.
    case ActorMode::Revived:
        if (MyGame* game = MyGame::getInstance()) game->setState(MyGameState_Running);
        steer(x, y, dt);
        boundaryLimit();
        shotPaoPaoQiang();
        checkMoney();
        checkProp();
        endBlink(dt);
        break;
    case ActorMode::Blink:
        steer(x, y, dt);
        boundaryLimit();
        shotPaoPaoQiang();
        checkProp();
        checkMoney();
        endBlink(dt);
        break;
    // Practice uses its own checks for props, coins and monsters, so its coins go to a separate
    // count and a monster's touch does not make her die. practiceSteps comes last, as it may leave
    // this mode.
    case ActorMode::Practice:
        steer(x, y, dt);
        boundaryLimit();
        shotPaoPaoQiang();
        checkPropFromHelpTest();
        checkMoneyFromHelpTest();
        checkMonsterFromHelpTest();
        practiceSteps();
        break;
    case ActorMode::SkillCast: skillCastFrame(x, y, dt); break;
    case ActorMode::HanBinZhang: Mode_HanBinZhang(x, y, dt); break;
    case ActorMode::HeDanJiQiang: Mode_HeDanJiQiang(x, y, dt); break;
    case ActorMode::DaGouBang: Mode_DaGouBang(x, y, dt); break;
    case ActorMode::KuangShenTieQiu: Mode_KuangShenTieQiu(x, y, dt); break;
    case ActorMode::CiBaoShouLiJian: Mode_CiBaoShouLiJian(x, y, dt); break;
    case ActorMode::XiXinDaFa: Mode_XiXinDaFa(x, y, dt); break;
    case ActorMode::DiYuTanKe: Mode_DiYuTanKe(x, y, dt); break;
    case ActorMode::QianKunDaNuoYi: Mode_QianKunDaNuoYi(x, y, dt); break;
    case ActorMode::GeLinJiQiang: Mode_GeLinJiQiang(x, y, dt); break;
    case ActorMode::KuiHuaDianXue: Mode_KuiHuaDianXue(x, y, dt); break;
    case ActorMode::NianHuaZhi: Mode_NianHuaZhi(x, y, dt); break;
    case ActorMode::DingShenDaFa: Mode_DingShenDaFa(x, y, dt); break;
    case ActorMode::XiaoLongFuTi: Mode_XiaoLongFuTi(x, y, dt); break;
    // This mode has no timer here: m_QianNiaoReady alone ends it. Eat_QianNiao clears the flag
    // before entering, otherwise a value left from an earlier use would end the mode on its first
    // frame.
    case ActorMode::QianNiao:
        // She stands still until the skill's shot says it is over.
        if (GlobalObj::getInstance()->m_QianNiaoReady) {
            setMode(ActorMode::Normal);
            removeShield();
        }
        checkMoney();
        break;
    default:  // Dying, the unused values and anything else: nothing
        break;
    }
}

// Waits out the mode timer without steering or checks, then passes on to Blink, so she cannot be
// hit straight after appearing.
void Actor::appearFrame(float dt)
{
    m_ModeTimer -= dt;
    if (m_ModeTimer <= 0.f) {
        // Restarts the gun picture at frame 0 of sequence 1. Both the body and its picture may be
        // null, in which case only the mode changes.
        if (HxSpriteX* gun = m_SimpleBody ? m_SimpleBody->getPicture() : nullptr) {
            gun->m_SequenceIndex = 1;
            gun->m_FrameIndex = 0;
        }
        setMode(ActorMode::Blink);
    }
}

// Ordinary play, and the one frame here that calls checkMonster, where a touch can kill her. Props
// and coins are handled before monsters.
void Actor::normalFrame(float x, float y, float dt)
{
    steer(x, y, dt);
    // A tilt limit below kTiltLimit means she is slowed, as checkMonster does on touching a
    // NanGuaGuai. The timer runs only while the limit is lowered, and the full limit returns when
    // it reaches zero.
    if (m_TiltLimit < kTiltLimit) {
        m_SlowTimer -= dt;
        if (m_SlowTimer <= 0.f) m_TiltLimit = kTiltLimit;
    }
    boundaryLimit();
    shotPaoPaoQiang();
    checkProp();
    checkMoney();
    // The mode is read again because the calls above can change it, as an eaten prop does. A hero
    // who is reviving or appearing must not be tested against monsters.
    if (m_Mode != ActorMode::Revived && m_Mode != ActorMode::Appear) checkMonster();
}

void Actor::jinZhongZhaoFrame(float x, float y, float dt)
{
    steer(x, y, dt);
    // Without tilt there is no new direction, so the shield keeps its last rotation.
    if (x != 0.f || y != 0.f)
        if (engine::Node* shield = getChildByTag(ChildTag::BellShield)) shield->setRotation(getMoveAngle());
    boundaryLimit();
    shotPaoPaoQiang();
    checkProp();
    checkMoney();
    // Monsters are ignored until this has fallen below zero, so the shield cannot burst before
    // then. A burst sets it back to kShieldCooldown, ready for the next shield.
    m_ShieldCooldown -= dt;
    if (m_ShieldCooldown >= 0.f) return;
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        // The reference keeps the monster alive through the loop body, even if a call in it takes
        // the monster off the list.
        engine::RefPtr<Monster> monster(static_cast<Monster*>(monsters->objectAt(i)));
        if (!monster->isAlife()) continue;
        if (monster->m_Kind == MonsterKind::ZuoGui) break;
        if (!isCollisionObj(monster.get())) continue;
        // The shield bursts where she stands.
        setMode(ActorMode::Blink);
        m_ShieldCooldown = kShieldCooldown;
        removeShield();
        if (Shot* burst = shotAtHero(ShotType::JinZhongZhao)) burst->setJiNeng_ID(SkillId::JinZhongZhao);
    }
}

// Normal play without the monster check while a cast lasts, so touching a monster does nothing.
// The props that cast shots without a mode of their own, such as LiuMaiShenJian, enter it through
// switchForProp.
void Actor::skillCastFrame(float x, float y, float dt)
{
    steer(x, y, dt);
    boundaryLimit();
    shotPaoPaoQiang();
    checkProp();
    checkMoney();
    m_ModeTimer -= dt;
    if (m_ModeTimer < 0.f) {
        m_Mode = ActorMode::Normal;  // no set-up: body and radius stay
        showSimpleBody();
    }
}

// Shared end of Revived and Blink. The timer has to fall below zero; at exactly zero she stays in
// the mode for one more frame.
void Actor::endBlink(float dt)
{
    m_ModeTimer -= dt;
    if (m_ModeTimer >= 0.f) return;
    // Has to come before setMode and showSimpleBody, so that it ends the old mode's actions and
    // not any that those two start.
    stopAllActions();
    setMode(ActorMode::Normal);
    showSimpleBody();
}

// Sets up the next practice step once. m_PracticeStepPending is the latch: each branch clears it,
// so the set-up does not repeat on the following frames while m_JiaoChengStep stays the same.
void Actor::practiceSteps()
{
    GlobalObj* global = GlobalObj::getInstance();
    const int step = global->m_JiaoChengStep;
    if (step < 1 || step > 3 || !m_PracticeStepPending) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Rotation and move angle have opposite signs, the same rule as in powerUpFrame, where a move
    // angle of 90 goes with a rotation of -90.
    auto placeAtCentre = [this, &win] {
        setPosition(win.width / 2.f, win.height / 2.f);
        setRotation(180.f);
        setMoveAngle(-180.f);
    };
    if (step == 1) {
        placeAtCentre();
        TestMonster::getInstance()->CTxiaogui();
        m_PracticeStepPending = false;
        return;
    }
    if (step == 2) {
        placeAtCentre();
        TestMonster::getInstance()->CTShiDaoJu();
        m_PracticeStepPending = false;
        // Arms the next hint again. ghostRammed used it up in step 1, and checkPropFromHelpTest
        // needs it set before it can show propsTaken in step 2.
        s_PracticeHintReady = true;
        return;
    }
    // Step 3: the practice is over and normal play begins.
    setMode(ActorMode::Normal);
    placeAtCentre();
    s_PracticeHintReady = true;
    m_PracticeStepPending = false;
    s_PracticePropCount = 0;
    JiaoCheng::beginFreePlay();
}

// --- the power-up modes -------------------------------------------------------

void Actor::Mode_HanBinZhang(float x, float y, float dt) { powerUpFrame(frameOf(M::HanBinZhang), x, y, dt); }
void Actor::Mode_HeDanJiQiang(float x, float y, float dt) { powerUpFrame(frameOf(M::HeDanJiQiang), x, y, dt); }
void Actor::Mode_DaGouBang(float x, float y, float dt) { powerUpFrame(frameOf(M::DaGouBang), x, y, dt); }
void Actor::Mode_KuangShenTieQiu(float x, float y, float dt) { powerUpFrame(frameOf(M::KuangShenTieQiu), x, y, dt); }
void Actor::Mode_CiBaoShouLiJian(float x, float y, float dt) { powerUpFrame(frameOf(M::CiBaoShouLiJian), x, y, dt); }
void Actor::Mode_XiXinDaFa(float x, float y, float dt) { powerUpFrame(frameOf(M::XiXinDaFa), x, y, dt); }
void Actor::Mode_DiYuTanKe(float x, float y, float dt) { powerUpFrame(frameOf(M::DiYuTanKe), x, y, dt); }
void Actor::Mode_QianKunDaNuoYi(float x, float y, float dt) { powerUpFrame(frameOf(M::QianKunDaNuoYi), x, y, dt); }
void Actor::Mode_GeLinJiQiang(float x, float y, float dt) { powerUpFrame(frameOf(M::GeLinJiQiang), x, y, dt); }
void Actor::Mode_KuiHuaDianXue(float x, float y, float dt) { powerUpFrame(frameOf(M::KuiHuaDianXue), x, y, dt); }
void Actor::Mode_NianHuaZhi(float x, float y, float dt) { powerUpFrame(frameOf(M::NianHuaZhi), x, y, dt); }
void Actor::Mode_DingShenDaFa(float x, float y, float dt) { powerUpFrame(frameOf(M::DingShenDaFa), x, y, dt); }
void Actor::Mode_XiaoLongFuTi(float x, float y, float dt) { powerUpFrame(frameOf(M::XiaoLongFuTi), x, y, dt); }

// The frame shared by all power-up modes: steering, timer, boundary, checks, action. The row is a
// constant and not looked up again, so when the timer or an eaten prop changes the mode half-way,
// the rest of this frame still follows the old row.
void Actor::powerUpFrame(const PowerUpFrame& frame, float x, float y, float dt)
{
    // With no tilt atan2f would give 0 and turn her to the right, so the whole steering part is
    // skipped and she keeps her direction.
    if (x != 0.f || y != 0.f) {
        const float angle = atan2f(y, x) * kRadToDeg;
        switch (frame.steering) {
        case Steering::Move: steer(x, y, dt); break;
        case Steering::TurnOnly:
            setMoveAngle(angle);
            setRotation(-angle);
            break;
        case Steering::MoveWithoutTurning:
            setMoveAngle(angle);
            // Speed grows with the square of the tilt: (0.3, 0.4) gives 0.25 * m_SpeedFactor, and
            // twice that tilt gives four times the speed.
            setSpeeed((x * x + y * y) * m_SpeedFactor);
            moveByAngle(dt);
            break;
        }
    }

    // Ends the mode or, while it still lasts, freezes monsters. With a timerEnd of 0.5, a timer of
    // 0.51 and a dt of 0.02 leave 0.49, so the mode ends now.
    auto timerStep = [this, &frame, dt] {
        m_ModeTimer -= dt;
        if (m_ModeTimer <= frame.timerEnd) {
            setMode(frame.endMode);
            if (frame.has(EndRemovesShield)) removeShield();
            if (frame.has(EndShowsHero)) setVisible(true);
        } else if (frame.has(FreezeWhileTimed)) {
            freezeStep();
        }
    };
    if (!frame.has(TimerAfterChecks)) timerStep();

    boundaryLimit();
    for (int i = 0; i < frame.checkCount; ++i) {
        switch (frame.checks[i]) {
        case Check::Money: checkMoney(); break;
        case Check::Prop: checkProp(); break;
        case Check::Gun: shotPaoPaoQiang(); break;
        }
    }
    if (frame.has(TimerAfterChecks)) timerStep();

    switch (frame.action) {
    case ModeAction::Hit: hitMonsters(frame.killCredit, frame.killCreditCount); break;
    case ModeAction::HitAtLevel3:
        if (SkillLevel::read(SkillLevel::CiBaoShouLiJian) == 3) hitMonsters(nullptr, 0);
        break;
    case ModeAction::Vortex: vortexStep(dt); break;
    case ModeAction::CoinMagnet: coinMagnetStep(dt); break;
    case ModeAction::Acupoints:
        // False means she touched a ZuoGui, and the frame stops there. Otherwise, once the timer
        // has run out, the markers come off the living monsters.
        if (!acupointStep()) return;
        if (m_ModeTimer <= 0.f) {
            engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
            for (size_t i = 0; i < monsters->count(); ++i) {
                auto* monster = static_cast<Monster*>(monsters->objectAt(i));
                if (monster->isAlife() && monster->getChildByTag(ChildTag::AcupointMarker))
                    monster->removeChildByTag(ChildTag::AcupointMarker, true);
            }
        }
        break;
    }
}

// Hits each monster whose circle touches hers. The cheap tests on the stored positions come first,
// and only a monster that passes them is asked for its live state. killCredit may be null, which
// means no mission is credited.
void Actor::hitMonsters(const int* killCredit, int creditCount)
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    MonsterPositions& positions = *MonsterPositions::getInstance();
    positions.begin();
    engine::Vec2 self = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* listed = static_cast<Monster*>(monsters->objectAt(i));
        const MonsterPositions::Entry& seen = positions.at(i, listed);
        if (!ObjectState::isHittable(seen.state)) continue;
        if (!MonsterPositions::touches(seen.world, seen.radius, self, getBodyRadius())) continue;
        // The stored state can be older than this moment, as an earlier hit in the same pass may
        // have changed this monster, so it is asked again.
        if (!listed->isAlife()) continue;
        engine::RefPtr<Monster> monster(listed);
        if (monster->m_Kind == MonsterKind::ZuoGui) return;
        // The credit must come before takeHit, because isLastHit asks about the hit still to come.
        if (monster->isLastHit() && killCredit) MissionProgress::creditNow(killCredit, static_cast<size_t>(creditCount));
        monster->takeHit();
        // The scripts of a credit may have moved her.
        self = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    }
    positions.end();
}

// Turns chasing monsters away, marks them and hits those she touches. Returns false as soon as she
// touches a ZuoGui, leaving the monsters after it in the list for a later frame.
bool Actor::acupointStep()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        engine::RefPtr<Monster> monster(static_cast<Monster*>(monsters->objectAt(i)));
        if (!monster->canBeHit()) continue;
        if (monster->getMoveAI() == MoveAI::moveToPlayerAI) monster->setMoveAI(MoveAI::getAwayAI);
        // This runs every frame, so the tag test keeps a monster from collecting a new marker each
        // time. The picture may be null, and then the next frame tries again.
        if (!monster->getChildByTag(ChildTag::AcupointMarker)) {
            if (HxSpriteX* marker = ShotPictures::spx("affect_kuihuadianxueshou", 1)) {
                marker->setScale(0.3f);
                marker->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.f, 360.f)));
                monster->addChild(marker, 0, ChildTag::AcupointMarker);
            }
        }
        if (!isCollisionObj(monster.get())) continue;
        if (monster->m_Kind == MonsterKind::ZuoGui) return false;
        monster->takeHit();
    }
    return true;
}

// Repeated each frame while the timer lasts, so monsters that start to run or bite later are
// stunned too. Other states are left as they are.
void Actor::freezeStep()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        const int state = monster->getState();
        if (monster->isAlife() && (state == ObjectState::Run || state == ObjectState::Bite))
            monster->setState(ObjectState::Stun);
    }
}

// Draws living monsters and coins to the vortex shot, found by the tag that Eat_XiXinDaFa gives
// it. Once that shot has left the layer nothing is pulled, even if the mode still runs.
void Actor::vortexStep(float dt)
{
    GameObjManager* world = GameObjManager::getInstance();
    engine::Node* field = world->getCurLayer();
    engine::Node* vortex = field ? field->getChildByTag(ChildTag::Vortex) : nullptr;
    if (!vortex) return;
    const engine::Vec2 centre = vortex->getPosition();
    engine::ObjectArray* monsters = world->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        if (monster->isAlife()) pullTowards(monster, centre, kVortexPull * dt);
    }
    engine::ObjectArray* coins = world->getMoneys();
    for (size_t i = 0; i < coins->count(); ++i) {
        engine::RefPtr<Money> coin(static_cast<Money*>(coins->objectAt(i)));
        if (!coin->isAlife()) continue;
        pullTowards(coin.get(), centre, kVortexPull * dt);
        const engine::Vec2 at = coin->getPosition();
        // m_Collected is set by collectCoin, so a coin that stays within reach for several frames
        // is counted and credited only once.
        if (coin->m_Collected || std::fabs(at.x - centre.x) >= kVortexCatch || std::fabs(at.y - centre.y) >= kVortexCatch)
            continue;
        collectCoin(coin.get());
        MissionProgress::creditNow(MissionSets::kCoinInVortex);
    }
}

// Only moves the coins; picking them up is left to checkMoney, which also gives this mode its
// extra mission credit.
void Actor::coinMagnetStep(float dt)
{
    engine::ObjectArray* coins = GameObjManager::getInstance()->getMoneys();
    const engine::Vec2 at = getPosition();
    for (size_t i = 0; i < coins->count(); ++i) {
        auto* coin = static_cast<Money*>(coins->objectAt(i));
        if (coin->isAlife()) pullTowards(coin, at, kCoinMagnetPull * dt);
    }
}

// --- the gun and the call-backs -------------------------------------------

void Actor::shotPaoPaoQiang()
{
    // The period counts calls, not seconds: at 60 frames per second level 1 fires twice and level
    // 2 three times a second. At other levels the gun is silent and the counter stands still.
    const int level = SkillLevel::read(SkillLevel::DefaultGun);
    if (level == 1)
        m_FirePeriod = 30;
    else if (level == 2)
        m_FirePeriod = 20;
    else
        return;
    ++m_FireCounter;
    // Fires on a multiple of the period, not on reaching it. If the level rises to 2 while the
    // counter is at 25, the next shot comes at 40.
    if (m_FireCounter % m_FirePeriod != 0) return;
    m_FireCounter = 0;

    AudioManager::getInstance()->playEffectMusic("musice/xiaomibuqiang.mp3");
    Shot* bubble = GameObjManager::getInstance()->createShot(ShotType::PaoPaoQiang);
    if (bubble) {
        bubble->setJiNeng_ID(SkillId::PaoPaoQiang);
        // Without a muzzle seen (no gun animation) the bubbles leave from her.
        const bool muzzle = m_SimpleBody && m_SimpleBody->hasFirePoint();
        bubble->setPosition(muzzle ? m_SimpleBody->getFirePoint() : getPosition());
        bubble->setMoveAngle(getMoveAngle());
        if (engine::Node* picture = bubble->getChildByTag(ChildTag::ShotPicture))
            picture->setRotation(-2.f * bubble->getMoveAngle());
    }
    MissionProgress::creditNow(MissionSets::kGunFired);
}

// Level 1 throws one staff along the direction that createShot gave it; level 2 throws two, 15
// degrees to either side of her move angle. At 90 they leave at 75 and 105.
void Actor::shotDaGouBang()
{
    Shot* staff = shotAtHero(ShotType::DaGouBang);
    if (!staff) return;
    const int level = SkillLevel::read(SkillLevel::DaGouBang);
    if (level == 1) {
        staff->setLifeTime(5.f);
    } else if (level == 2) {
        staff->setLifeTime(5.f);
        staff->setMoveAngle(getMoveAngle() - 15.f);
        if (Shot* second = shotAtHero(ShotType::DaGouBang)) {
            second->setLifeTime(5.f);
            second->setMoveAngle(getMoveAngle() + 15.f);
        }
    }
}

// Target of the delayed call that eatCiBaoShouLiJian puts on the hero.
void Actor::callBack_CiBaoShouLiJian() { shotAtHero(ShotType::CiBaoShouLiJian); }

// Replaces the freeze marker on the current layer with a burst at the same spot. The position is
// read before the marker is removed, and without a marker nothing happens.
void Actor::DingShenDaFa()
{
    engine::Node* field = GameObjManager::getInstance()->getCurLayer();
    engine::Node* marker = field ? field->getChildByTag(ChildTag::FreezeMarker) : nullptr;
    if (!marker) return;
    if (Shot* burst = GameObjManager::getInstance()->createShot(ShotType::DingShenDaFaZhaDanBaoZha))
        burst->setPosition(marker->getPosition());
    marker->removeFromParent();
}
