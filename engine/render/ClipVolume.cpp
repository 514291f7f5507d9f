#include "engine/render/ClipVolume.h"

namespace engine {

bool outsideClipVolume(const Mat4& mvp, const float* xy, size_t count)
{
    if (count == 0) return false;
    const float* m = mvp.m;
    // One bit per side (left, right, below, above), kept while every point
    // so far lies beyond it. Strict tests: a point on the border counts as
    // inside, and no pixel centre lies within rounding of the border.
    unsigned beyondAll = 0xf;
    for (size_t i = 0; i < count && beyondAll; ++i) {
        const float x = xy[2 * i], y = xy[2 * i + 1];
        const float cx = m[0] * x + m[4] * y + m[12];
        const float cy = m[1] * x + m[5] * y + m[13];
        const float cw = m[3] * x + m[7] * y + m[15];
        unsigned beyond = 0;
        if (cx < -cw) beyond |= 1u;
        if (cx > cw) beyond |= 2u;
        if (cy < -cw) beyond |= 4u;
        if (cy > cw) beyond |= 8u;
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

}  // namespace engine
