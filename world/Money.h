// A coin on the play field: lives 4 s, fading by one opacity step a frame
// over the last two, and is removed 0.1 s after the hero picks it up.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/CoinKind.h"
#include "world/GameObj.h"

class HxSpriteX;

class Money : public GameObj {
public:
    static constexpr float kBodyRadius = 25.f;
    static constexpr float kLifeSeconds = 4.f;
    // The coin fades once its life is below this.
    static constexpr float kFadeSeconds = 2.f;
    static constexpr float kCollectSeconds = 0.1f;
    static constexpr float kPictureFrameRate = 10.f;

    // kind 1-3 (CoinKind) decides the scale; another kind keeps 1.0.
    static Money* create(int kind);
    ~Money() override;

    void onEnter() override;
    void doUpdate(float dt) override;

    // The short flight of a dropped coin: 50 points over 0.2 s in the
    // direction of a random integer 1-360 taken as radians.
    void scatter();

    HxSpriteX* getPicture() const { return m_Picture.get(); }
    // The scale a coin kind is drawn at.
    static float scaleOfKind(int kind);

    int m_Kind = CoinKind::Plain;
    bool m_Collected = false;  // set by the hero on pickup
    float m_LifeLeft = kLifeSeconds;
    float m_CollectDelay = kCollectSeconds;

protected:
    Money();

private:
    engine::RefPtr<HxSpriteX> m_Picture;
};
