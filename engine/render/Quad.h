// The vertex and quad layout shared by sprites, texture atlases and
// particles: position, premultiplied colour, texture coordinate (24 bytes).
#pragma once

#include "engine/base/Color.h"

namespace engine {

struct QuadVertex {
    float x = 0.f, y = 0.f, z = 0.f;
    Color4B color;
    // v counts from the top of the picture (row 0 of the pixel data).
    float u = 0.f, v = 0.f;
};

// Corners of one textured rectangle; drawn as (bl, br, tl) and (tr, tl, br).
struct Quad {
    QuadVertex bl, br, tl, tr;
};

static_assert(sizeof(QuadVertex) == 24, "QuadVertex is uploaded as it is laid out");
static_assert(sizeof(Quad) == 96, "Quad is four tightly packed vertices");

}  // namespace engine
