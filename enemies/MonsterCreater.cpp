#include "enemies/MonsterCreater.h"

MonsterCreater* MonsterCreater::create()
{
    auto* creater = new MonsterCreater();
    creater->autorelease();
    return creater;
}

void MonsterCreater::update(float)
{
    // waves and formations come with the monsters
}

void MonsterCreater::lineCreaterLogic(float) {}     // comes with the waves
void MonsterCreater::crossCreaterLogic(float) {}    // comes with the waves
void MonsterCreater::roundCreaterLogic(float) {}    // comes with the waves
void MonsterCreater::triangleCreaterLogic(float) {} // comes with the waves
void MonsterCreater::matrixCreaterLogic(float) {}   // comes with the waves
void MonsterCreater::randomCreaterLogic(float) {}   // comes with the waves
void MonsterCreater::randomCreaterLogic_difficult(float) {}  // comes with the waves
void MonsterCreater::randomPoint(engine::Vec2&) {}  // comes with the waves
