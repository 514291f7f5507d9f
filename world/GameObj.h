// A game object that moves and collides: speed along a move angle
// (degrees counter-clockwise from +x), a body radius, hit points, a mirror
// flag and one owned animation sprite; plus the arena clamp and the two
// contact tests every object shares.
#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "toolkit/HxValue.h"
#include "world/SuperObj.h"

class HxSpriteX;

// Which side boundaryLimit clamped last (left, bottom, right, top order).
enum BoundarySide : uint8_t {
    Boundary_None = 0,
    Boundary_Top = 1,
    Boundary_Bottom = 2,
    Boundary_Left = 3,
    Boundary_Right = 4,
};

class GameObj : public SuperObj {
public:
    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;
    // Coins are picked up closer than this, whatever the radii.
    static constexpr float kMoneyReach = 80.f;

    virtual float getSpeeed() { return m_Speed; }
    virtual void setSpeeed(float speed) { m_Speed = speed; }
    virtual float getMoveAngle() { return m_MoveAngle; }
    virtual void setMoveAngle(float degrees) { m_MoveAngle = degrees; }
    virtual float getBodyRadius() { return m_BodyRadius; }
    virtual void setBodyRadius(float radius)
    {
        m_BodyRadius = radius;
        contactChanged();
    }
    // Hit points not empty.
    virtual bool isAlife();
    // The reaction to losing the last hit point: marks the node dead.
    virtual void doWileDead();

    // Moves speed * dt along the move angle (y first, then x).
    void moveByAngle(float dt);
    // Keeps the object inside the world box, 40 from the sides and 60 from
    // bottom and top; returns the last side clamped.
    uint8_t boundaryLimit();
    // Contact when the squared distance is at most the sum of the squared
    // radii.
    bool isCollisionObj(GameObj* other);
    // World origins closer than kMoneyReach.
    bool isCollisionMoney(GameObj* other);
    void beHurt(int damage);
    HxValue* getHitPoints() const { return m_HitPoints.get(); }

    // Replaces the current sprite (the old one removed with clean-up); a
    // null sprite just removes it.
    void setSpx(HxSpriteX* sprite, int z);
    void setSpx(HxSpriteX* sprite) { setSpx(sprite, 0); }
    HxSpriteX* getSpx() const { return m_Spx; }
    void setIsMirror(bool mirror);
    bool getIsMirror() const { return m_IsMirror; }

    // The local origin in world space.
    float getWorldX() const;
    float getWorldY() const;
    // Adds (subtracts) every ancestor's rotation, kept within [-180, 180].
    float RotionNodeToWorld(float angle) const;
    float RotionWorldToNode(float angle) const;

protected:
    GameObj();

private:
    float m_Speed = 0.f;
    float m_MoveAngle = 0.f;
    float m_BodyRadius = 0.f;
    HxSpriteX* m_Spx = nullptr;  // owned as a child
    bool m_IsMirror = false;
    engine::RefPtr<HxValue> m_HitPoints;
};
