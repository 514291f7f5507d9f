#include "player/Actor.h"

#include "engine/actions/Actions.h"
#include "scene/GameLayer.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "world/ZOrder.h"

namespace {

// The three ghost copies of one addGhost call, faintest first.
const uint8_t kGhostOpacities[] = {20, 70, 150};

}  // namespace

Actor::Actor() : m_Ghosts(engine::ObjectArray::create()) {}

Actor::~Actor() = default;

Actor* Actor::create()
{
    auto* actor = new Actor();
    actor->init();
    actor->autorelease();
    return actor;
}

void Actor::onEnter()
{
    GameObj::onEnter();
    // bodies and the appearance mode come with the hero
}

void Actor::doUpdate(float dt) { checkMode(dt); }

void Actor::setMode(int mode)
{
    if (mode == m_Mode) return;
    m_Mode = mode;
    // each mode's set-up comes with the hero
}

void Actor::removeMode()
{
    // leaving a mode comes with the hero
}

void Actor::addGhost()
{
    engine::Node* field = getParent();
    if (!field) return;
    auto* layer = dynamic_cast<GameLayer*>(field);
    const float fade = layer ? layer->getWinkTime() : GameLayer::kDefaultWinkTime;
    for (uint8_t opacity : kGhostOpacities) {
        HxSpriteX* ghost = ResourcesManager::getInstance()->getSpriteX("affect_BBgun");
        if (!ghost) return;
        ghost->m_SequenceIndex = 1;
        ghost->m_FrameIndex = 0;
        ghost->setFrameFrequency(15.f);
        ghost->setPosition(getPosition());
        ghost->setRotation(-getMoveAngle());
        field->addChild(ghost, ZOrder::Ghost);
        m_Ghosts->addObject(ghost);
        ghost->setOpacity(opacity);
        ghost->runAction(engine::FadeOut::create(fade));
    }
}

void Actor::checkMode(float)
{
    // steering and the modes' frames come with the hero
}
