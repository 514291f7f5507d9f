// What the hero touches: coins, moon rabbits, props (with every prop
// group's effect) and monsters, and the practice round's variants.
#include <cmath>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "attacks/Shot.h"
#include "attacks/DaZhaoCast.h"
#include "enemies/Monster.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/ShakyAction.h"
#include "script/LuaEx.h"
#include "toolkit/AudioManager.h"
#include "tutorial/JiaoCheng.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"
#include "world/Prop.h"
#include "world/PropGroup.h"
#include "world/RandomDraw.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

// Handles what the hero touches and turns it into counts, mission credits, shots and mode changes.
// The frames of the hero's modes call the check methods; each walks one world list and marks what
// was used as dead. A prop goes from checkProp to eatProp, which finds its group's effect, and
// most effects switch the mode first and then create shots sized by skill level. The practice
// variants reuse the same shot helpers with fixed levels and no mode switch. Their progress is
// kept in the two statics here, shared with practiceSteps.
int s_PracticePropCount = 0;
// True while the current practice step may still show its hint. The check that shows a hint clears
// it, and practiceSteps sets it again for steps 2 and 3.
bool s_PracticeHintReady = true;

namespace {

const float kCollectSeconds = 0.1f;
const int kPracticeCoinHint = 15;
// The hint needs more than this number, so it is the fifth counted prop that brings it on.
const int kPracticePropHint = 4;

void shake() { ShakyAction::shakeCurLayer(); }

void playEffect(const char* path) { AudioManager::getInstance()->playEffectMusic(path); }

// The child pictures 1, 2 and 3 of a shot grow to `scale`, each a little
// slower than the one before.
void childrenScaleTo(Shot* shot, float scale)
{
    // Takes null so that callers can pass on a shot without testing it; a missing child picture is
    // skipped as well.
    if (!shot) return;
    const float seconds[] = {0.05f, 0.1f, 0.15f};
    for (int tag = 1; tag <= 3; ++tag)
        if (engine::Node* child = shot->getChildByTag(tag))
            child->runAction(engine::ScaleTo::create(seconds[tag - 1], scale));
}

}  // namespace

// --- shared pieces ----------------------------------------------------------

Shot* Actor::shotAtHero(int type)
{
    // createShot may return null, so callers must test the result before using it.
    Shot* shot = GameObjManager::getInstance()->createShot(type);
    if (shot) shot->setPosition(getPosition());
    return shot;
}

// Books one coin and sends it to where she is now; the target does not follow her. The node must
// be a Money, as the cast is unchecked. Nothing here tests m_Collected, so callers must do that
// first or the coin counts twice.
void Actor::collectCoin(engine::Node* node)
{
    auto* coin = static_cast<Money*>(node);
    coin->runAction(engine::MoveTo::create(kCollectSeconds, getPosition()));
    coin->m_Collected = true;
    GameDataCount* count = GameDataCount::getInstance();
    count->setGetMoneyN(count->getGetMoneyN() + 1);
    // The display is refreshed only when a field is bound; the count itself is kept either way.
    if (GameLayer* field = GameLayer::bound()) field->showCoins(count->getGetMoneyN());
}

// --- coins, rabbits, monsters ---------------------------------------------

void Actor::checkMoney()
{
    // Coins are taken only while she is alive. In the loop, m_Collected also keeps out coins that
    // the vortex has already counted but that are still on the list.
    if (!isAlife()) return;
    engine::ObjectArray* coins = GameObjManager::getInstance()->getMoneys();
    for (size_t i = 0; i < coins->count(); ++i) {
        engine::RefPtr<Money> coin(static_cast<Money*>(coins->objectAt(i)));
        if (!coin->isAlife() || coin->m_Collected || !isCollisionMoney(coin.get())) continue;
        collectCoin(coin.get());
        coin->setIsDead(true);
        MissionProgress::creditNow(MissionSets::kCoinTaken);
        MissionProgress::creditTimedNow(MissionSets::kCoinTakenInTime);
        // Only coins taken during the magnet mode earn this credit. It comes on top of the two
        // above.
        if (m_Mode == ActorMode::QianKunDaNuoYi) MissionProgress::creditNow(MissionSets::kCoinTakenByMagnet);
    }
}

