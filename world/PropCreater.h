// The prop spawner: keeps the props on the field topped up to the world
// manager's cap (DaoJuShu). Owned and stepped by the world manager.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class PropCreater : public engine::Ref {
public:
    static PropCreater* create();

    virtual void update(float dt);
    void randomPoint(engine::Vec2& point);

    bool m_PracticeMode = false;  // set by the practice round

protected:
    PropCreater() = default;
};
