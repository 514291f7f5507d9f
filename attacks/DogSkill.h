// The orbiting staff: circles the hero for the whole round once its start
// delay is over, hitting every hittable monster it touches. The game
// scene puts one or two on the play field (tags 3001, 3002).
#pragma once

#include "engine/base/RefPtr.h"
#include "world/GameObj.h"

class HxSpriteX;

class DogSkill : public GameObj {
public:
    static DogSkill* create();
    ~DogSkill() override;

    void onEnter() override;
    void doUpdate(float dt) override;

    virtual float getR() { return R; }
    virtual void setR(float r) { R = r; }
    virtual float getAngel() { return angel; }
    virtual void setAngel(float a) { angel = a; }
    virtual int getHurt() { return Hurt; }
    virtual void setHurt(int hurt) { Hurt = hurt; }

protected:
    DogSkill();

private:
    // Hurts or kills every hittable monster the staff touches and credits
    // the missions on their kind.
    void hitMonsters();

    float R = 70.f;
    float angel;
    int Hurt = 1;
    float m_StartDelay = 4.f;
    engine::RefPtr<HxSpriteX> m_Picture;
};
