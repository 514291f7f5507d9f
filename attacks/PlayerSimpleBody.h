// The hero's ordinary body: the old woman with her bubble gun. Its gun
// animation marks the muzzle (reference point 0); the body records where
// it was last, in world space, for the default gun to fire from.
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
    virtual void setFirePoint(const engine::Vec2& point)
    {
        FirePoint = point;
        m_HasFirePoint = true;
    }
    // False until a muzzle frame has shown (never, when the package lacks
    // the gun animation): the fire point is then no place on the field.
    bool hasFirePoint() const { return m_HasFirePoint; }

    // Listener of the gun animation's muzzle frames.
    void firePoint(engine::Node* sprite, void* point);

    // The gun animation (null when the package lacks it); the hero picks
    // its appearance or walking sequence.
    HxSpriteX* getPicture() const { return m_Picture.get(); }
    // The gun animation's sequence, -1 without one.
    int getSequence() const;

protected:
    PlayerSimpleBody() = default;

private:
    engine::Vec2 FirePoint{0, 0};
    bool m_HasFirePoint = false;
    engine::RefPtr<HxSpriteX> m_Picture;
};
