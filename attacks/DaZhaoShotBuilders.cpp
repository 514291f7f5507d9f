// Shot builders of two special moves: the DuGuJiuJian sword host and the
// RuLaiShenZhang palm. Each covers the arena (radius 1000); the swords and
// palm prints are laid by the special moves' call-backs.

#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/RandomDraw.h"
#include "world/ShotMove.h"

namespace {

const float kArenaRadius = 1000.f;

}  // namespace

void GameObjManager::DuGuJiuJian(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    shot->setJiNeng_ID(SkillId::DuGuJiuJian);
    shot->setBodyRadius(kArenaRadius);
    shot->setLifeTime(6.f);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    shot->setPosition(win.width / 2.f, win.height / 2.f);
    m_SwordHost = shot;
    m_SwordIndex = 0;
    duGuJiuJian_Open();
}

void GameObjManager::RuLaiShenZhang(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    shot->setJiNeng_ID(SkillId::RuLaiShenZhang);
    // The shot stays at the field's origin: the palm is placed in field
    // coordinates.
    const float x = 200.f + static_cast<float>(RandomDraw::modulo(654));
    const float y = 200.f + static_cast<float>(RandomDraw::modulo(180));
    HxSpriteX* palm = ShotPictures::spx("affect_rulaishenzhang", 0);
    engine::Sprite* cloud = ShotPictures::picture("affect/affect_rulaishenzhang_boomcloud.png");
    if (cloud) {
        cloud->setPosition(x, y);
        cloud->setScale(0.f);
    }
    ShotPictures::scaleTo(cloud, 3.f, 7.f);
    ShotPictures::add(shot, cloud);
    if (palm) {
        palm->setPosition(x, y);
        palm->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 1.f),
            engine::CallFunc::create(this, &GameObjManager::ruLaiShenZhang, static_cast<void*>(shot)),
            engine::DelayTime::create(0.2f),
            engine::CallFunc::create(this, &GameObjManager::ruLaiShenZhang_2, static_cast<void*>(shot))));
    }
    ShotPictures::add(shot, palm, ChildTag::ShotPicture);
    shot->setBodyRadius(kArenaRadius);
    shot->setLifeTime(3.f);
}
