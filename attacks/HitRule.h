// The one hit rule of every attacker: shots, the orbiting staff and the
// hero's contact modes. Only a living monster in Run, Stun or Bite can be
// hit; with one hit left the hit kills it (State_Dead), with two or three
// it wounds it (Wounded), any other count leaves it as it is. Who looks
// for touching monsters, and what a ZuoGui does to the scan, stays with
// each attacker.
#pragma once

class Monster;

namespace HitRule {
// Alive and in a state that can be hit.
bool canBeHit(Monster* monster);
// The hit about to land kills (mission credit for a kill comes before it).
bool kills(const Monster* monster);
// Lands the hit: the monster's new state by its hits left.
void hit(Monster* monster);
}  // namespace HitRule