// Each rabbit touched is used up and replaced by a ChangEYueTuHuTi shot on her. It then credits
// the plain rabbit missions and, separately, those with a time limit.
void Actor::checkRabbit()
{
    engine::ObjectArray* rabbits = GameObjManager::getInstance()->getRabbits();
    for (size_t i = 0; i < rabbits->count(); ++i) {
        engine::RefPtr<Shot> rabbit(static_cast<Shot*>(rabbits->objectAt(i)));
        if (!rabbit->isAlife() || !isCollisionObj(rabbit.get())) continue;
        rabbit->setIsDead(true);
        shotAtHero(ShotType::ChangEYueTuHuTi);
        MissionProgress::creditNow(MissionSets::kRabbit);
        int missions[MissionProgress::kSlots];
        MissionProgress::activeMissions(missions);
        // The cast drops the fraction, so 30.9 seconds still meets a limit of 30.
        const int seconds = static_cast<int>(GameDataCount::getInstance()->getGameTime());
        for (int slot = 0; slot < MissionProgress::kSlots; ++slot) {
            const int id = missions[slot];
            // The first mission slot has its own list of ids, so the same mission can count in one
            // slot and not in another.
            const bool listed = slot == 0 ? MissionProgress::contains(MissionSets::kRabbitInTimeFirstSlot, id)
                                          : MissionProgress::contains(MissionSets::kRabbitInTimeOtherSlots, id);
            if (listed && seconds <= LuaEx::getInt("RenWuData_t", id, "num_3"))
                GlobalObj::getInstance()->setRenWuJingDu(id);
        }
    }
}

// Decides what a touch does to her. Monsters that are dead or still spawning are passed over. Most
// kinds make her die, while a NanGuaGuai or ZuoGui dies itself.
void Actor::checkMonster()
{
    engine::ObjectArray* monsters = GameObjManager::getInstance()->getMonsters();
    for (size_t i = 0; i < monsters->count(); ++i) {
        engine::RefPtr<Monster> monster(static_cast<Monster*>(monsters->objectAt(i)));
        const int state = monster->getState();
        if (!monster->isAlife() || state == ObjectState::State_Dead || state == ObjectState::Spawn) continue;
        if (!isCollisionObj(monster.get())) continue;
        if (monster->m_Kind == MonsterKind::NanGuaGuai || monster->m_Kind == MonsterKind::ZuoGui) {
            if (monster->m_Kind == MonsterKind::NanGuaGuai) {
                // A NanGuaGuai slows her by lowering the tilt limit. normalFrame counts the timer
                // down and restores the limit; a second touch starts the full time again.
                m_SlowTimer = kSlowSeconds;
                m_TiltLimit = kSlowTiltLimit;
            }
            monster->setState(ObjectState::State_Dead);
            // Only one such monster is used up per call; others touching her wait for a later
            // frame.
            return;
        }
        // The running mode is cleared away before Dying is set, the same order as in
        // switchForProp.
        removeMode();
        setMode(ActorMode::Dying);
    }
}

// --- props ------------------------------------------------------------------

void Actor::checkProp()
{
    // Both tests are needed before anything is picked up, because eating a prop sets a new mode
    // and would pull a dead hero out of Dying. Rabbits come under the same rule, as they are
    // checked from here.
    if (!isAlife() || GlobalObj::getInstance()->m_ActorDead) return;
    checkRabbit();
    engine::ObjectArray* props = GameObjManager::getInstance()->getProps();
    for (size_t i = 0; i < props->count(); ++i) {
        engine::RefPtr<Prop> prop(static_cast<Prop*>(props->objectAt(i)));
        if (!prop->isAlife() || !isCollisionObj(prop.get())) continue;
        eatProp(prop->getPropId());
        prop->setIsDead(true);
        // One prop per call. Two props touched together are eaten in successive frames, so two
        // effects do not switch the mode within the same call.
        return;
    }
}

