/*
 * Runs a shot's frame: doUpdate takes the time off its life, lets the step of its move kind act,
 * turns it, marks it dead when the life is used up and then has CheckMonsters strike what the
 * radius touches. The steps come before the hits, so a radius or position changed by a step
 * already counts in the same frame. The endings at kEndingLife run once, guarded by m_Ending, and
 * leave the shot alive while actions play on it; the dash and the sun burst go on in call-backs
 * from such actions. Move kind, skill id and life must be set before the first update.
 */
#include "attacks/Shot.h"

#include <cmath>
#include <cstdio>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/MonsterPositions.h"
#include "attacks/ShotPictures.h"
#include "engine/actions/Actions.h"
#include "engine/base/ObjectArray.h"
#include "engine/render/Sprite.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "scene/ShakyAction.h"
#include "script/LuaEx.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"
#include "world/RandomDraw.h"
#include "world/ShotMove.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"

namespace {

// The rings of skill 25 hide their palm from this much life on.
const float kPalmHideLife = 2.3f;
// The satellites of a level-3 sun ring, shrunk by its burst.
const int kSunSatelliteTags[] = {7, 2, 3, 4, 5, 6};

using MissionSets::KillKind;
using MissionSets::ShotKillRow;

bool hasSkill(const ShotKillRow& row, int skill)
{
    // A 0 entry matches nothing, not even a shot whose skill id is 0, so rows can fill unused
    // places with 0.
    for (int s : row.skills)
        if (s != 0 && s == skill) return true;
    return false;
}

bool isOneBlowSkill(int skill)
{
    for (const MissionSets::OneBlowRow& row : MissionSets::kOneBlow)
        if (row.skill == skill) return true;
    return false;
}

// Mirrors a heading in degrees: top or bottom turns 30 into -30, a side wall turns it into 150.
// Without a wall the angle comes back unchanged, so callers need not test for one. The result is
// not brought into a fixed range: -30 at a side wall gives 210.
float reflect(float angle, int side)
{
    if (side == Boundary_Top || side == Boundary_Bottom) return -angle;
    if (side == Boundary_Left || side == Boundary_Right) return 180.f - angle;
    return angle;
}

void addThunder(engine::Node* target)
{
    if (HxSpriteX* spark = ShotPictures::spx("enemy_attacked_thunder", 0)) target->addChild(spark, 3);
}

void shrink(engine::Node* node, float seconds) { ShotPictures::scaleTo(node, seconds, 0.f); }

// Where another shot is made by this one (the rabbit, the flower's burst,
// the arrow's blast).
void spawnShotAt(int type, const engine::Vec2& position)
{
    if (Shot* shot = GameObjManager::getInstance()->createShot(type)) shot->setPosition(position);
}

engine::Vec2 worldOrigin(const engine::Node* node) { return node->convertToWorldSpace(engine::Vec2(0.f, 0.f)); }

}  // namespace

Shot::Shot() : m_Hero(GameObjManager::getInstance()->getActor()), angel(static_cast<float>(RandomDraw::modulo(360))) {}

Shot::~Shot() = default;

Shot* Shot::create()
{
    auto* shot = new Shot();
    shot->init();
    shot->autorelease();
    return shot;
}

void Shot::doUpdate(float dt)
{
    // Life goes down first, so the steps below see what is left after this frame; a shot still at
    // the default life of 0 dies on its first update.
    LifeTime -= dt;
    switch (Type) {
    case ShotMove_Straight: moveByAngle(dt); break;
    case ShotMove_Bounce: Shot_Type_Colion(dt); break;
    case ShotMove_Dash: Shot_Type_Delay_Colion(dt); break;
    case ShotMove_Ring: Shot_Type_Rings(dt); break;
    case ShotMove_FollowHero: moveFollowPlayerAI(dt); break;
    case ShotMove_RideHero: rideHero(); break;
    case ShotMove_ToHero: moveToPlayerAI(dt); break;
    case ShotMove_ToMonster: moveToMonster(dt); break;
    default: break;  // kind 6 and unknown kinds stand still
    }
    setRotation(getMoveAngle());
    if (LifeTime <= 0.f) setIsDead(true);
    // Runs even for a shot just marked dead, so moveToMonster can end the shot on contact and
    // leave the damage to this check.
    CheckMonsters();
}

