/*
 * Shows a wind-up picture for a moment, then swaps it for a firing picture whose muzzle frames
 * each release three bullets. create chooses the wind-up by skill level and queues stateFire on
 * the body; stateFire registers the listener, and both listeners lead to spray. Any level other
 * than 1 or 2 gives a bare body that never fires.
 */
#include "attacks/GeLingJiQiangBody.h"

#include "attacks/MuzzleShot.h"
#include "attacks/ShotPictures.h"
#include "engine/actions/Actions.h"
#include "toolkit/HxSpriteX.h"
#include "world/ShotType.h"
#include "world/SkillLevel.h"

namespace {
const int kMuzzlePoint = 0;
const int kLevel1WindUp = 2;
const float kLevel1WindUpSeconds = 0.4f;
const int kLevel2WindUp = 6;
const float kLevel2WindUpSeconds = 0.6f;
const int kLevel2Firing = 7;
const float kLevel2FramesPerSecond = 25.f;
// The level-2 frame on which the spray sweeps to the other side.
const int kSweepFrame = 20;
// Bullet 3 beyond these angles makes the outer two bullets swap sides.
const float kSwapAbove = 45.f;
const float kSwapBelow = -135.f;

// One spray. Columns: angle offset from the aim and position offset from
// the muzzle, per bullet; the swapped offsets of bullets 2 and 3.
struct Spray {
    float angle[3];
    engine::Vec2 offset[3];
    engine::Vec2 swapped[2];
};
// Bullets 2 and 3 fly 5 degrees to either side of bullet 1, which starts at the muzzle itself.
// kSweptSpray is this spray with every angle and offset negated, so keep the two in step.
const Spray kDefaultSpray = {{-15, -20, -10}, {{0, 0}, {-10, -10}, {10, 10}}, {{10, 10}, {-10, -10}}};
const Spray kSweptSpray = {{15, 20, 10}, {{0, 0}, {10, 10}, {-10, -10}}, {{-10, -10}, {10, 10}}};
}  // namespace

GeLingJiQiangBody::~GeLingJiQiangBody() = default;

HxSpriteX* GeLingJiQiangBody::newPicture(int sequence) { return ShotPictures::spx("affect_gelinjiqiang", sequence); }

GeLingJiQiangBody* GeLingJiQiangBody::create()
{
    auto* body = new GeLingJiQiangBody();
    body->init();
    body->autorelease();
    const int level = SkillLevel::read(SkillLevel::GeLinJiQiang);
    float windUp = 0.f;
    if (level == 1) {
        body->m_Picture = body->newPicture(kLevel1WindUp);
        body->m_Variant = kLevel1WindUp;
        windUp = kLevel1WindUpSeconds;
    } else if (level == 2) {
        body->m_Picture = body->newPicture(kLevel2WindUp);
        windUp = kLevel2WindUpSeconds;
    } else {
        return body;
    }
    if (body->m_Picture) body->addChild(body->m_Picture.get());
    body->runAction(engine::Sequence::create(
        {engine::DelayTime::create(windUp), engine::CallFunc::create(body, &GeLingJiQiangBody::stateFire)}));
    return body;
}

void GeLingJiQiangBody::onEnter() { GameObj::onEnter(); }

void GeLingJiQiangBody::stateFire()
{
    // The wind-up picture leaves the body before the pointer is replaced; otherwise it would stay
    // on screen under the firing one.
    if (m_Picture) {
        m_Picture->removeFromParentAndCleanup(true);
        m_Picture = nullptr;
    }
    // The level is read again, so the firing picture follows the level at this moment, even if it
    // changed during the wind-up.
    const int level = SkillLevel::read(SkillLevel::GeLinJiQiang);
    if (level == 1) {
        // create leaves m_Variant at 2 for level 1, so this gives 3; sequence 1 needs an m_Variant
        // of 0.
        m_Variant = m_Variant != 0 ? 3 : 1;
        m_Picture = newPicture(m_Variant);
        if (!m_Picture) return;
        addChild(m_Picture.get());
        m_Picture->registerPointListener(this, spritex_listener(GeLingJiQiangBody::firePoint), kMuzzlePoint);
    } else if (level == 2) {
        m_Picture = newPicture(kLevel2Firing);
        if (!m_Picture) return;
        m_Picture->setFrameFrequency(kLevel2FramesPerSecond);
        addChild(m_Picture.get());
        m_Picture->registerPointListener(this, spritex_listener(GeLingJiQiangBody::firePoint_2), kMuzzlePoint);
    }
}

void GeLingJiQiangBody::firePoint(engine::Node*, void* point) { spray(MuzzleShot::muzzle(this, point), false); }

void GeLingJiQiangBody::firePoint_2(engine::Node* sprite, void* point)
{
    auto* picture = dynamic_cast<HxSpriteX*>(sprite);
    // A sender that is not an HxSpriteX counts as not swept and gets the default spray.
    const bool swept = picture && picture->getCurrentFrame() == kSweepFrame;
    spray(MuzzleShot::muzzle(this, point), swept);
}

void GeLingJiQiangBody::spray(const engine::Vec2& p, bool swept)
{
    const Spray& s = swept ? kSweptSpray : kDefaultSpray;
    const float aim = MuzzleShot::aim(this);
    engine::Vec2 at[3] = {p + s.offset[0], p + s.offset[1], p + s.offset[2]};
    // The swap is decided on bullet 3's angle before any bullet is made.
    const float third = aim + s.angle[2];
    // The swap exchanges only the starting points of bullets 2 and 3; their angles stay. With the
    // default spray an aim of 60 puts bullet 3 at 50, above 45, so bullet 2 starts at +10, +10 and
    // bullet 3 at -10, -10. An aim of 55 gives exactly 45 and does not swap.
    if (third > kSwapAbove || third < kSwapBelow) {
        at[1] = p + s.swapped[0];
        at[2] = p + s.swapped[1];
    }
    for (int i = 0; i < 3; ++i) MuzzleShot::fire(ShotType::GeLinJiQiang, at[i], aim + s.angle[i], true);
}

// Returns -1 while there is no picture, as on a body of another level.
int GeLingJiQiangBody::getSequence() const { return m_Picture ? m_Picture->m_SequenceIndex : -1; }
