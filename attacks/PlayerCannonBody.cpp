/*
 * Builds the cannon body from a base picture and, at levels 1 and 2, a gun whose muzzle frames
 * call firePoint, which fires a shell from the reported point.
 */
#include "attacks/PlayerCannonBody.h"

#include "attacks/MuzzleShot.h"
#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "toolkit/HxSpriteX.h"
#include "world/ShotType.h"
#include "world/SkillId.h"
#include "world/SkillLevel.h"

namespace {
const char* const kSpx = "affect_hedanjiqiang";
const int kBaseSequence = 0;
const int kBaseTag = 1;
const int kMuzzlePoint = 0;

// The gun's sequence by level; 0 for a level without a gun.
int gunSequence(int level)
{
    // Sequence 0 of the same animation is the base, so 0 is free to mean that there is no gun.
    switch (level) {
    case 1: return 2;
    case 2: return 4;
    default: return 0;
    }
}

HxSpriteX* picture(int sequence) { return ShotPictures::spx(kSpx, sequence); }
}  // namespace

PlayerCannonBody::~PlayerCannonBody() = default;

PlayerCannonBody* PlayerCannonBody::create()
{
    auto* body = new PlayerCannonBody();
    body->init();
    // The body is handed out autoreleased, so the caller has to add it to a parent or retain it to
    // keep it.
    body->autorelease();
    body->m_Base = picture(kBaseSequence);
    if (body->m_Base) body->addChild(body->m_Base.get(), 0, kBaseTag);
    const int sequence = gunSequence(SkillLevel::read(SkillLevel::HeDanJiQiang));
    if (sequence != 0) body->m_Gun = picture(sequence);
    if (HxSpriteX* gun = body->m_Gun.get()) {
        body->addChild(gun);
        gun->registerPointListener(body, spritex_listener(PlayerCannonBody::firePoint), kMuzzlePoint);
    }
    return body;
}

void PlayerCannonBody::onEnter() { GameObj::onEnter(); }

void PlayerCannonBody::firePoint(engine::Node*, void* point)
{
    Shot* shell = MuzzleShot::fire(ShotType::HeDanJiQiang, MuzzleShot::muzzle(this, point), MuzzleShot::aim(this),
                                   false);
    // The shell is null when none could be created; the muzzle frame then passes without a shot.
    if (shell) shell->setJiNeng_ID(SkillId::HeDanJiQiang);
}

int PlayerCannonBody::getSequence() const { return m_Gun ? m_Gun->m_SequenceIndex : -1; }
