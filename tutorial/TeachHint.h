// The picture hints of the guided round: sprites that slide in, wait and
// fly off the top of the window, often calling the next tutorial step at
// the end of their action. A missing picture must not stop the tutorial,
// so its place is taken by an invisible node that runs the same actions.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class FiniteTimeAction;
}

namespace TeachHint {

// Where the set pieces' and steps' hints stand: this far below the
// window's top edge, most of them also this far right of its centre.
constexpr float kBelowTop = 50.f;
constexpr float kRightOfCentre = 50.f;

// Adds the hint `picture` to `parent` at `at` with z-order `z` (and `tag`
// unless it is Node::kInvalidTag) and returns it. Without the picture (one
// line is logged) an empty node stands in. Null only without
// a parent.
engine::Node* add(engine::Node* parent, const char* picture, const engine::Vec2& at, int z,
                  int tag = engine::Node::kInvalidTag);

// Where hints fly off to: above the window's top edge.
engine::Vec2 offScreen();
// A move-to off the window over `seconds`.
engine::FiniteTimeAction* flyOff(float seconds);

// The window's size, as the hints place themselves by it.
engine::Size winSize();

}  // namespace TeachHint
