// The hero's body in mode HeDanJiQiang: a cannon base and the gun, whose
// animation fires a shell on every frame that marks the muzzle. The gun's
// sequence follows the cannon's skill level; at another level the body
// shows only its base and never fires.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/GameObj.h"

class HxSpriteX;

class PlayerCannonBody : public GameObj {
public:
    static PlayerCannonBody* create();
    ~PlayerCannonBody() override;

    void onEnter() override;

    // Listener of the gun's muzzle frames: one shell.
    void firePoint(engine::Node* sprite, void* point);

    HxSpriteX* getBase() const { return m_Base.get(); }
    HxSpriteX* getGun() const { return m_Gun.get(); }
    // The gun's sequence, -1 without a gun.
    int getSequence() const;

protected:
    PlayerCannonBody() = default;

private:
    engine::RefPtr<HxSpriteX> m_Base;
    engine::RefPtr<HxSpriteX> m_Gun;
};
