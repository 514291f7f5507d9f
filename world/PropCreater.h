// The prop spawner: keeps the props on the field topped up to the world
// manager's cap (DaoJuShu), each prop one of the player's owned skills.
// Owned and stepped by the world manager.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

class PropCreater : public engine::Ref {
public:
    static PropCreater* create();

    virtual void update(float dt);
    // A point in the world box outside the square around the hero.
    void randomPoint(engine::Vec2& point);

    bool m_PracticeMode = false;  // set by the practice round

protected:
    PropCreater() = default;

private:
    // The empty owned-skill list is reported once, not every frame.
    bool m_NoSkillsLogged = false;
};
