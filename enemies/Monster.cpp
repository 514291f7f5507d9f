/*
 * Runs one monster from spawn to removal as a state machine that doUpdate steps with the frame
 * time. It grows in, runs under its move-AI, may bite, be stunned or blink after a hit, and
 * finally dies. The step functions change state themselves through setState, while takeHit brings
 * hits in from outside. In Run, m_MoveAI picks the movement function, and the homing and fleeing
 * ones steer by a hero who may be absent. Death waits for m_DeathTimer, then pays out coins,
 * mission credits and kill counts once. The isDead flag, not the state, marks that this is over.
 */
#include "enemies/Monster.h"

#include <cfloat>
#include <cmath>

#include "app/GameDataCount.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"

namespace {

const float kBiteFrameFrequency = 15.f;
const int kWalkSequence = 0;
const int kBiteSequence = 1;
// The hero counts as slowed while her tilt limit is below this.
const float kUnslowedTiltLimit = 0.5f;
// A step per frame, not multiplied by dt: a scale of 1 is down to 0 after about 20 frames,
// whatever the frame rate.
const float kDeathShrinkPerFrame = 0.05f;
const int kDeathFadePerFrame = 50;

// The hurt blink: visibility while the blink timer lies strictly between
// lower and upper; at a bound the visibility stays as it is.
struct BlinkBand {
    float lower;
    float upper;
    bool visible;
};
// Ordered by falling time, and the first match wins. The top band is open-ended, so a longer blink
// simply starts with a longer hidden stretch. At 0.85 the monster shows, at 0.75 it is hidden.
const BlinkBand kBlinkBands[] = {
    {0.9f, FLT_MAX, false}, {0.8f, 0.9f, true},  {0.7f, 0.8f, false}, {0.6f, 0.7f, true},
    {0.5f, 0.6f, false},    {0.4f, 0.5f, true},  {0.3f, 0.4f, false}, {0.2f, 0.3f, true},
    {0.1f, 0.2f, false},    {0.f, 0.1f, true},
};

// The coins of a two- and three-hit monster, all at its position.
const int kBigDrop[] = {CoinKind::Small, CoinKind::Small, CoinKind::Plain, CoinKind::Large};

// ZuoGui's twelve coins: three passes i = 0, 3, 6, each a coin of the
// kind at (x + dx * (40 + i), y + dy * 40).
struct GhostCoin {
    int kind;
    float dx;
    float dy;
};
const GhostCoin kGhostCoins[] = {
    {CoinKind::Small, -1.f, -1.f},
    {CoinKind::Small, -1.f, 1.f},
    {CoinKind::Plain, 1.f, 1.f},
    {CoinKind::Large, 1.f, -1.f},
};
// Added to the 40 of the x offset only: with i = 6 the Plain coin lands at (x + 46, y + 40). Three
// passes over four coins give the twelve.
const int kGhostPasses[] = {0, 3, 6};

Actor* hero() { return GameObjManager::getInstance()->getActor(); }

}  // namespace

// Every shot tests every monster each frame (MonsterPositions).
Monster::Monster(HxSpriteX* picture) : m_Picture(picture) { setContactWatched(true); }

Monster::~Monster() = default;

Monster* Monster::create(HxSpriteX* picture)
{
    auto* monster = new Monster(picture);
    monster->init();
    monster->autorelease();
    return monster;
}

// Entering the scene starts the life over from Spawn, so the picture must have been given to the
// constructor by then.
void Monster::onEnter()
{
    GameObj::onEnter();
    setSpx(m_Picture.get());
    setState(ObjectState::Spawn);
}

void Monster::doSetState(int state)
{
    // Only Spawn needs preparing here: scale and timer start at zero so that stateSpawn can grow
    // the monster from nothing.
    if (state != ObjectState::Spawn) return;
    setScale(0.f);
    m_StateTimer = 0.f;
}

void Monster::doUpdate(float dt)
{
    switch (getState()) {
    case ObjectState::Spawn: stateSpawn(dt); break;
    case ObjectState::Run: State_Run(dt); break;
    case ObjectState::Bite: stateBite(dt); break;
    case ObjectState::Stun: stateStun(dt); break;
    case ObjectState::Wounded: stateWounded(dt); break;
    case ObjectState::State_Dead: State_Dead(dt); break;
    default: break;
    }
}