// Turns the prop id into its group and runs the matching row. Negative ids are dropped before the
// group is worked out. The caller marks the prop as dead, so an id without a row still uses it up.
void Actor::eatProp(int propId)
{
    // Effects by prop group; groups without a row (19, 23 and above) only
    // use the prop up.
    struct GroupEffect {
        int group;
        void (Actor::*effect)();
    };
    static const GroupEffect kEffects[] = {
        {PropGroup::HanBinZhang, &Actor::Eat_HanBinZhang},
        {PropGroup::NianHuaZhi, &Actor::Eat_NianHuaZhi},
        {PropGroup::JiuYangShengGong, &Actor::Eat_JiuYangShengGong},
        {PropGroup::DaGouBang, &Actor::eatDaGouBang},
        {PropGroup::HeDanJiQiang, &Actor::Eat_HeDanJiQiang},
        {PropGroup::ChangEYueTu, &Actor::Eat_ChangEYueTu},
        {PropGroup::KuangShenTieQiu, &Actor::Eat_KuangShenTieQiu},
        {PropGroup::JinZhongZhao, &Actor::Eat_JinZhongZhao},
        {PropGroup::DingShenDaFa, &Actor::eatDingShenDaFa},
        {PropGroup::DuGuJiuJian, &Actor::Eat_DuGuJiuJian},
        {PropGroup::AnRanXiaoHunXie, &Actor::Eat_AnRanXiaoHunXie},
        {PropGroup::XiaoLongFuTi, &Actor::eatXiaoLongFuTi},
        {PropGroup::CiBaoShouLiJian, &Actor::eatCiBaoShouLiJian},
        {PropGroup::PaiShanDaoHai, &Actor::eatPaiShanDaoHai},
        {PropGroup::LiuMaiShenJian, &Actor::Eat_LiuMaiShenJian},
        {PropGroup::KuiHuaDianXue, &Actor::eatKuiHuaDianXue},
        {PropGroup::QianNiao, &Actor::Eat_QianNiao},
        {PropGroup::XiXinDaFa, &Actor::Eat_XiXinDaFa},
        {PropGroup::GeLinJiQiang, &Actor::eatGeLinJiQiang},
        {PropGroup::RuLaiShenZhang, &Actor::eatRuLaiShenZhang},
        {PropGroup::QianKunDaNuoYi, &Actor::eatQianKunDaNuoYi},
        {PropGroup::DiYuTanKe, &Actor::eatDiYuTanKe},
    };
    if (propId < 0) return;
    const int group = PropGroup::ofProp(propId);
    for (const GroupEffect& row : kEffects)
        if (row.group == group) (this->*row.effect)();
}

// The old mode is cleared before the new one is set. Effects call this first and create their
// shots afterwards, so the clearing cannot touch the new shots.
void Actor::switchForProp(int mode)
{
    removeMode();
    setMode(mode);
}

