// The hero's body in mode GeLinJiQiang: the gatling gun. It winds up, then
// swaps to its firing animation, which sprays three bullets on every frame
// that marks the muzzle. At level 2 the spray sweeps to the other side of
// the aim on frame 20; at a level other than 1 or 2 the body shows nothing
// and never fires.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "world/GameObj.h"

class HxSpriteX;

class GeLingJiQiangBody : public GameObj {
public:
    static GeLingJiQiangBody* create();
    ~GeLingJiQiangBody() override;

    void onEnter() override;

    // Swaps the wind-up picture for the firing one (by the level read now).
    void stateFire();
    // Muzzle listeners of level 1 and level 2.
    void firePoint(engine::Node* sprite, void* point);
    void firePoint_2(engine::Node* sprite, void* point);

    HxSpriteX* getPicture() const { return m_Picture.get(); }
    // The current animation's sequence, -1 without one.
    int getSequence() const;
    int getVariant() const { return m_Variant; }

protected:
    GeLingJiQiangBody() = default;

private:
    // Three bullets from muzzle p: fanned to the right of the aim, or with
    // `swept` to its left (the level-2 sweep frame).
    void spray(const engine::Vec2& p, bool swept);
    HxSpriteX* newPicture(int sequence);

    engine::RefPtr<HxSpriteX> m_Picture;
    int m_Variant = 0;
};
