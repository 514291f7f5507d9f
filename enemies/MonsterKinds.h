// One row per monster kind: how the world manager dresses a new monster
// (picture, size class, hits, speed, radius) and how it dies (death
// picture, drops). GameObjManager::createMonster and Monster both read it;
// the kind's counters and mission credit are Monster::finishDeath's.
#pragma once

namespace MonsterKinds {

// The death picture's own action over the death's 0.3 s.
enum class DeathAction { None, Shrink, FadeOut };
// What falls where it dies.
enum class Drop {
    Nothing,
    OneCoin,     // a plain coin
    BigDrop,     // small, small, plain, large coins
    GhostCoins,  // twelve coins round it; lived out its time: a two-hit walker instead
};

struct Row {
    int kind;
    const char* spx;  // its animation and sequence
    int sequence;
    float scale;
    float breatheA;  // breathing between these scales (0: none)
    float breatheB;
    bool sized;  // scale, breathing and radius from a size class drawn at creation
    int hits;
    float radius;
    float speed;        // points per second
    float liveTime;     // seconds it lives, when above 0
    bool boss;          // counts in the round's boss number while it lives
    int deathSequence;  // "member_death" sequence; -1: the walk picture is only removed
    DeathAction deathAction;
    Drop drop;
    bool creditBeforeDrop;  // its mission credit comes before its coins
};

// The row of a kind, or null for an unknown kind.
const Row* of(int kind);

// A size class drawn for a sized kind (ShiSheng).
struct SizeClass {
    int below;  // the class of a draw r mod 10 below this (first row that fits)
    float scale;
    float breatheA;
    float breatheB;
    float radius;
};
// Draws one size class (one lrand48 draw).
const SizeClass& drawSize();

}  // namespace MonsterKinds
