#include "engine/scene/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    auto* t = new Touch(id, location);
    t->autorelease();
    return t;
}

}  // namespace engine
