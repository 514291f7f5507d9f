// Shot builders of the rings and auras: shots that stand where they are
// put (or ride on the hero) and hurt what lies within their radius — the
// ice palm, the flower burst, the dragon, the palm blast, the sun ring,
// the bell shield, the vortex, the taiji, the freeze field and its blast.
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/ShotMove.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

namespace {

using ShotPictures::kScaleInSeconds;
using ShotPictures::kSpinSeconds;

// The tutorial step that shows the sun ring at its full size.
const int kSunRingTutorialStep = 3;

// The sun ring by level. Columns: level, scale of the main picture, body
// radius, with satellites.
struct SunRingLevel {
    int level;
    float scale;
    float radius;
    bool satellites;
};
// A level with no row here leaves the sun at scale 0 and the shot's radius unset, so a new level
// needs its own row. The 170 of level 3 reaches 20 past the centres of the satellites, which stand
// at 150.
const SunRingLevel kSunRingLevels[] = {
    {1, 0.5f, 100.f, false},
    {2, 0.7f, 110.f, false},
    {3, 0.7f, 170.f, true},
};
// The six satellites of level 3 on the hexagon of radius 150, tags 2-7.
struct Satellite {
    float x;
    float y;
};
// Offsets from the shot's centre, 60 degrees apart: 150 * cos 60 = 75 and 150 * sin 60 = 129.904.
// The order fixes the tags: the satellite at 60 degrees gets tag 2, the one at 0 degrees tag 7.
const Satellite kSunSatellites[] = {
    {75.f, 129.904f}, {-75.f, 129.904f}, {-150.f, 0.f}, {-75.f, -129.904f}, {75.f, -129.904f}, {150.f, 0.f},
};
// The ending in Shot.cpp finds the satellites by tags 2 to 7 and takes a child with tag 2 as the
// sign that there are any, so a change here must be made there too.
const int kFirstSatelliteTag = 2;
const float kSatelliteScale = 0.3f;

// The freeze field by level. Columns: level, rotate-by of sequences 1 and
// 2, their seconds, the field's life.
struct FreezeLevel {
    int level;
    float turn1;
    float turn2;
    float seconds;
    float life;
};
// Speed is turn over seconds: levels 1 and 2 both turn sequence 1 at 20 degrees a second and
// sequence 2 at 180 (30 / 1.5 and 540 / 3), while level 3 turns at half that.
const FreezeLevel kFreezeLevels[] = {
    {1, 30.f, 270.f, 1.5f, 4.f},
    {2, 60.f, 540.f, 3.f, 6.f},
    {3, 30.f, 270.f, 3.f, 4.f},
};
// The layers start at seven times their size and close in to scale 1.
const float kFreezeStartScale = 7.f;
const float kFreezeScaleInSeconds = 0.4f;

// The skill id picks the ending in Shot_Type_Rings, which starts when 2 s of life remain and sets
// the radius to 0. A ring therefore keeps its radius for 2 s less than the life its builder gives
// it: a life of 3 leaves 1 s.
void ring(Shot* shot, int skill)
{
    shot->setType(ShotMove_Ring);
    shot->setJiNeng_ID(skill);
}

}  // namespace

void GameObjManager::HanBingZhang(Shot* shot)
{
    ring(shot, SkillId::HanBingZhang);
    // Three layers; the requester sets the radius and grows each layer.
    const char* const kLayers[] = {"affect/affect_hanbingzhagn_ice03.png", "affect/affect_hanbingzhagn_ice02.png",
                                   "affect/affect_hanbingzhagn_ice01.png"};
    // The tag advances for a missing picture too, so each layer keeps its own tag.
    int tag = ChildTag::ShotPicture;
    for (const char* file : kLayers) {
        engine::Sprite* layer = ShotPictures::picture(file);
        if (layer) layer->setScale(0.1f);
        ShotPictures::add(shot, layer, tag++);
    }
    shot->setLifeTime(3.f);
}