// Creates the ice shots, for the prop and for the practice round, which passes withShake false.
// Levels 1 and 2 give two shots, level 3 gives five, and other levels none.
void Actor::hanBinZhangShots(int level, bool withShake)
{
    const engine::Vec2 at = getPosition();
    auto iceAt = [](const engine::Vec2& p, float radius, float scale) {
        Shot* shot = GameObjManager::getInstance()->createShot(ShotType::HanBingZhang);
        if (!shot) return;
        shot->setPosition(p);
        shot->setBodyRadius(radius);
        childrenScaleTo(shot, scale);
    };
    if (level == 1 || level == 2) {
        const float radius = level == 1 ? 130.f : 150.f;
        const float scale = level == 1 ? 0.8f : 1.f;
        const float offset = level == 1 ? 50.f : 100.f;
        iceAt(at, radius, scale);
        Shot* second = GameObjManager::getInstance()->createShot(ShotType::HanBingZhang);
        if (!second) return;
        const float a = static_cast<float>(RandomDraw::modulo(50));
        const float b = static_cast<float>(RandomDraw::modulo(50));
        // The second shot lands to the lower left by the offset plus two separate draws. At level
        // 1, draws of 10 and 30 put it 60 to the left and 80 down.
        second->setPosition(at.x - (offset + a), at.y - (offset + b));
        second->setBodyRadius(radius);
        childrenScaleTo(second, scale);
    } else if (level == 3) {
        if (withShake) shake();
        // Four shots stand 170 away on the axes, each with radius 100, and the larger fifth covers
        // her own place.
        iceAt(engine::Vec2(at.x + 170.f, at.y), 100.f, 0.6f);
        iceAt(engine::Vec2(at.x - 170.f, at.y), 100.f, 0.8f);
        iceAt(engine::Vec2(at.x, at.y + 170.f), 100.f, 0.8f);
        iceAt(engine::Vec2(at.x, at.y - 170.f), 100.f, 0.8f);
        iceAt(at, 150.f, 1.f);
    }
}

// Life and type come from small tables: one shot of 3 or 5 seconds at levels 1 and 2, and a pair
// of different types at level 3. The shot type also serves as the skill id.
void Actor::xiaoHunXieShots(int level)
{
    struct Row {
        int type;
        float life;
    };
    const Row level1[] = {{ShotType::XiaoHunXie, 3.f}};
    const Row level2[] = {{ShotType::XiaoHunXie, 5.f}};
    const Row level3[] = {{ShotType::XiaoHunXieHuoXie, 3.f}, {ShotType::XiaoHunXieBingXie, 3.f}};
    const Row* rows = level == 1 ? level1 : level == 2 ? level2 : level == 3 ? level3 : nullptr;
    // For any other level rows is null and the count is 0, so the loop never reads through the
    // null pointer.
    const int count = level == 3 ? 2 : rows ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        Shot* shot = shotAtHero(rows[i].type);
        if (!shot) continue;
        shot->setLifeTime(rows[i].life);
        shot->setJiNeng_ID(rows[i].type);
    }
}

void Actor::liuMaiShenJianShots(int level)
{
    // Move angle and the rotation of the main picture; level 2 adds the
    // second three.
    struct Sword {
        float angle;
        float pictureRotation;
    };
    const Sword kSwords[] = {{0.f, 0.f}, {120.f, 120.f}, {240.f, 240.f},
                             {60.f, 240.f}, {180.f, 360.f}, {300.f, 480.f}};
    // The first three swords stand 120 degrees apart and the second three fill the gaps, so level
    // 2 covers the circle every 60 degrees. Other levels create none.
    const int count = level == 1 ? 3 : level == 2 ? 6 : 0;
    for (int i = 0; i < count; ++i) {
        Shot* shot = shotAtHero(ShotType::LiuMaiShenJian);
        if (!shot) continue;
        shot->setMoveAngle(kSwords[i].angle);
        // The second three pictures are turned half a circle further than their move angle: the
        // sword at 60 has its picture at 240.
        if (engine::Node* picture = shot->getChildByTag(ChildTag::ShotPicture))
            picture->setRotation(kSwords[i].pictureRotation);
    }
}

// --- prop effects -------------------------------------------------------------

void Actor::Eat_HanBinZhang()
{
    switchForProp(ActorMode::HanBinZhang);
    playEffect("musice/xuanmingshenzhang.mp3");
    hanBinZhangShots(SkillLevel::read(SkillLevel::HanBinZhang), true);
}

