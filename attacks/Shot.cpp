#include "attacks/Shot.h"

#include <cstdlib>

#include "player/Actor.h"
#include "world/GameObjManager.h"

Shot::Shot() : m_Hero(GameObjManager::getInstance()->getActor()), angel(static_cast<float>(lrand48() % 360)) {}

Shot* Shot::create()
{
    auto* shot = new Shot();
    shot->init();
    shot->autorelease();
    return shot;
}

void Shot::doUpdate(float dt)
{
    LifeTime -= dt;
    // the move kinds' steps come with the shots
    setRotation(getMoveAngle());
    if (LifeTime <= 0.f) setIsDead(true);
    CheckMonsters();
}

void Shot::Shot_Type_Colion(float) {}        // comes with the shots
void Shot::Shot_Type_Delay_Colion(float) {}  // comes with the shots
void Shot::Shot_Type_Rings(float) {}         // comes with the shots
void Shot::moveFollowPlayerAI(float) {}      // comes with the shots
void Shot::moveToPlayerAI(float) {}          // comes with the shots
void Shot::moveToMonster(float) {}           // comes with the shots
void Shot::CheckMonsters() {}                // comes with the shots
void Shot::WanChenRenWu(Monster*) {}         // comes with the shots
void Shot::CallBack_HANBINGZHANG() {}        // comes with the shots
void Shot::CallBack_QianNiao_1() {}          // comes with the shots
void Shot::CallBack_QianNiao_2() {}          // comes with the shots
void Shot::CallBack_JiuYangShenGong() {}     // comes with the shots
