// Fades the target from its current opacity down to transparent (0), so a
// half-transparent picture fades on smoothly instead of jumping to opaque.
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