void Shot::Shot_Type_Colion(float dt)
{
    if (JiNeng_ID == SkillId::KuangShenTieQiu && JiNengCiShu == 1) {
        if (m_Hero) setPosition(m_Hero->getPosition());
    } else {
        moveByAngle(dt);
    }
    setMoveAngle(reflect(getMoveAngle(), boundaryLimit()));

    // m_Ending lets the rest run once, though the life stays below 2 s from here on. Shots of
    // other skills only lose their radius and fly on.
    if (LifeTime > kEndingLife || m_Ending) return;
    setBodyRadius(0.f);
    m_Ending = true;
    if (JiNeng_ID != SkillId::KuangShenTieQiu) return;
    if (engine::Node* picture = getChildByTag(ChildTag::ShotPicture)) picture->setVisible(false);
    setSpeeed(0.f);
    if (HxSpriteX* burst = ShotPictures::spx("affect_kuangshentieqiu", 2)) {
        burst->setIsFinalHold(true);
        addChild(burst);
        burst->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::FadeOut::create(0.2f),
                                                  engine::ScaleTo::create(0.2f, 0.f)));
    }
    // A hidden hero comes back where the ball stopped; one already visible is left where it
    // stands.
    if (m_Hero && !m_Hero->isVisible()) {
        m_Hero->setVisible(true);
        m_Hero->setPosition(getPosition());
    }
}

void Shot::startDashWindUp()
{
    // Pose 1 shows after 0.3 s and the dash starts after 0.6 s, when CallBack_QianNiao_2 sets both
    // phases to 3; until then the shot stands still.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create(this, &Shot::CallBack_QianNiao_1),
                                       engine::DelayTime::create(0.3f),
                                       engine::CallFunc::create(this, &Shot::CallBack_QianNiao_2)));
}

void Shot::showDashPose(int sequence)
{
    engine::Node* node = getChildByTag(ChildTag::ShotPicture);
    if (!node) return;
    if (auto* picture = dynamic_cast<HxSpriteX*>(node)) {
        picture->m_SequenceIndex = sequence;
        picture->m_FrameIndex = 0;
    }
    // doUpdate turns the shot itself by the move angle, so this leaves the picture at minus the
    // angle: at 30 degrees, 30 - 60 = -30. The move angle must be up to date before the call.
    node->setRotation(-2.f * getMoveAngle());
}

// A state machine: phase 1 is ready for a wind-up, 2 winds up, 3 dashes. A wall met in phase 3
// leads through 1 to 2 within one frame. YiDong_First starts the first wind-up in the open field;
// a shot that begins at a wall takes the wall branch instead. With the default count of 3, the
// three wind-ups leave 2, 1 and 0, so the shot dashes to a wall twice and ends as the third dash
// starts.
void Shot::Shot_Type_Delay_Colion(float dt)
{
    if (YiDong_First == 3 || YiDong == 3) moveByAngle(dt);
    const int side = boundaryLimit();
    if (side != Boundary_None) {
        if (YiDong == 3) YiDong = 1;
        if (YiDong == 1) {
            YiDong_First = 2;
            YiDong = 2;
            startDashWindUp();
            setMoveAngle(reflect(getMoveAngle(), side));
            showDashPose(0);
        }
    } else if (YiDong_First == 1) {
        YiDong_First = 2;
        startDashWindUp();
    }

    // The count reaches 0 in CallBack_QianNiao_2, and -1 keeps this ending from running twice.
    // Running out of life does not lead here, so the life must outlast the dashes for the hero to
    // be placed and m_QianNiaoReady to be set.
    if (JiNengCiShu != 0) return;
    JiNengCiShu = -1;
    setBodyRadius(0.f);
    if (m_Hero) m_Hero->setPosition(getPosition());
    setIsDead(true);
    if (m_Hero) m_Hero->setVisible(true);
    GlobalObj::getInstance()->m_QianNiaoReady = true;
    if (MyGame* game = MyGame::getInstance()) game->YingChangJiaYa_NO();
}

void Shot::CallBack_QianNiao_1() { showDashPose(1); }

void Shot::CallBack_QianNiao_2()
{
    JiNengCiShu -= 1;
    YiDong_First = 3;
    YiDong = 3;
    showDashPose(2);
}

void Shot::Shot_Type_Rings(float)
{
    if (LifeTime <= kEndingLife && !m_Ending) {
        setBodyRadius(0.f);
        m_Ending = true;
        switch (JiNeng_ID) {
        case SkillId::PaiSHanDaoHai:
        case SkillId::RuLaiShenZhang: runAction(engine::FadeOut::create(2.f)); break;
        case SkillId::JiuYangShengGong:
            // Only the sun shrinks, not the shot: the bursts are added as children of the shot 0.2
            // s later and would inherit a scale of 0.
            shrink(getChildByTag(ChildTag::ShotPicture), 0.2f);
            runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                               engine::CallFunc::create(this, &Shot::CallBack_JiuYangShenGong)));
            break;
        case SkillId::JinZhongZhao: shrink(this, 0.2f); break;
        case SkillId::DuGuJiuJian: runAction(engine::FadeOut::create(0.2f)); break;
        case SkillId::ChangEYueTu:
            spawnShotAt(ShotType::ChangEYueTuBenPaoTuZi, getPosition());
            shrink(this, 0.2f);
            break;
        default: shrink(this, 0.3f); break;
        }
        return;
    }
    if (JiNeng_ID == SkillId::RuLaiShenZhang && LifeTime < kPalmHideLife)
        if (engine::Node* palm = getChildByTag(ChildTag::ShotPicture)) palm->setVisible(false);
}

