// Shot builders of the flyers: the homing flowers, the bird dash, the iron
// balls, the staff, the slippers, the finger swords and the hand arrows
// with their blast.

#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "attacks/StraightFlyer.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/RandomDraw.h"
#include "world/ShotMove.h"
#include "world/SkillLevel.h"

namespace {

using ShotPictures::kScaleInSeconds;
using ShotPictures::kSpinSeconds;

// Whole degrees from 0 to 359, drawn afresh on each call, so shots built together can leave in
// different directions.
float randomAngle() { return static_cast<float>(RandomDraw::modulo(360)); }

// Without a hero nothing is hidden and the builder simply goes on. Calling it again changes
// nothing more, since visibility is set and not toggled.
void hideHero(GameObjManager* world)
{
    if (Actor* hero = world->getActor()) hero->setVisible(false);
}

// The heading is read once, at the moment of the call; without a hero it falls back to 0.
float heroAngle(GameObjManager* world)
{
    Actor* hero = world->getActor();
    return hero ? hero->getMoveAngle() : 0.f;
}

// The iron ball (sequence 0) and its companions (sequence 1).
void ironBall(GameObjManager* world, Shot* shot, int sequence)
{
    shot->setType(ShotMove_Bounce);
    shot->setJiNeng_ID(SkillId::KuangShenTieQiu);
    HxSpriteX* ball = ShotPictures::spx("affect_kuangshentieqiu", sequence);
    ShotPictures::spin(ball, kSpinSeconds);
    // The tag lets other code find the ball through getChildByTag, the way MuzzleShot::fire looks
    // up a picture.
    ShotPictures::add(shot, ball, ChildTag::ShotPicture);
    // No body radius is set in this function, unlike in the other builders here.
    shot->setSpeeed(200.f);
    shot->setLifeTime(5.f);
    shot->setMoveAngle(randomAngle());
    hideHero(world);
}

// The slippers: one skill, three looks. The requester sets skill id and
// life by "JiNeng_14_Lv".
void slipper(Shot* shot, int sequence, float radius)
{
    shot->setType(ShotMove_Bounce);
    HxSpriteX* shoe = ShotPictures::spx("affect_anranxiaohunxie", sequence);
    ShotPictures::spin(shoe, 0.5f);
    ShotPictures::add(shot, shoe);
    shot->setSpeeed(1000.f);
    shot->setBodyRadius(radius);
    shot->setMoveAngle(randomAngle());
}

}  // namespace

void GameObjManager::NianHuaZhi(Shot* shot)
{
    shot->setType(ShotMove_ToMonster);
    shot->setJiNeng_ID(SkillId::NianHuaZhi);
    HxSpriteX* flower = ShotPictures::spx("affect_nianhuazhi", 0);
    // The direct call needs its own null check, while the helpers below are handed the pointer as
    // it comes.
    if (flower) flower->setScale(0.5f);
    ShotPictures::spin(flower, kSpinSeconds);
    ShotPictures::add(shot, flower);
    shot->setSpeeed(100.f);
    shot->setBodyRadius(20.f);
    shot->setLifeTime(10.f);
}

void GameObjManager::QianNiao(Shot* shot)
{
    // Neither a skill id nor a life time is set in this builder.
    shot->setType(ShotMove_Dash);
    ShotPictures::add(shot, ShotPictures::spx("affect_qianniao", 0), ChildTag::ShotPicture);
    shot->setSpeeed(1500.f);
    shot->setBodyRadius(100.f);
    hideHero(this);
    // Without a game scene only this call is skipped; the shot has been set up by then.
    if (MyGame* game = MyGame::getInstance()) game->YingChangJiaYa_YES();
}

void GameObjManager::KuangShenTieQiu(Shot* shot) { ironBall(this, shot, 0); }

// Differs from the ball in its picture sequence alone; it draws its own random heading and hides
// the hero again.
void GameObjManager::KuangShenTieQiuFuQiu(Shot* shot) { ironBall(this, shot, 1); }

void GameObjManager::DaGouBang(Shot* shot)
{
    shot->setType(ShotMove_Straight);
    shot->setJiNeng_ID(SkillId::DaGouBang);
    HxSpriteX* staff = ShotPictures::spx("affect_dagoubangfa", 2);
    ShotPictures::spin(staff, 0.4f);
    ShotPictures::add(shot, staff);
    shot->setSpeeed(700.f);
    shot->setBodyRadius(150.f);
    shot->setLifeTime(5.f);
    // The staff leaves along the hero's heading of this moment; nothing here turns it if the hero
    // turns later.
    shot->setMoveAngle(heroAngle(this));
}

void GameObjManager::XiaoHunXie(Shot* shot) { slipper(shot, 0, 120.f); }

// The contact test compares squared distance with the sum of the squared radii, so against a
// monster of radius 50 this shoe reaches about 177 (28900 + 2500), the plain one 130 (14400 +
// 2500).
void GameObjManager::XiaoHunXieHuoXie(Shot* shot) { slipper(shot, 2, 170.f); }

void GameObjManager::XiaoHunXieBingXie(Shot* shot) { slipper(shot, 1, 170.f); }

void GameObjManager::LiuMaiShenJian(Shot* shot)
{
    // No heading is set in this builder, whereas the hand arrow takes the hero's.
    shot->setJiNeng_ID(SkillId::LiuMaiShenJian);
    HxSpriteX* sword = ShotPictures::spx("affect_liumaishenjian", 0);
    ShotPictures::scaleTo(sword, kScaleInSeconds, 1.f);
    StraightFlyer::dress(shot, sword, 400.f, 100.f, 5.f);
}

void GameObjManager::CiBaoShouLiJian(Shot* shot)
{
    shot->setJiNeng_ID(SkillId::CiBaoShouLiJian);
    HxSpriteX* arrow = ShotPictures::spx("affect_cibaoshoulijian", 2);
    ShotPictures::scaleTo(arrow, kScaleInSeconds, 1.f);
    StraightFlyer::dress(shot, arrow, 300.f, 50.f, 8.f);
    // Set after dress, so the hero's heading stands whatever dress did before.
    shot->setMoveAngle(heroAngle(this));
}

void GameObjManager::CiBaoShouLiJianBaoZha(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    HxSpriteX* blast = ShotPictures::spx("affect_cibaoshoulijian", 3);
    ShotPictures::scaleTo(blast, kScaleInSeconds, 1.f);
    // Read while the blast is built. Levels 1 and 2 give a radius of 150 and 200; at any other
    // level both tests fail and the radius is left untouched.
    const int level = SkillLevel::read(SkillLevel::CiBaoShouLiJian);
    if (level == 1) shot->setBodyRadius(150.f);
    if (level == 2) {
        if (blast) blast->setScale(1.2f);
        shot->setBodyRadius(200.f);
    }
    ShotPictures::add(shot, blast);
    shot->setSpeeed(300.f);
    shot->setLifeTime(4.f);
}
