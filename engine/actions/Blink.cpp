#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Blink::Blink(float duration, int times) : ActionInterval(duration), m_times(times) {}

Blink* Blink::create(float duration, int times)
{
    if (times <= 0) log("actions", "blink of %d times does not blink", times);
    return autoreleased(new Blink(duration, times));
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t)
{
    if (!m_target || m_times <= 0) return;
    float slice = 1.f / static_cast<float>(m_times);
    // Hidden in the first half of each blink, shown from its middle on, so
    // a forever-blink at a frame-aligned period is hidden and shown for the
    // same number of frames.
    float m = std::fmod(t, slice);
    m_target->setVisible(m >= slice / 2.f);
}

void Blink::stop()
{
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
