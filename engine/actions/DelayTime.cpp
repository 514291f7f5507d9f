#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    auto* a = new DelayTime(duration);
    a->autorelease();
    return a;
}

DelayTime* DelayTime::reverse() const { return DelayTime::create(m_duration); }

}  // namespace engine