void Actor::Eat_NianHuaZhi()
{
    switchForProp(ActorMode::NianHuaZhi);
    const int level = SkillLevel::read(SkillLevel::NianHuaZhi);
    int most = 0;
    if (level == 1) most = 10;
    if (level == 2 || level == 3) most = 20;
    const int monsters = static_cast<int>(GameObjManager::getInstance()->getMonsters()->count());
    // One shot per monster up to the level's limit, numbered from 0. With 7 monsters level 1 makes
    // 7 shots; with 25, level 2 makes 20. An empty list makes none.
    const int n = monsters < most ? monsters : most;
    for (int i = 0; i < n; ++i)
        if (Shot* shot = shotAtHero(ShotType::NianHuaZhi)) shot->setMonsterID(i);
}

void Actor::Eat_JiuYangShengGong()
{
    // This effect has no mode of its own, so any running power-up ends and she returns to Normal.
    switchForProp(ActorMode::Normal);
    playEffect("musice/huowangtianluo.mp3");
    shotAtHero(ShotType::JiuYangShengGong);
    shake();
}

void Actor::Eat_HeDanJiQiang()
{
    switchForProp(ActorMode::HeDanJiQiang);
    playEffect("musice/huimiedanmu.mp3");
}

// Level 1 sends one rabbit and level 2 six, each from a randomly chosen side. They set out from
// the edge, not from her.
void Actor::Eat_ChangEYueTu()
{
    switchForProp(ActorMode::SkillCast);
    playEffect("musice/yuezhishentu.mp3");
    const int level = SkillLevel::read(SkillLevel::ChangEYueTu);
    const int rabbits = level == 1 ? 1 : level == 2 ? 6 : 0;
    for (int i = 0; i < rabbits; ++i) {
        Shot* shot = GameObjManager::getInstance()->createShot(ShotType::ChangEYueTu);
        if (shot) {
            // An edge point: left, top, bottom or right side of the arena.
            switch (RandomDraw::modulo(4)) {
            case 0: shot->setPosition(100.f, 50.f + RandomDraw::modulo(380)); break;
            case 1: shot->setPosition(50.f + RandomDraw::modulo(754), 430.f); break;
            case 2: shot->setPosition(50.f + RandomDraw::modulo(750), 50.f); break;
            default: shot->setPosition(804.f, 50.f + RandomDraw::modulo(380)); break;
            }
        }
        // Runs even if no shot was created. Level 1 credits its own mission set once, and level 2
        // credits the common rabbit set six times.
        if (level == 1)
            MissionProgress::creditNow(MissionSets::kChangEYueTuTaken);
        else
            MissionProgress::creditNow(MissionSets::kRabbit);
    }
}

void Actor::Eat_KuangShenTieQiu()
{
    switchForProp(ActorMode::KuangShenTieQiu);
    playEffect("musice/huoyuntieqiu.mp3");
    // A hidden hero gets the mode and the sound but no ball. The flag EndShowsHero in this mode's
    // row makes her visible again at the end.
    if (!isVisible()) return;
    const engine::Vec2 at = getPosition();
    Shot* ball = shotAtHero(ShotType::KuangShenTieQiu);
    if (!ball) return;
    ball->setJiNengCiShu(1);
    switch (SkillLevel::read(SkillLevel::KuangShenTieQiu)) {
    case 1:
        ball->setLifeTime(5.f);
        ball->setBodyRadius(100.f);
        break;
    case 2:
        ball->setLifeTime(8.f);
        ball->setBodyRadius(100.f);
        break;
    // The side balls are placed from the position saved above, not evenly: one is 100 to the left
    // and 100 below, the other 200 to the right and 100 above. The big ball gets half the radius
    // it has at the other levels.
    case 3: {
        // Two smaller balls beside the big one: offset, scale, dash count.
        struct Side {
            float dx, dy, scale;
            int count;
        };
        const Side kSides[] = {{-100.f, -100.f, 0.8f, 2}, {200.f, 100.f, 0.5f, 3}};
        for (const Side& side : kSides) {
            Shot* small = GameObjManager::getInstance()->createShot(ShotType::KuangShenTieQiuFuQiu);
            if (!small) continue;
            small->setPosition(at.x + side.dx, at.y + side.dy);
            small->setScale(side.scale);
            small->setLifeTime(5.f);
            small->setJiNengCiShu(side.count);
        }
        ball->setBodyRadius(50.f);
        break;
    }
    default:
        break;
    }
}

