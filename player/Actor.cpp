/*
 * Handles the hero's body swaps, the leaving of modes, the death delay, steering by tilt and the
 * dash trail. Each doUpdate first counts down a running death, which ends in endOfPlay, and then
 * hands the frame to checkMode. The body she shows is the child tagged ChildTag::ActorBody, while
 * the bodies made in onEnter are also held by members, so they outlive being swapped out.
 * endOfPlay passes the round's counts to GlobalObj and then credits the active missions.
 */
#include "player/Actor.h"

#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/Link.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "attacks/ShotPictures.h"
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
#include "world/ZOrder.h"

namespace {

// The three ghost copies of one addGhost call, faintest first.
const uint8_t kGhostOpacities[] = {20, 70, 150};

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
    // Comes after the bodies exist, because the mode's look uses them. setMode ignores the mode
    // she is already in, so entering again during Appear does not restart its timer.
    setMode(ActorMode::Appear);
}

engine::Node* Actor::getCurBody() const { return getChildByTag(ChildTag::ActorBody); }

void Actor::setCurBody(engine::Node* node)
{
    // The new body may be the current one: keep it alive across its removal.
    engine::RefPtr<engine::Node> keep(node);
    if (getChildByTag(ChildTag::ActorBody)) removeChildByTag(ChildTag::ActorBody, true);
    // A null node leaves her without a body.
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
        // The blink may be cut off while the body is hidden, so it is made visible again.
        showSimpleBody();
        break;
    case ActorMode::SkillCast:
        // Written directly, because setMode(Normal) would put on the simple body and a radius of
        // 10.
        m_Mode = ActorMode::Normal;  // body and radius stay
        break;
    default:
        // Relies on the order of the enum's values: a mode placed between these two gets this
        // tidying, one outside them keeps running.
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
        // The delay must drop below zero: from 2 s with frames of 0.5 s, the fourth frame reaches
        // 0 and the fifth ends the play. checkMode still runs in each of these frames.
        if (m_DeathDelay < 0.f) endOfPlay();
    }
    checkMode(dt);
}

void Actor::endOfPlay()
{
    GlobalObj* global = GlobalObj::getInstance();
    global->m_ActorDead = true;
    // Clearing the flag makes this run once per death; the delay is wound up again for the next
    // one.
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
            // The groups are checked independently, so a mission listed in two of them is credited
            // by both.
            if (!MissionProgress::contains(group.ids, static_cast<size_t>(group.count), id)) continue;
            int credits = 1;
            if (group.perOwnedSkill) {
                credits = 0;
                // One credit for each skill whose entry is not a multiple of 3. With three skills
                // and entries 1, 3 and 5 that makes 2 credits; with no skills the mission gets
                // none. Entries are counted from 1.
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
    // Each component is clamped by itself: a reading of 0.8 becomes 0.5, or 0.2 while she is
    // slowed.
    x = std::fmax(-m_TiltLimit, std::fmin(m_TiltLimit, static_cast<float>(m_Acceleration.x)));
    y = std::fmax(-m_TiltLimit, std::fmin(m_TiltLimit, static_cast<float>(m_Acceleration.y)));
}

void Actor::steer(float x, float y, float dt)
{
    // At zero tilt atan2f would give angle 0 and turn her; returning early keeps her last heading,
    // which dashStep and addGhost use.
    if (x == 0.f && y == 0.f) return;
    const float angle = atan2f(y, x) * kRadToDeg;
    setMoveAngle(angle);
    // Speed grows with the square of the tilt: at factor 2000, x 0.3 and y 0.4 give 0.25 * 2000 =
    // 500. Both at the 0.5 limit give 1000, twice the speed of one axis alone.
    setSpeeed((x * x + y * y) * m_SpeedFactor);
    moveByAngle(dt);
    setRotation(-angle);
}

void Actor::dashStep(float distance, int ghostEvery, int dashFrame)
{
    // Uses the heading steer() last set, so this frame's tilt does not bend the dash here.
    const float theta = getMoveAngle() * kDegToRad;
    moveXY(cosf(theta) * distance, sinf(theta) * distance);
    // The zero check must come first, or the remainder would divide by zero. With ghostEvery 3,
    // frames 0, 3 and 6 leave ghosts.
    if (ghostEvery > 0 && dashFrame % ghostEvery == 0) addGhost();
}

void Actor::addGhost()
{
    engine::Node* field = getParent();
    if (!field) return;
    auto* layer = dynamic_cast<GameLayer*>(field);
    // A parent that is not a GameLayer has no wink time of its own, so the default is used.
    const float fade = layer ? layer->getWinkTime() : GameLayer::kDefaultWinkTime;
    for (uint8_t opacity : kGhostOpacities) {
        HxSpriteX* ghost = ShotPictures::spx("affect_BBgun", 1);
        if (!ghost) return;
        ghost->setFrameFrequency(15.f);
        ghost->setPosition(getPosition());
        ghost->setRotation(-getMoveAngle());
        // The ghosts are children of the field, not of the hero, so they stay behind as she moves
        // on.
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