void Monster::stateSpawn(float dt)
{
    m_StateTimer += dt;
    if (m_StateTimer > kSpawnSeconds) {
        // Clamped so a long last frame cannot overshoot: the final scale is exactly half of
        // kSpawnSeconds. The scale is still set after the switch to Run, because doSetState leaves
        // it alone for that state.
        m_StateTimer = kSpawnSeconds;
        setState(ObjectState::Run);
    }
    setScale(m_StateTimer * 0.5f);
    setRotation(getRotation() + dt * kSpawnSpin);
}

// The monster keeps closing in on the hero while it bites. m_BiteAnim makes the animation start
// once; without it the picture would be put back to frame 0 on each update.
void Monster::stateBite(float dt)
{
    moveToPlayerAI(dt);
    if (!m_BiteAnim) {
        if (m_Kind == MonsterKind::ShiSheng && m_Picture) {
            m_Picture->m_SequenceIndex = kBiteSequence;
            m_Picture->m_FrameIndex = 0;
            m_Picture->setFrameFrequency(kBiteFrameFrequency);
        }
        m_BiteAnim = true;
    }
    // Only ShiSheng goes back to Run from here, and only with a hero present. It enters at less
    // than kBiteReach and leaves at more, so at exactly that distance it stays in the state it
    // has.
    if (m_Kind != MonsterKind::ShiSheng || !hero() || distanceToHero() <= kBiteReach) return;
    if (m_Picture) {
        m_Picture->m_SequenceIndex = kWalkSequence;
        m_Picture->m_FrameIndex = 0;
        m_Picture->setFrameFrequency(kBiteFrameFrequency);
    }
    setState(ObjectState::Run);
    m_BiteAnim = false;
}

void Monster::stateStun(float dt)
{
    // Not reset on entry: the first stun runs on what the spawn left.
    m_StateTimer -= dt;
    if (m_StateTimer < 0.f) setState(ObjectState::Run);
}

void Monster::stateWounded(float dt)
{
    m_BlinkTimer -= dt;
    const float t = m_BlinkTimer;
    for (const BlinkBand& band : kBlinkBands) {
        if (t > band.lower && t < band.upper) {
            setVisible(band.visible);
            break;
        }
    }
    // A hit is paid for when the blink ends, not when it lands. Further hits during the blink
    // therefore take nothing extra: three hits left become two however often takeHit is called
    // meanwhile. The timer is refilled here for the next wound.
    if (t >= 0.f) return;
    setVisible(true);
    m_BlinkTimer = kBlinkSeconds;
    m_Hits -= 1;
    setState(ObjectState::Run);
}

// Only decides the next state; the count itself is lowered in stateWounded. A monster that is
// neither on its last hit nor at 2 or 3 hits ignores the call.
void Monster::takeHit()
{
    if (isLastHit())
        setState(ObjectState::State_Dead);
    else if (m_Hits == 2 || m_Hits == 3)
        setState(ObjectState::Wounded);
}

void Monster::State_Run(float dt)
{
    // The life timer runs before the Revived check, so it goes on while the monster stands still.
    // The movement below still runs in the frame the time ends, but only ShiSheng can be switched
    // to Bite there, so this death is not overwritten.
    if (m_Kind == MonsterKind::ZuoGui) {
        m_LiveTime -= dt;
        if (m_LiveTime <= 0.f) setState(ObjectState::State_Dead);
    }
    Actor* h = hero();
    // While the hero is in Revived mode the homing monsters wait; those with another move-AI carry
    // on.
    if (h && h->getMode() == ActorMode::Revived && m_MoveAI == MoveAI::moveToPlayerAI) return;

    switch (m_MoveAI) {
    case MoveAI::moveToPlayerAI:
        moveToPlayerAI(dt);
        if (m_Kind == MonsterKind::ShiSheng && h && distanceToHero() < kBiteReach) setState(ObjectState::Bite);
        break;
    case MoveAI::idleAI: idleAI(dt); break;
    case MoveAI::autoMoveAI: autoMoveAI(dt); break;
    case MoveAI::getAwayAI: getAwayAI(dt); break;
    case MoveAI::getAwayAI_2: getAwayAI_2(dt); break;
    case MoveAI::lineMoveAi: lineMoveAi(dt); break;
    case MoveAI::colonyAi: colonyAi(dt); break;
    default: break;
    }
}

