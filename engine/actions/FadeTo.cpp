/*
 * Interpolates opacity linearly between a value captured at the start and a fixed end, so update
 * relies on startWithTarget having run first.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_endOpacity(opacity) {}

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target) return;
    if (t >= 1.f) {
        m_target->setOpacity(m_endOpacity);
        return;
    }
    float from = static_cast<float>(m_startOpacity);
    // The difference is signed, so fades go either way: from 255 to 0 at t 0.25 this gives 191.25,
    // stored as 191.
    float v = from + (static_cast<float>(m_endOpacity) - from) * t;
    m_target->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

}  // namespace engine
