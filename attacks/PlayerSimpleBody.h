// The hero's ordinary body: the old woman with her bubble gun. Its picture
// marks the muzzle, whose last world position the default gun fires from.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

class HxSpriteX;

class PlayerSimpleBody : public engine::Node {
public:
    static PlayerSimpleBody* create();
    ~PlayerSimpleBody() override;

    void onEnter() override;
    void doUpdate(float dt) override;

    virtual engine::Vec2 getFirePoint() { return FirePoint; }
    virtual void setFirePoint(const engine::Vec2& point) { FirePoint = point; }

    // The gun picture ("affect_BBgun"); null when the animation is missing.
    HxSpriteX* getPicture() const { return m_Picture.get(); }

protected:
    PlayerSimpleBody();

private:
    engine::Vec2 FirePoint;
    engine::RefPtr<HxSpriteX> m_Picture;
};
