// Shot builders of the guns: the bubble gun, the cannon, the tank's two
// shells and the gatling. Straight flyers; the requester aims them.

#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "attacks/StraightFlyer.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"
#include "world/RandomDraw.h"
#include "world/ShotMove.h"

namespace {

// m_BulletCycle turns the bubble bullets through sequences 2 to 6.
const int kBubbleCycleLength = 5;
const int kBubbleFirstSequence = 2;

}  // namespace

void GameObjManager::PaoPaoQiang(Shot* shot)
{
    const int cycle = m_BulletCycle >= 0 && m_BulletCycle < kBubbleCycleLength ? m_BulletCycle : 0;
    m_BulletCycle = (cycle + 1) % kBubbleCycleLength;
    StraightFlyer::dress(shot, ShotPictures::spx("affect_BBgun", kBubbleFirstSequence + cycle), 700.f, 40.f, 10.f);
    ShotPictures::scaleTo(shot, 0.6f, 0.5f);
}

void GameObjManager::HeDanJiQiang(Shot* shot)
{
    shot->setType(ShotMove_Straight);
    const int sequence = 5 + RandomDraw::modulo(5);
    ShotPictures::add(shot, ShotPictures::spx("affect_hedanjiqiang", sequence));
    shot->setSpeeed(800.f);
    shot->setBodyRadius(40.f);
    shot->setLifeTime(2.f);
}

void GameObjManager::DiYuTanKeErJi(Shot* shot)
{
    // Shares the bubble gun's index: 0 and 1 step it on, anything else
    // plays the last shell and starts it again.
    int sequence = 6;
    if (m_BulletCycle == 0) {
        sequence = 4;
        m_BulletCycle = 1;
    } else if (m_BulletCycle == 1) {
        sequence = 5;
        m_BulletCycle = 2;
    } else {
        m_BulletCycle = 0;
    }
    StraightFlyer::dress(shot, ShotPictures::spx("affect_diyutanke", sequence), 700.f, 60.f, 10.f);
}

void GameObjManager::GeLinJiQiang(Shot* shot)
{
    HxSpriteX* bullet = ShotPictures::spx("affect_gelinjiqiang", 4);
    if (bullet) bullet->setScale(0.7f);
    StraightFlyer::dress(shot, bullet, 700.f, 50.f, 10.f);
}

void GameObjManager::DiYuTanKe(Shot* shot) { StraightFlyer::dress(shot, ShotPictures::spx("affect_diyutanke", 6), 700.f, 60.f, 10.f); }
