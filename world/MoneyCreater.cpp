#include "world/MoneyCreater.h"

MoneyCreater* MoneyCreater::create()
{
    auto* creater = new MoneyCreater();
    creater->autorelease();
    return creater;
}

void MoneyCreater::update(float)
{
    // spawning comes with the pickups
}

void MoneyCreater::randomPoint(engine::Vec2&)
{
    // comes with the pickups
}

void MoneyCreater::testmoney()
{
    // comes with the pickups
}
