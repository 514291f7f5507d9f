#include "world/Prop.h"

Prop* Prop::create(int propId)
{
    auto* prop = new Prop(propId);
    prop->init();
    prop->autorelease();
    return prop;
}

void Prop::onEnter()
{
    GameObj::onEnter();
    // the icon and the first direction come with the pickups
}

void Prop::doUpdate(float)
{
    // drifting and bouncing come with the pickups
}

void Prop::randomMove()
{
    // comes with the pickups
}
