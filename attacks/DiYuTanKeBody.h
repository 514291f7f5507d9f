// The body of the hero's tank mode (DiYuTanKe); fires shells on the muzzle frames.
#pragma once

#include "world/GameObj.h"

class DiYuTanKeBody : public GameObj {
public:
    static DiYuTanKeBody* create();

    void onEnter() override;

protected:
    DiYuTanKeBody() = default;
};