void Shot::moveFollowPlayerAI(float)
{
    // Asks the manager each frame instead of using m_Hero, so it follows the current hero and
    // stays put when there is none.
    if (Actor* hero = GameObjManager::getInstance()->getActor()) setPosition(hero->getPosition());
    if (LifeTime > kEndingLife || m_Ending) return;
    setBodyRadius(0.f);
    m_Ending = true;
    shrink(this, 0.2f);
}

// Relies on doUpdate having lowered the life already: the hero is shown again in the frame that
// marks the shot dead. Each earlier step hides the hero, so a riding shot has to end by its life.
void Shot::rideHero()
{
    if (!m_Hero) return;
    m_Hero->setVisible(false);
    setPosition(m_Hero->getPosition());
    setMoveAngle(-m_Hero->getMoveAngle());
    if (LifeTime <= 0.f) m_Hero->setVisible(true);
}

void Shot::moveToPlayerAI(float dt)
{
    if (Actor* hero = GameObjManager::getInstance()->getActor()) {
        const engine::Vec2 d = hero->getPosition() - getPosition();
        setMoveAngle(atan2f(d.y, d.x) * kRadToDeg);
    }
    moveByAngle(dt);
    if (engine::Node* picture = getChildByTag(ChildTag::ShotPicture)) picture->setRotation(-2.f * getMoveAngle());
    if (JiNeng_ID == SkillId::ChangEYueTuBenPaoTuZi) {
        GameDataCount* count = GameDataCount::getInstance();
        count->setYueTuTime(count->getYueTuTime() + dt);
    }
}

void Shot::moveToMonster(float dt)
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    // A negative index is as far out of the list as one past its end.
    auto* target = MonsterID < 0 ? nullptr : static_cast<Monster*>(monsters->objectAt(static_cast<size_t>(MonsterID)));
    // MonsterID is a place in the list, looked up anew each frame. With no living monster there,
    // the shot dies without sound, sparks or burst.
    if (!target || !target->isAlife()) {
        setIsDead(true);
        return;
    }
    if (isCollisionObj(target)) {
        AudioManager::getInstance()->playEffectMusic("musice/yiyangzhi.mp3");
        addThunder(target);
        setIsDead(true);
        if (SkillLevel::read(SkillLevel::NianHuaZhi) == 3) {
            if (GlobalObj::getInstance()->m_ShakeReady) ShakyAction::shakeCurLayer();
            spawnShotAt(ShotType::NianHuaZhiDianYun, getPosition());
        }
        return;
    }
    const engine::Vec2 d = target->getPosition() - getPosition();
    setMoveAngle(atan2f(d.y, d.x) * kRadToDeg);
    moveByAngle(dt);
}

void Shot::resetOneBlowMissions(const int missions[3])
{
    // Called each frame before the hits are counted, so progress from an earlier frame is dropped
    // while the mission is unfinished; kills add up only within one check.
    for (const MissionSets::OneBlowRow& row : MissionSets::kOneBlow) {
        if (row.skill != JiNeng_ID) continue;
        for (int k = 0; k < MissionProgress::kSlots; ++k)
            if (MissionProgress::contains(row.missions, missions[k])) MissionProgress::resetUnfinished(k, missions[k]);
    }
}

void Shot::hitEffects(Monster* monster)
{
    switch (JiNeng_ID) {
    case SkillId::HanBingZhang:
    case SkillId::PaiSHanDaoHai: {
        // The ice hangs on the monster's parent, not on the monster, so it can outlast it.
        engine::Node* parent = monster->getParent();
        if (!parent) break;
        char path[48];
        snprintf(path, sizeof path, "affect/enemy_death_ice0%d.png", 1 + RandomDraw::modulo(2));
        engine::Sprite* ice = engine::Sprite::create(path);
        if (!ice) break;
        ice->setPosition(monster->getPosition());
        ice->setTag(ChildTag::IcePicture);
        ice->setScale(0.3f);
        parent->addChild(ice, 10);
        // Waits 0.2 s, shakes for 0.3 s and shrinks for 0.2 s, so the call-back comes after 0.7 s.
        ice->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f), engine::ShakyTiles::create(0.3f, 25, 20, 3, true),
            engine::ScaleTo::create(0.2f, 0.f), engine::CallFunc::create(this, &Shot::CallBack_HANBINGZHANG)));
        break;
    }
    case SkillId::CiBaoShouLiJian:
        AudioManager::getInstance()->playEffectMusic("musice/yiyangzhiA.mp3");
        // The blast takes the arrow's position, so it must be made before the arrow is moved away.
        spawnShotAt(ShotType::CiBaoShouLiJianBaoZha, getPosition());
        // Out of the arena: it hits nothing more and flies on to its end.
        setPositionX(1000.f);
        break;
    case SkillId::LiuMaiShenJian:
        AudioManager::getInstance()->playEffectMusic("musice/yiyangzhiB.mp3");
        addThunder(monster);
        break;
    default: break;
    }
}