// Turns towards the hero plus an offset in degrees, then moves: 0 chases, 180 flees. With the hero
// up and to the right at (10, 10) the angle is 45, or 225 when fleeing. The rotation takes the
// negated angle because the two count in opposite directions. Returns false, without moving, when
// there is no hero.
bool Monster::stepRelativeToHero(float dt, float turn)
{
    Actor* h = hero();
    if (!h) return false;
    const engine::Vec2 d = h->getPosition() - getPosition();
    setMoveAngle(atan2f(d.y, d.x) * kRadToDeg + turn);
    moveByAngle(dt);
    setRotation(-getMoveAngle());
    return true;
}

// Does not check for a hero: callers must make sure there is one first.
float Monster::distanceToHero() const
{
    const engine::Vec2 d = hero()->getPosition() - getPosition();
    return sqrtf(d.x * d.x + d.y * d.y);
}

void Monster::moveToPlayerAI(float dt) { stepRelativeToHero(dt, 0.f); }

void Monster::getAwayAI(float dt) { stepRelativeToHero(dt, 180.f); }

void Monster::getAwayAI_2(float dt)
{
    if (!stepRelativeToHero(dt, 180.f)) return;
    // The bounce lasts this frame only: the next one points away again.
    switch (boundaryLimit()) {
    case Boundary_Left:
    case Boundary_Right: setMoveAngle(180.f - getMoveAngle()); break;
    case Boundary_Top:
    case Boundary_Bottom: setMoveAngle(-getMoveAngle()); break;
    default: break;
    }
    setRotation(-getMoveAngle());
}

// Keeps the move angle it was given and never looks at the hero. The margin lets it travel some
// way outside the window before it is removed.
void Monster::lineMoveAi(float dt)
{
    moveByAngle(dt);
    setRotation(-getMoveAngle());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float x = getPositionX();
    const float y = getPositionY();
    if (x < -kWindowMargin || x > win.width + kWindowMargin || y < -kWindowMargin ||
        y > win.height + kWindowMargin) {
        // Gone without a death: no picture, drops or counting.
        setIsDead(true);
        setState(ObjectState::State_Dead);
    }
}

void Monster::idleAI(float) {}

void Monster::autoMoveAI(float) {}

void Monster::colonyAi(float) {}

void Monster::State_Dead(float dt)
{
    // The death's end has run (or the monster left otherwise): it is on
    // its way out and must not count twice.
    if (getIsDead()) return;
    // An invalid kind leaves at once, with no coins, credits or kill counted.
    if (!MonsterKind::isValid(m_Kind)) {
        setState(ObjectState::State_Dead);
        setIsDead(true);
        return;
    }
    replaceDeathPicture();

    m_DeathTimer -= dt;
    setScale(getScale() - kDeathShrinkPerFrame);
    if (m_Picture) m_Picture->setOpacity(static_cast<uint8_t>(m_Picture->getOpacity() - kDeathFadePerFrame));
    // A timer of exactly zero still waits one more frame. finishDeath then sets isDead, which
    // stops the check at the top from letting it run again.
    if (m_DeathTimer >= 0.f) return;
    finishDeath();
}

void Monster::replaceDeathPicture()
{
    if (!m_Picture) return;
    m_DeathParent = this;
    // The walk picture is the GameObj sprite: clear that reference with it.
    if (getSpx() == m_Picture.get())
        setSpx(nullptr);
    else
        m_Picture->removeFromParent();
    // Released only after the detaching above, which still needs the pointer.
    m_Picture.reset();

    // A kind without a row or with a negative sequence dies with no picture; the later steps test
    // m_Picture for that reason.
    const MonsterKinds::Row* look = MonsterKinds::of(m_Kind);
    if (!look || look->deathSequence < 0) return;
    HxSpriteX* picture = ResourcesManager::getInstance()->getSpriteX("member_death");
    if (!picture) return;
    picture->m_SequenceIndex = look->deathSequence;
    picture->m_FrameIndex = 0;
    if (look->deathAction == MonsterKinds::DeathAction::Shrink)
        picture->runAction(engine::ScaleTo::create(kDeathSeconds, 0.f));
    if (look->deathAction == MonsterKinds::DeathAction::FadeOut)
        picture->runAction(engine::FadeOut::create(kDeathSeconds));
    m_DeathParent->addChild(picture, 2);
    m_Picture = picture;
}

