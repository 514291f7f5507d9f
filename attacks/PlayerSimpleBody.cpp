/*
 * Shows the gun animation and records its muzzle point in world space whenever the animation
 * reports one. Without the animation the body still works as a node, but no fire point is ever
 * recorded by it.
 */
#include "attacks/PlayerSimpleBody.h"

#include "attacks/ShotPictures.h"
#include "toolkit/HxSpriteX.h"

namespace {
const float kScale = 0.8f;
const int kWalkSequence = 1;
const float kFramesPerSecond = 20.f;
const int kPictureZOrder = 3;
const int kMuzzlePoint = 0;
}  // namespace

PlayerSimpleBody::~PlayerSimpleBody() = default;

PlayerSimpleBody* PlayerSimpleBody::create()
{
    auto* body = new PlayerSimpleBody();
    body->init();
    body->autorelease();
    body->m_Picture = ShotPictures::spx("affect_BBgun", kWalkSequence);
    if (HxSpriteX* picture = body->m_Picture.get()) {
        picture->setScale(kScale);
        picture->setFrameFrequency(kFramesPerSecond);
        body->addChild(picture, kPictureZOrder);
        picture->registerPointListener(body, spritex_listener(PlayerSimpleBody::firePoint), kMuzzlePoint);
    }
    return body;
}

void PlayerSimpleBody::onEnter() { engine::Node::onEnter(); }

// Nothing happens by time here: the fire point changes through the animation's listener.
void PlayerSimpleBody::doUpdate(float) {}

void PlayerSimpleBody::firePoint(engine::Node*, void* point)
{
    // The point is taken as lying in the body's space; a null one leaves the last recorded point
    // in place.
    if (point) setFirePoint(convertToWorldSpace(*static_cast<const engine::Vec2*>(point)));
}

int PlayerSimpleBody::getSequence() const { return m_Picture ? m_Picture->m_SequenceIndex : -1; }
