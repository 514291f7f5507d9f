/*
 * Holds the constant table of how each monster kind looks, moves and dies, and looks rows up in
 * it. A row is found by its kind's offset from the first kind, so the row order is checked at
 * compile time. Sized kinds get their measurements from a separate weighted draw.
 */
#include "enemies/MonsterKinds.h"

#include "world/MonsterKind.h"
#include "world/RandomDraw.h"

namespace MonsterKinds {

namespace {

using K = MonsterKind::Value;
constexpr DeathAction None = DeathAction::None;
constexpr DeathAction Shrink = DeathAction::Shrink;
constexpr DeathAction FadeOut = DeathAction::FadeOut;

// Columns: kind; SPX name and sequence, scale, breathing a / b, sized;
// hits, radius, speed, live time, boss; death sequence and action, drop,
// credit before the drop.
constexpr Row kKinds[] = {
    {K::ShiSheng, "shisheng", 0, 0.35f, 0.f, 0.f, true, 1, 0.f, 22.f, 0.f, false, 1, None, Drop::OneCoin, false},
    {K::NanGuaGuai, "memberG", 3, 0.8f, 0.95f, 1.0f, false, 1, 20.f, 30.f, 0.f, false, 2, Shrink, Drop::Nothing, false},
    {K::ZuoGui, "memberG", 4, 0.8f, 0.f, 0.f, false, 1, 30.f, 170.f, 10.f, false, -1, None, Drop::GhostCoins, false},
    {K::TwoHitA, "memberG", 6, 0.8f, 0.f, 0.f, false, 2, 30.f, 25.f, 0.f, false, 3, FadeOut, Drop::BigDrop, false},
    {K::TwoHitB, "memberG", 5, 0.8f, 0.f, 0.f, false, 2, 30.f, 25.f, 0.f, false, 3, None, Drop::BigDrop, true},
    {K::ShiTouRen, "memberG", 7, 0.8f, 0.f, 0.f, false, 3, 70.f, 25.f, 0.f, true, 4, FadeOut, Drop::BigDrop, false},
};

constexpr bool inKindOrder()
{
    int expected = MonsterKind::ShiSheng;
    for (const Row& row : kKinds)
        if (row.kind != expected++) return false;
    // Catches rows missing at the end, which the loop alone would let pass.
    return expected == MonsterKind::ShiTouRen + 1;
}
static_assert(inKindOrder(), "one row per monster kind, in kind order");

// Bounds must rise, as the first fit wins: draws 0 to 6 give the first class, 7 and 8 the second,
// 9 the third.
constexpr SizeClass kShiShengSizes[] = {
    {7, 0.4f, 0.45f, 0.5f, 18.f},
    {9, 0.6f, 0.65f, 0.7f, 25.f},
    {10, 0.7f, 0.85f, 0.9f, 30.f},
};

}  // namespace

const Row* of(int kind)
{
    if (!MonsterKind::isValid(kind)) return nullptr;
    // The subtraction puts the first kind at index 0.
    return &kKinds[kind - MonsterKind::ShiSheng];
}

const SizeClass& drawSize()
{
    const int size = RandomDraw::modulo(10);
    for (const SizeClass& row : kShiShengSizes)
        if (size < row.below) return row;
    // Draws of 0 to 9 return above, since the last bound is 10.
    return kShiShengSizes[0];
}

}  // namespace MonsterKinds
