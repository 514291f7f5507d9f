// Column-major 4x4 matrix, the layout GL uniforms take.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return Mat4(); }
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 translation(float x, float y, float z = 0.f);

    Mat4 operator*(const Mat4& o) const;
    // Transforms a 2D point (z = 0, w = 1).
    Vec2 transformPoint(const Vec2& p) const;
    // Inverse of a 2D affine matrix (rotation, scale, translation in x/y).
    Mat4 inverseAffine2D() const;

    // A 2D affine transform a b c d tx ty, as nodes compute it.
    static Mat4 fromAffine(float a, float b, float c, float d, float tx, float ty);
};

}  // namespace engine
