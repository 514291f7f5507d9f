/*
 * Creates fades to 255 whose only reference the next pool drain drops unless retained.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    auto* a = new FadeIn(duration);
    a->autorelease();
    return a;
}

}  // namespace engine
