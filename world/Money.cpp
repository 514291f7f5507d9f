#include "world/Money.h"

#include "toolkit/HxSpriteX.h"

Money::Money() = default;

Money::~Money() = default;

Money* Money::create(int kind)
{
    auto* money = new Money();
    money->init();
    money->autorelease();
    money->m_Kind = kind;
    money->setBodyRadius(kBodyRadius);
    // the picture comes with the pickups
    return money;
}

void Money::onEnter()
{
    GameObj::onEnter();
    // the picture comes with the pickups
}

void Money::doUpdate(float)
{
    // life, fading and collection come with the pickups
}
