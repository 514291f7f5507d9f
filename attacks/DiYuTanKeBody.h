// The hero's body in mode DiYuTanKe: the tank, whose animation fires a
// shell, with its own sound, on every frame that marks the muzzle. Level 1
// and 2 of the tank skill differ in sequence, speed and shell; at another
// level the body shows nothing and never fires.
#pragma once

#include "engine/base/RefPtr.h"
#include "world/GameObj.h"

class HxSpriteX;

class DiYuTanKeBody : public GameObj {
public:
    static DiYuTanKeBody* create();
    ~DiYuTanKeBody() override;

    void onEnter() override;

    // Muzzle listeners: level 1 fires shot 39, level 2 shot 30.
    void firePoint_1(engine::Node* sprite, void* point);
    void firePoint(engine::Node* sprite, void* point);

    HxSpriteX* getPicture() const { return m_Picture.get(); }
    // The tank animation's sequence, -1 without one.
    int getSequence() const;

protected:
    DiYuTanKeBody() = default;

private:
    void fireShell(int type, void* point);

    engine::RefPtr<HxSpriteX> m_Picture;
};
