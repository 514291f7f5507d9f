/*
 * Hands out components already autoreleased, so a caller must retain what it keeps.
 */
#include "engine/scene/Component.h"

namespace engine {

Component* Component::create(const std::string& name)
{
    return autoreleased(new Component(name));
}

}  // namespace engine
