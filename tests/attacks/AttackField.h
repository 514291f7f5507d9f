// The round fixture's scripts and seeded generator on a plain play field:
// a running scene with one layer bound to the world manager, the attack
// animations loaded, and nothing walking the objects, so a test steps
// exactly the sprites and objects it means to.
#pragma once

#include <string>
#include <vector>

#include "scene/RoundFixture.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class Shot;

namespace testsupport {

class AttackField : public RoundFixture {
protected:
    void SetUp() override;

    // The shots on the field, oldest first.
    std::vector<Shot*> shots() const;
    // Effects played since the last clearSounds whose path ends in `name`.
    static int sounds(const std::string& name);
    static void clearSounds();

    engine::Scene* scene = nullptr;
    engine::Node* layer = nullptr;
};

}  // namespace testsupport
