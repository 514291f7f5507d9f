#include "attacks/PlayerSimpleBody.h"

#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"

PlayerSimpleBody::PlayerSimpleBody() = default;

PlayerSimpleBody::~PlayerSimpleBody() = default;

PlayerSimpleBody* PlayerSimpleBody::create()
{
    auto* body = new PlayerSimpleBody();
    body->init();
    body->autorelease();
    body->m_Picture = ResourcesManager::getInstance()->getSpriteX("affect_BBgun");
    if (HxSpriteX* picture = body->m_Picture.get()) {
        picture->setScale(0.8f);
        picture->m_SequenceIndex = 1;
        picture->m_FrameIndex = 0;
        picture->setFrameFrequency(20.f);
        body->addChild(picture, 3);
    }
    // the muzzle listener comes with the firing bodies
    return body;
}

void PlayerSimpleBody::onEnter() { engine::Node::onEnter(); }

void PlayerSimpleBody::doUpdate(float) {}