void Actor::Eat_JinZhongZhao()
{
    switchForProp(ActorMode::JinZhongZhao);
    playEffect("musice/xuanmingzhidun.mp3");
    MissionProgress::creditNow(MissionSets::kJinZhongZhaoTaken);
}

// The whole cast is handed over to DaZhaoCast, so any mode change for it is not made in this
// method.
void Actor::Eat_DuGuJiuJian() { DaZhaoCast::DuGuJiuJian(this); }

void Actor::Eat_AnRanXiaoHunXie()
{
    switchForProp(ActorMode::SkillCast);
    xiaoHunXieShots(SkillLevel::read(SkillLevel::AnRanXiaoHunXie));
}

void Actor::Eat_LiuMaiShenJian()
{
    switchForProp(ActorMode::SkillCast);
    liuMaiShenJianShots(SkillLevel::read(SkillLevel::LiuMaiShenJian));
}

void Actor::Eat_QianNiao()
{
    // Must be cleared before the mode starts: checkMode ends QianNiao on the first frame that
    // finds it true.
    GlobalObj::getInstance()->m_QianNiaoReady = false;
    switchForProp(ActorMode::QianNiao);
    Shot* shot = shotAtHero(ShotType::QianNiao);
    if (!shot) return;
    // A random direction over the full circle; a draw of 0.25 gives 90 degrees.
    shot->setMoveAngle(360.f * RandomDraw::uniform());
    // Life and dash count by level.
    struct Row {
        float life;
        int count;
    };
    const Row kRows[] = {{1000.f, 4}, {1000.f, 6}, {2000.f, 8}};
    const int level = SkillLevel::read(SkillLevel::QianNiao);
    // Guards the table index level - 1. At any other level the shot keeps the life and count it
    // was created with.
    if (level < 1 || level > 3) return;
    shot->setLifeTime(kRows[level - 1].life);
    shot->setJiNengCiShu(kRows[level - 1].count);
}

void Actor::Eat_XiXinDaFa()
{
    switchForProp(ActorMode::XiXinDaFa);
    playEffect("musice/douzhuanxingyi.mp3");
    Shot* vortex = shotAtHero(ShotType::XiXinDaFa);
    if (!vortex) return;
    // vortexStep finds the shot by this tag. Without it the mode would run its time but pull
    // nothing.
    vortex->setTag(ChildTag::Vortex);
    vortex->setJiNeng_ID(SkillId::XiXinDaFa);
    // From level 1 to 2 only the life grows, from 3 to 5; level 3 keeps the 5 and widens the
    // radius to 100.
    switch (SkillLevel::read(SkillLevel::XiXinDaFa)) {
    case 1:
        vortex->setBodyRadius(30.f);
        vortex->setLifeTime(3.f);
        break;
    case 2:
        vortex->setBodyRadius(30.f);
        vortex->setLifeTime(5.f);
        break;
    case 3:
        vortex->setBodyRadius(100.f);
        vortex->setLifeTime(5.f);
        break;
    default:
        break;
    }
    MissionProgress::creditNow(MissionSets::kXiXinDaFaTaken);
}

void Actor::eatDaGouBang()
{
    switchForProp(ActorMode::DaGouBang);
    playEffect("musice/xianglongbangfa.mp3");
}

void Actor::eatDingShenDaFa()
{
    switchForProp(ActorMode::DingShenDaFa);
    playEffect("musice/zixiashengong.mp3");
    // The field shot stands at a fixed point, whatever her position.
    if (Shot* field = GameObjManager::getInstance()->createShot(ShotType::DingShenDaFa))
        field->setPosition(427.f, 240.f);
}