void GameObjManager::NianHuaZhiDianYun(Shot* shot)
{
    ring(shot, SkillId::NianHuaZhiDianYun);
    HxSpriteX* outer = ShotPictures::spx("affect_nianhuazhi", 3);
    ShotPictures::spin(outer, kSpinSeconds);
    HxSpriteX* inner = ShotPictures::spx("affect_nianhuazhi", 2);
    ShotPictures::spin(inner, kSpinSeconds, -360.f);
    ShotPictures::add(shot, outer);
    ShotPictures::add(shot, inner);
    shot->setBodyRadius(100.f);
    shot->setLifeTime(3.f);
}

void GameObjManager::XiaoLongFuTi(Shot* shot)
{
    // Riding shots have no early ending: rideHero leaves the radius alone, so the 150 holds for
    // the full 5 s.
    shot->setType(ShotMove_RideHero);
    HxSpriteX* dragon = ShotPictures::spx("affect_xiaolongfuti", 1);
    if (dragon) dragon->setFrameFrequency(15.f);
    ShotPictures::scaleTo(dragon, kScaleInSeconds, 1.f);
    ShotPictures::add(shot, dragon);
    shot->setBodyRadius(150.f);
    shot->setLifeTime(5.f);
}

void GameObjManager::PaiSHanDaoHai(Shot* shot)
{
    ring(shot, SkillId::PaiSHanDaoHai);
    engine::Sprite* cloud = ShotPictures::picture("affect/affect_rulaishenzhang_boomcloud.png");
    ShotPictures::scaleTo(cloud, 3.f, 5.f);
    ShotPictures::fadeOut(cloud, 2.f);
    HxSpriteX* palm = ShotPictures::spx("affect_paishandaohai", 0);
    if (palm) {
        palm->setFrameFrequency(10.f);
        palm->setIsFinalHold(true);
        palm->runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::FadeOut::create(0.5f)));
    }
    ShotPictures::add(shot, cloud);
    ShotPictures::add(shot, palm);
    shot->setBodyRadius(200.f);
    // Only 0.3 s pass before the ending at 2 s, so the radius of 200 counts briefly and the rest
    // of the life serves the fading.
    shot->setLifeTime(2.3f);
}

void GameObjManager::JiuYangShengGong(Shot* shot)
{
    ring(shot, SkillId::JiuYangShengGong);
    const char* const kSun = "affect/affect_jiuyangshengogn_boom02.png";
    engine::Sprite* sun = ShotPictures::picture(kSun);
    if (sun) sun->setScale(0.f);

    int level = SkillLevel::read(SkillLevel::JiuYangShengGong);
    // Only the local level is raised; the stored skill level stays as it is.
    if (GlobalObj::getInstance()->m_JiaoChengStep == kSunRingTutorialStep) level = 3;
    for (const SunRingLevel& row : kSunRingLevels) {
        if (row.level != level) continue;
        ShotPictures::scaleTo(sun, kScaleInSeconds, row.scale);
        shot->setBodyRadius(row.radius);
        if (!row.satellites) break;
        int tag = kFirstSatelliteTag;
        for (const Satellite& at : kSunSatellites) {
            engine::Sprite* satellite = ShotPictures::picture(kSun);
            if (satellite) {
                satellite->setScale(0.f);
                satellite->setPosition(at.x, at.y);
            }
            ShotPictures::scaleTo(satellite, kScaleInSeconds, kSatelliteScale);
            ShotPictures::spin(satellite, kSpinSeconds);
            // Counting on past a missing picture keeps each tag paired with its place on the
            // hexagon.
            ShotPictures::add(shot, satellite, tag++);
        }
    }
    ShotPictures::spin(sun, kSpinSeconds);
    // The ending shrinks the sun by this tag before it sets off the burst.
    ShotPictures::add(shot, sun, ChildTag::ShotPicture);
    shot->setLifeTime(4.f);
}

