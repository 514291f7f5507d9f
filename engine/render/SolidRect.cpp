/*
 * Makes a node whose draw() fills the area from its current content size, so a size set after
 * create() shows at the next draw.
 */
#include "engine/render/SolidRect.h"

#include "engine/render/DrawPrimitives.h"

namespace engine {

SolidRect* SolidRect::create(const Size& size, const Color4F& color)
{
    auto* rect = new SolidRect();
    rect->setContentSize(size);
    rect->m_color = color;
    return autoreleased(rect, rect->init());
}

void SolidRect::draw()
{
    const Size& size = getContentSize();
    DrawPrimitives::drawSolidRect(Vec2(0, 0), Vec2(size.width, size.height), m_color);
}

}  // namespace engine
