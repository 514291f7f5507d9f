// The round fixture with the hero's helpers: tilt, skill levels, monsters,
// coins and props placed by hand, the shots on the field, and recorders
// for every script hook the hero calls.
#pragma once

#include <string>
#include <vector>

#include "scene/RoundFixture.h"

class Monster;
class Money;
class Prop;
class Shot;

namespace testsupport {

class HeroFixture : public RoundFixture {
protected:
    void SetUp() override;

    // A started round with the hero in Normal at the window centre, the
    // default gun silent (level 0) and no tilt.
    Actor* normalHero();
    void tilt(double x, double y);
    void level(int n, int value);
    // Mission `id` of counting type in slot 1..3.
    void mission(int slot, int id);
    // The missions' progress calls so far ("renwu_1_jin_du").
    int credits(int slot);

    // Placed relative to the hero; monsters start in Run, standing still.
    Monster* monsterAt(int kind, float dx, float dy);
    Money* coinAt(float dx, float dy);
    Prop* propAt(int propId, float dx, float dy);

    // Shots on the field, in the order they were added.
    std::vector<Shot*> shots() const;
    std::vector<Shot*> shotsOfType(int type) const;
    // Effects played whose path contains `part`.
    int soundsPlayed(const std::string& part) const;
    // The script hooks called, in order.
    std::vector<std::string> calls();
};

}  // namespace testsupport