void Actor::eatXiaoLongFuTi()
{
    switchForProp(ActorMode::XiaoLongFuTi);
    playEffect("musice/shenlonghuti.mp3");
}

void Actor::eatCiBaoShouLiJian()
{
    switchForProp(ActorMode::CiBaoShouLiJian);
    // Level 3 waits 3 seconds before the shot and other levels 2. It is also the one level at
    // which powerUpFrame lets her hit monsters by touch in this mode.
    const float delay = SkillLevel::read(SkillLevel::CiBaoShouLiJian) == 3 ? 3.f : 2.f;
    // The delay is an action on the hero herself, so stopAllActions, as called in endBlink,
    // cancels a shot that has not been thrown yet.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(this, &Actor::callBack_CiBaoShouLiJian)}));
}

void Actor::eatPaiShanDaoHai() { DaZhaoCast::PaiShanDaoHai(this); }

void Actor::eatKuiHuaDianXue()
{
    switchForProp(ActorMode::KuiHuaDianXue);
    playEffect("musice/lanhuafuxueshou.mp3");
}

void Actor::eatGeLinJiQiang()
{
    switchForProp(ActorMode::GeLinJiQiang);
    playEffect("musice/jiateyingjiqiang.mp3");
    shake();
}

void Actor::eatRuLaiShenZhang() { DaZhaoCast::RuLaiShenZhang(this); }

void Actor::eatQianKunDaNuoYi()
{
    switchForProp(ActorMode::QianKunDaNuoYi);
    shake();
    playEffect("musice/wanfaguizong.mp3");
    // The shot does not move the coins; coinMagnetStep does that in each frame of the mode.
    shotAtHero(ShotType::QianKunDaNuoYi);
}

void Actor::eatDiYuTanKe()
{
    switchForProp(ActorMode::DiYuTanKe);
    shake();
}

// --- the practice round -------------------------------------------------------

void Actor::checkMoneyFromHelpTest()
{
    if (!isAlife()) return;
    engine::ObjectArray* coins = GameObjManager::getInstance()->getMoneys();
    // Her position is read once, before the coins move, so all of them are measured from the same
    // point.
    const float heroX = getWorldX();
    const float heroY = getWorldY();
    // The magnet: coins near the hero jump 50 towards her.
    const float kMagnetReach = 50.f;
    for (size_t i = 0; i < coins->count(); ++i) {
        auto* coin = static_cast<Money*>(coins->objectAt(i));
        if (!coin->isAlife()) continue;
        const float dx = heroX - coin->getWorldX();
        const float dy = heroY - coin->getWorldY();
        const float distance = std::sqrt(dx * dx + dy * dy);
        // The lower bound skips a coin that lies exactly on her, where the division below would be
        // by zero.
        if (distance >= kMagnetReach || distance <= 0.f) continue;
        coin->moveXY(kMagnetReach * dx / distance, kMagnetReach * dy / distance);
    }
    // A second pass over the list, so coins that the magnet has just moved can be picked up in the
    // same frame.
    GameDataCount* count = GameDataCount::getInstance();
    for (size_t i = 0; i < coins->count(); ++i) {
        engine::RefPtr<Money> coin(static_cast<Money*>(coins->objectAt(i)));
        // Touching by the radii, not the 80 of isCollisionMoney: within that
        // reach the magnet above would have nothing to do.
        if (!coin->isAlife() || coin->m_Collected || !isCollisionObj(coin.get())) continue;
        coin->setIsDead(true);
        // Counts into the practice total, which is separate from the normal coin count and earns
        // no mission credit.
        coin->m_Collected = true;
        count->setGetHelpTestMoneyN(count->getGetHelpTestMoneyN() + 1);
        if (GameLayer* field = GameLayer::bound()) field->showCoins(count->getGetHelpTestMoneyN());
        // Tested for equality right after adding one, so the call happens as the count reaches 15
        // and not again at 16.
        if (count->getGetHelpTestMoneyN() == kPracticeCoinHint)
            JiaoCheng::coinsCollected(this);
    }
}

