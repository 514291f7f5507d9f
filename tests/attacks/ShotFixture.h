// A bare play field for shot tests: a running scene with one layer bound
// to the world manager, the sample package's effect and monster
// animations, a hero, and helpers to place monsters and step shots. Shots
// are stepped one by one (their doUpdate), actions by the director, so no
// other object's frame moves anything.
#pragma once

#include "scene/RoundFixture.h"

class Actor;
class Monster;
class Shot;
namespace engine {
class Node;
class Scene;
}

namespace testsupport {

class ShotFixture : public RoundFixture {
protected:
    void SetUp() override;

    // A monster of `kind` standing at (x, y) in state `state`.
    Monster* monster(int kind, float x, float y, int state = 21);
    // createShot(type) placed at (x, y).
    Shot* shot(int type, float x, float y);
    // One frame: the actions step, then the shot's own frame.
    void tick(Shot* s, int frames = 1);
    // The missions in the three slots, each counted by kills (type 1) with
    // target `target` and target kind `kind`; progress 0.
    void missions(int m1, int m2, int m3, int target = 10, int kind = 1);

    engine::Scene* scene = nullptr;
    engine::Node* layer = nullptr;
    Actor* actor = nullptr;
};

}  // namespace testsupport
