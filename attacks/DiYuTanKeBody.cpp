/*
 * Builds a tank body whose picture follows the skill level and fires a shell whenever that picture
 * reports its muzzle point. The level picks a row of kTankLooks once, in create, and with it the
 * listener. Both listeners end in fireShell and differ only in the shot type they pass.
 */
#include "attacks/DiYuTanKeBody.h"

#include "attacks/MuzzleShot.h"
#include "attacks/ShotPictures.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxSpriteX.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"

namespace {
const int kMuzzlePoint = 0;

// Per level. Columns: level, sequence, frames per second, listener.
struct TankLook {
    int level;
    int sequence;
    float framesPerSecond;
    SEL_SpriteXListener listener;
};
const TankLook kTankLooks[] = {
    {1, 1, 20.f, spritex_listener(DiYuTanKeBody::firePoint_1)},
    {2, 3, 25.f, spritex_listener(DiYuTanKeBody::firePoint)},
};
}  // namespace

DiYuTanKeBody::~DiYuTanKeBody() = default;

DiYuTanKeBody* DiYuTanKeBody::create()
{
    auto* body = new DiYuTanKeBody();
    body->init();
    body->autorelease();
    const int level = SkillLevel::read(SkillLevel::DiYuTanKe);
    // A level without a row leaves the body with no picture and no listener, so it fires nothing
    // and getSequence returns -1.
    for (const TankLook& look : kTankLooks) {
        if (look.level != level) continue;
        body->m_Picture = ShotPictures::spx("affect_diyutanke", look.sequence);
        HxSpriteX* picture = body->m_Picture.get();
        if (!picture) break;
        picture->setFrameFrequency(look.framesPerSecond);
        body->addChild(picture);
        picture->registerPointListener(body, look.listener, kMuzzlePoint);
    }
    return body;
}

void DiYuTanKeBody::onEnter() { GameObj::onEnter(); }

void DiYuTanKeBody::firePoint_1(engine::Node*, void* point) { fireShell(ShotType::DiYuTanKe, point); }

void DiYuTanKeBody::firePoint(engine::Node*, void* point) { fireShell(ShotType::DiYuTanKeErJi, point); }

void DiYuTanKeBody::fireShell(int type, void* point)
{
    // Muzzle and aim are worked out anew for each shell, so a shell follows the body's state at
    // that frame.
    MuzzleShot::fire(type, MuzzleShot::muzzle(this, point), MuzzleShot::aim(this), true);
    AudioManager::getInstance()->playEffectMusic("musice/sishentanke.mp3");
}

int DiYuTanKeBody::getSequence() const { return m_Picture ? m_Picture->m_SequenceIndex : -1; }
