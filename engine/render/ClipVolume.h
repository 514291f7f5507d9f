// Whether geometry can be left undrawn because the rasteriser would clip
// all of it away: 2D points (z = 0) that under an MVP matrix all lie
// beyond one and the same side of the clip volume. Triangles made of such
// points cover no pixel of any viewport.
#pragma once

#include <cstddef>

#include "engine/base/Mat4.h"

namespace engine {

// `xy` holds `count` x, y pairs; no points are never outside.
bool outsideClipVolume(const Mat4& mvp, const float* xy, size_t count);

}  // namespace engine
