// The body of the hero's cannon mode (HeDanJiQiang); its gun fires shells on the muzzle frames.
#pragma once

#include "world/GameObj.h"

class PlayerCannonBody : public GameObj {
public:
    static PlayerCannonBody* create();

    void onEnter() override;

protected:
    PlayerCannonBody() = default;
};
