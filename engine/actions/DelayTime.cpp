/*
 * Makes delays, and reverses one as a new delay of equal duration.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return autoreleased(new DelayTime(duration));
}

DelayTime* DelayTime::reverse() const { return DelayTime::create(m_duration); }

}  // namespace engine
