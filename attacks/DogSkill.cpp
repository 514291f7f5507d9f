#include "attacks/DogSkill.h"

#include <cstdlib>

#include "toolkit/HxSpriteX.h"

DogSkill::DogSkill() : angel(static_cast<float>(lrand48() % 360)) {}

DogSkill::~DogSkill() = default;

DogSkill* DogSkill::create()
{
    auto* staff = new DogSkill();
    staff->init();
    staff->autorelease();
    // the picture and radius come with the staff
    return staff;
}

void DogSkill::onEnter()
{
    GameObj::onEnter();
    // the start position and picture come with the staff
}

void DogSkill::doUpdate(float)
{
    // the orbit and its hits come with the staff
}
