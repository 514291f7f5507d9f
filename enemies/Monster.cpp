#include "enemies/Monster.h"

#include "toolkit/HxSpriteX.h"

Monster::Monster(HxSpriteX* picture) : m_Picture(picture) {}

Monster::~Monster() = default;

Monster* Monster::create(HxSpriteX* picture)
{
    auto* monster = new Monster(picture);
    monster->init();
    monster->autorelease();
    return monster;
}

void Monster::onEnter()
{
    GameObj::onEnter();
    setSpx(m_Picture.get());
    setState(ObjectState::Spawn);
}

void Monster::doUpdate(float)
{
    // the state machine comes with the monsters
}

void Monster::doSetState(int)
{
    // the states' entry actions come with the monsters
}
