// Shot builders of ChangEYueTu: the moon ring, the running rabbit it
// leaves at its end, and the rabbit guard the hero gets for catching one.
#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "toolkit/HxSpriteX.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/ShotMove.h"

void GameObjManager::ChangEYueTu(Shot* shot)
{
    shot->setType(ShotMove_Ring);
    shot->setJiNeng_ID(SkillId::ChangEYueTu);
    HxSpriteX* moon = ShotPictures::spx("affect_changeyuetu", 2);
    ShotPictures::scaleTo(moon, 0.3f, 1.f);
    ShotPictures::spin(moon, 1.f);
    HxSpriteX* rabbit = ShotPictures::spx("affect_changeyuetu", 0);
    // The rabbit hangs on the moon, so it turns with it and its scale multiplies the moon's: it
    // starts at 0.1 and takes 0.8 seconds to full size, the moon 0.3.
    if (rabbit) rabbit->setScale(0.1f);
    ShotPictures::scaleTo(rabbit, 0.8f, 1.f);
    ShotPictures::add(moon, rabbit);
    ShotPictures::add(shot, moon);
    shot->setBodyRadius(150.f);
    // Near the end of this life Shot_Type_Rings creates the running rabbit where the ring stands.
    shot->setLifeTime(3.f);
}

void GameObjManager::ChangEYueTuBenPaoTuZi(Shot* shot)
{
    shot->setType(ShotMove_ToHero);
    shot->setJiNeng_ID(SkillId::ChangEYueTuBenPaoTuZi);
    // moveToPlayerAI looks the picture up by this tag to turn it against the shot's own rotation.
    ShotPictures::add(shot, ShotPictures::spx("affect_changeyuetu", 1), ChildTag::ShotPicture);
    shot->setSpeeed(100.f);
    shot->setBodyRadius(50.f);
    shot->setLifeTime(30.f);
    m_Rabbits->addObject(shot);
}

void GameObjManager::ChangEYueTuHuTi(Shot* shot)
{
    // This kind copies the hero's position every frame, also while it shrinks away at its end.
    shot->setType(ShotMove_FollowHero);
    shot->setJiNeng_ID(SkillId::ChangEYueTuHuTi);
    HxSpriteX* guard = ShotPictures::spx("affect_changeyuetu", 2);
    ShotPictures::scaleTo(guard, 0.3f, 1.f);
    ShotPictures::spin(guard, 0.8f);
    ShotPictures::add(shot, guard);
    shot->setBodyRadius(100.f);
    shot->setLifeTime(3.f);
}
