// The body of the hero's gatling mode (GeLinJiQiang); winds up, then sprays bullets on the muzzle frames.
#pragma once

#include "world/GameObj.h"

class GeLingJiQiangBody : public GameObj {
public:
    static GeLingJiQiangBody* create();

    void onEnter() override;

protected:
    GeLingJiQiangBody() = default;
};
