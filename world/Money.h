// A coin on the play field: appears, fades after its life and is removed
// shortly after the hero picks it up.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/CoinKind.h"
#include "world/GameObj.h"

class HxSpriteX;

class Money : public GameObj {
public:
    static constexpr float kBodyRadius = 25.f;

    // kind 1-3 (CoinKind) decides the scale; another kind keeps 1.0.
    static Money* create(int kind);
    ~Money() override;

    void onEnter() override;
    void doUpdate(float dt) override;

    int m_Kind = CoinKind::Plain;
    bool m_Collected = false;  // set by the hero on pickup
    float m_LifeLeft = 4.f;
    float m_CollectDelay = 0.1f;

protected:
    Money();

private:
    engine::RefPtr<HxSpriteX> m_Picture;
};
