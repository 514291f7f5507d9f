/*
 * Creates touches through autoreleased(), so code that keeps one holds its own reference.
 */
#include "engine/scene/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    return autoreleased(new Touch(id, location));
}

}  // namespace engine