void GameObjManager::JinZhongZhao(Shot* shot)
{
    ring(shot, SkillId::JinZhongZhao);
    HxSpriteX* bell = ShotPictures::spx("affect_jinzhongzhao", 1);
    ShotPictures::spin(bell, kSpinSeconds);
    const int level = SkillLevel::read(SkillLevel::JinZhongZhao);
    // Radius and picture grow roughly together: 80 * 1.2 = 96, close to the 100 of level 2. Other
    // levels keep the radius the shot already has.
    if (level == 1) shot->setBodyRadius(80.f);
    if (level == 2) {
        if (bell) bell->setScale(1.2f);
        shot->setBodyRadius(100.f);
    }
    ShotPictures::add(shot, bell);
    shot->setLifeTime(5.f);
}

void GameObjManager::XiXinDaFa(Shot* shot)
{
    shot->setType(ShotMove_Ring);  // the requester sets the skill id
    const int level = SkillLevel::read(SkillLevel::XiXinDaFa);
    HxSpriteX* vortex = ShotPictures::spx("affect_xixingdafa", level == 3 ? 1 : 0);
    ShotPictures::scaleTo(vortex, kScaleInSeconds, 1.f);
    ShotPictures::spin(vortex, kSpinSeconds);
    ShotPictures::add(shot, vortex);
    shot->setBodyRadius(150.f);
    shot->setLifeTime(3.f);
}

void GameObjManager::QianKunDaNuoYi(Shot* shot)
{
    shot->setType(ShotMove_RideHero);
    const int level = SkillLevel::read(SkillLevel::QianKunDaNuoYi);
    HxSpriteX* taiji = ShotPictures::spx("affect_qiankundanuoyi", level == 2 ? 1 : 0);
    ShotPictures::spin(taiji, 0.5f);
    // Radius and scale go together, 100 at scale 1 and 130 at 1.3; any other level sets neither.
    // As the shot rides the hero, the radius lasts the whole 4 s.
    if (level == 1) {
        ShotPictures::scaleTo(taiji, kScaleInSeconds, 1.f);
        shot->setBodyRadius(100.f);
    } else if (level == 2) {
        ShotPictures::scaleTo(taiji, kScaleInSeconds, 1.3f);
        shot->setBodyRadius(130.f);
    }
    ShotPictures::add(shot, taiji);
    shot->setLifeTime(4.f);
}

void GameObjManager::DingShenDaFa(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    const int level = SkillLevel::read(SkillLevel::ChangEYueTu);  // the freeze field's key
    const FreezeLevel* row = nullptr;
    for (const FreezeLevel& r : kFreezeLevels)
        if (r.level == level) row = &r;

    for (int sequence = 0; sequence < 3; ++sequence) {
        HxSpriteX* layer = ShotPictures::spx("affect_dingshendafa", sequence);
        if (!layer) continue;
        layer->setScale(kFreezeStartScale);
        engine::FiniteTimeAction* grow = engine::ScaleTo::create(kFreezeScaleInSeconds, 1.f);
        // Sequence 0 only closes in. The others turn afterwards, because a Sequence starts its
        // second action when the first is done: at level 2 the turn runs from 0.4 s to 3.4 s.
        // Without a row there are no turn values, so no layer turns.
        if (sequence == 0 || !row) {
            layer->runAction(grow);
        } else {
            const float turn = sequence == 1 ? row->turn1 : row->turn2;
            layer->runAction(engine::Sequence::create(grow, engine::RotateBy::create(row->seconds, turn)));
        }
        shot->addChild(layer);
    }
    // Without a row the life is left alone, and a fresh shot has 0, which ends it on its first
    // update unless the requester sets one.
    if (row) shot->setLifeTime(row->life);
    shot->setZOrder(ZOrder::FreezeField);
}

void GameObjManager::DingShenDaFaZhaDanBaoZha(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    engine::Sprite* blast = ShotPictures::picture("affect/affect_jiuyangshengogn_boom01.png");
    ShotPictures::scaleTo(blast, 0.8f, 2.f);
    ShotPictures::fadeOut(blast, 0.8f);
    ShotPictures::add(shot, blast);
    shot->setBodyRadius(50.f);
    shot->setLifeTime(1.f);
    shot->setZOrder(ZOrder::FreezeBlast);
}