void Shot::CheckMonsters()
{
    // The script tables are read only where a rule needs them (a one-blow
    // skill here, a kill in WanChenRenWu); the reads change nothing.
    if (isOneBlowSkill(JiNeng_ID)) {
        int missions[MissionProgress::kSlots];
        MissionProgress::activeMissions(missions);
        resetOneBlowMissions(missions);
    }

    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    MonsterPositions& positions = *MonsterPositions::getInstance();
    positions.begin();
    engine::Vec2 self = worldOrigin(this);
    const float radius = getBodyRadius();  // no hit changes it
    for (size_t i = positions.nextTouching(*monsters, 0, self, radius); i < monsters->count();
         i = positions.nextTouching(*monsters, i + 1, self, radius)) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        if (!monster) return;
        if (!monster->isAlife()) continue;
        // Shots cannot hurt a ZuoGui, and it shields the rest of the list.
        if (monster->m_Kind == MonsterKind::ZuoGui) return;

        // The monster may lose its last other holder through the effects.
        engine::RefPtr<Monster> hold(monster);
        // hitEffects may move the shot to x 1000. Its world position is then taken again, so the
        // arrow does not go on to strike other monsters near its old place.
        const float x = getPositionX();
        hitEffects(monster);
        if (getPositionX() != x) self = worldOrigin(this);
        // isLastHit looks ahead to the coming blow, so the credit has to be given before takeHit
        // deals it.
        if (monster->isLastHit()) WanChenRenWu(monster);
        monster->takeHit();
    }
    positions.end();
}

void Shot::WanChenRenWu(Monster* monster)
{
    if (!monster) return;
    int missions[MissionProgress::kSlots];
    MissionProgress::activeMissions(missions);
    GlobalObj* global = GlobalObj::getInstance();
    // Each matching row gives credit on its own, for each of its missions that is active, so one
    // kill can advance several. ShiSheng rows count that kind alone; MissionTarget rows count the
    // kind in the mission's num_2, read from the script only once skill and mission match.
    for (const ShotKillRow& row : MissionSets::kShotKill) {
        if (!hasSkill(row, JiNeng_ID)) continue;
        if (row.kind == KillKind::ShiSheng && monster->m_Kind != MonsterKind::ShiSheng) continue;
        for (int k = 0; k < MissionProgress::kSlots; ++k) {
            if (!MissionProgress::contains(row.missions, missions[k])) continue;
            if (row.kind == KillKind::MissionTarget &&
                LuaEx::getInt("RenWuData_t", missions[k], "num_2") != monster->m_Kind)
                continue;
            global->setRenWuJingDu(missions[k]);
        }
    }
}

// The call-back is not told which ice has finished, so it looks under the monsters' parents for
// ice already at scale 0; ice still shaking or shrinking is larger and stays.
void Shot::CallBack_HANBINGZHANG()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        auto* monster = static_cast<Monster*>(monsters->objectAt(i));
        if (!monster) break;
        engine::Node* parent = monster->getParent();
        if (!parent) continue;
        engine::Node* ice = parent->getChildByTag(ChildTag::IcePicture);
        if (ice && ice->getScale() <= 0.f) ice->removeFromParent();
    }
}

void Shot::CallBack_JiuYangShenGong()
{
    const char* const kBursts[] = {"affect/affect_jiuyangshengogn_boom02.png",
                                   "affect/affect_jiuyangshengogn_boom01.png"};
    for (const char* file : kBursts) {
        engine::Sprite* burst = engine::Sprite::create(file);
        if (!burst) continue;
        burst->setScale(0.f);
        addChild(burst, 100);
        burst->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.f), engine::ScaleTo::create(0.1f, 0.f)));
        burst->runAction(engine::FadeOut::create(0.2f));
    }
    if (engine::Sprite* flare = engine::Sprite::create("affect/affect_jiuyangshengogn_boom03.png")) {
        addChild(flare, 100);
        flare->runAction(engine::FadeOut::create(0.2f));
    }
    // Tag 2 is the first satellite; a ring without it has nothing more to shrink.
    if (!getChildByTag(2)) return;
    for (int tag : kSunSatelliteTags) shrink(getChildByTag(tag), 0.2f);
}
