#include "world/PropCreater.h"

PropCreater* PropCreater::create()
{
    auto* creater = new PropCreater();
    creater->autorelease();
    return creater;
}

void PropCreater::update(float)
{
    // spawning comes with the pickups
}

void PropCreater::randomPoint(engine::Vec2&)
{
    // comes with the pickups
}
