/*
 * Creates fades to 0 that callers must retain to keep past the pool drain.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    auto* a = new FadeOut(duration);
    a->autorelease();
    return a;
}

}  // namespace engine