// Applies practice props without switching the mode, so she stays in Practice and practiceSteps
// keeps running. Shot levels are fixed at 3, 3 and 2 instead of being read from the saved skills.
void Actor::checkPropFromHelpTest()
{
    if (!isAlife()) return;
    GameObjManager* world = GameObjManager::getInstance();
    engine::ObjectArray* props = world->getProps();
    // Walks backwards, so removing an entry does not shift those still to be visited. Testing
    // before the decrement also keeps the unsigned index from wrapping on an empty list.
    for (size_t i = props->count(); i-- > 0;)
        if (static_cast<Prop*>(props->objectAt(i))->getIsDead()) props->removeObjectAt(i);

    GlobalObj* global = GlobalObj::getInstance();
    // Stands before the pick-up loop, so the hint comes on the call after the fifth prop, once
    // that prop's own effect has started.
    if (s_PracticePropCount > kPracticePropHint && global->m_JiaoChengStep == 2 && s_PracticeHintReady) {
        s_PracticeHintReady = false;
        JiaoCheng::propsTaken(this);
    }

    for (size_t i = 0; i < props->count(); ++i) {
        engine::RefPtr<Prop> prop(static_cast<Prop*>(props->objectAt(i)));
        if (!prop->isAlife() || !isCollisionObj(prop.get())) continue;
        switch (PropGroup::ofProp(prop->getPropId())) {
        case PropGroup::HanBinZhang:
            ++s_PracticePropCount;
            hanBinZhangShots(3, false);
            break;
        case PropGroup::JiuYangShengGong:
            ++s_PracticePropCount;
            playEffect("musice/huowangtianluo.mp3");
            shotAtHero(ShotType::JiuYangShengGong);
            break;
        case PropGroup::AnRanXiaoHunXie:
            ++s_PracticePropCount;
            playEffect("musice/shuangxuefenfeixie.mp3");
            xiaoHunXieShots(3);
            break;
        case PropGroup::LiuMaiShenJian:
            ++s_PracticePropCount;
            liuMaiShenJianShots(2);
            break;
        case PropGroup::QianKunDaNuoYi:
            ++s_PracticePropCount;
            playEffect("musice/rulaishenzhang.mp3");
            global->UI_DaZhaoDongHua_RuLaiShengZhang();
            // The skill itself follows one second after the screen animation has been started.
            runAction(engine::Sequence::create(
                {engine::DelayTime::create(1.f), engine::CallFunc::create(this, &Actor::RuLaiShenZhang_JiNeng)}));
            break;
        default:
            break;
        }
        // Props of other groups are used up as well but do not count towards the hint. As in
        // checkProp, one prop is taken per call.
        prop->setIsDead(true);
        return;
    }
}

// In practice the touched monster dies and she goes on unharmed. Dead monsters are cleared from
// the list first, backwards as for the props.
void Actor::checkMonsterFromHelpTest()
{
    GameObjManager* world = GameObjManager::getInstance();
    engine::ObjectArray* monsters = world->getMonsters();
    for (size_t i = monsters->count(); i-- > 0;)
        if (static_cast<Monster*>(monsters->objectAt(i))->getIsDead()) monsters->removeObjectAt(i);
    GlobalObj* global = GlobalObj::getInstance();
    for (size_t i = 0; i < monsters->count(); ++i) {
        engine::RefPtr<Monster> monster(static_cast<Monster*>(monsters->objectAt(i)));
        if (!monster->isAlife() || !isCollisionObj(monster.get())) continue;
        monster->setState(ObjectState::State_Dead);
        // Only the first monster rammed in step 1 shows the hint. Later ones still die, but the
        // flag stays down until practiceSteps sets it for the next step.
        if (global->m_JiaoChengStep == 1 && s_PracticeHintReady) {
            s_PracticeHintReady = false;
            JiaoCheng::ghostRammed(this);
        }
    }
}