void Monster::finishDeath()
{
    const MissionProgress missions;
    GameDataCount* count = GameDataCount::getInstance();
    const MonsterKinds::Row* row = MonsterKinds::of(m_Kind);
    // The row decides whether the coins fall before or after the credits. The two tests exclude
    // each other, so a drop happens once, or not at all without a row.
    if (row && !row->creditBeforeDrop) drop(row->drop);

    switch (m_Kind) {
    case MonsterKind::ShiSheng: {
        count->setKillShiShengN(count->getKillShiShengN() + 1);
        missions.credit(MissionSets::kShiShengDied);
        Actor* h = hero();
        if (h && h->m_TiltLimit < kUnslowedTiltLimit) missions.credit(MissionSets::kShiShengDiedWhileSlowed);
        break;
    }
    case MonsterKind::NanGuaGuai:
        count->setKillNanGuaGuaiN(count->getKillNanGuaGuaiN() + 1);
        missions.credit(MissionSets::kNanGuaGuaiDied);
        missions.creditTimed(MissionSets::kNanGuaGuaiDiedInTime);
        break;
    case MonsterKind::ZuoGui:
        count->setKillZuoGuiN(count->getKillZuoGuiN() + 1);
        missions.credit(MissionSets::kZuoGuiDied);
        break;
    case MonsterKind::TwoHitA: missions.credit(MissionSets::kTwoHitADied); break;
    case MonsterKind::TwoHitB: missions.credit(MissionSets::kTwoHitBDied); break;
    // The one kind that also lowers the boss number, which has to fall by one for each of these
    // deaths.
    case MonsterKind::ShiTouRen:
        count->setBossNumber(count->getBossNumber() - 1);
        count->setKillShiTouRenN(count->getKillShiTouRenN() + 1);
        missions.credit(MissionSets::kShiTouRenDied);
        break;
    default: break;
    }
    if (row && row->creditBeforeDrop) drop(row->drop);

    setIsDead(true);
    setState(ObjectState::State_Dead);
    // The total covers each death that reaches this point, including kinds with no case above and
    // a ZuoGui whose time ran out.
    const int kills = count->getKillMonsterN() + 1;
    count->setKillMonsterN(kills);
    if (GameLayer* field = GameLayer::bound()) field->showKills(kills);
}

void Monster::drop(MonsterKinds::Drop what)
{
    const float x = getPositionX();
    const float y = getPositionY();
    switch (what) {
    case MonsterKinds::Drop::Nothing: break;
    case MonsterKinds::Drop::OneCoin: dropCoin(CoinKind::Plain, x, y); break;
    case MonsterKinds::Drop::BigDrop:
        for (int kind : kBigDrop) dropCoin(kind, x, y);
        break;
    case MonsterKinds::Drop::GhostCoins:
        // Time left means it was killed, so it pays coins. State_Run sends it here with zero or
        // less when it has lived out its time, and then no coins fall.
        if (m_LiveTime > 0.f) {
            for (int i : kGhostPasses)
                for (const GhostCoin& c : kGhostCoins)
                    dropCoin(c.kind, x + c.dx * (40.f + static_cast<float>(i)), y + c.dy * 40.f);
        } else if (Monster* next = GameObjManager::getInstance()->createMonster(MonsterKind::TwoHitB,
                                                                                MoveAI::moveToPlayerAI)) {
            // Lived out its time: it turns into a two-hit walker.
            next->setPosition(x, y);
        }
        break;
    }
}

void Monster::dropCoin(int kind, float x, float y)
{
    Money* coin = GameObjManager::getInstance()->createMoney(kind);
    // A coin that could not be made is skipped; the rest of the drop goes on.
    if (!coin) return;
    coin->setPosition(x, y);
    coin->scatter();
}
