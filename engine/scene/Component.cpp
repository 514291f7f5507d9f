#include "engine/scene/Component.h"

namespace engine {

Component* Component::create(const std::string& name)
{
    auto* c = new Component(name);
    c->autorelease();
    return c;
}

}  // namespace engine
