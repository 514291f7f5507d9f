/*
 * Decides whether a monster may be hit and turns its remaining hit count into its next state; the
 * count itself is only read here, never lowered.
 */
#include "attacks/HitRule.h"

#include "enemies/Monster.h"
#include "world/ObjectState.h"

namespace HitRule {

bool canBeHit(Monster* monster) { return monster->isAlife() && ObjectState::isHittable(monster->getState()); }

bool kills(const Monster* monster) { return monster->m_Hits == 1; }

void hit(Monster* monster)
{
    if (monster->m_Hits == 1)
        monster->setState(ObjectState::State_Dead);
    else if (monster->m_Hits == 2 || monster->m_Hits == 3)
        monster->setState(ObjectState::Wounded);
}

}  // namespace HitRule
