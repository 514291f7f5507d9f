/*
 * Builds and combines column-major matrices, where the element at a row and column is m[col * 4 +
 * row] and the translation sits in m[12] to m[14]. The builders start from the identity and
 * overwrite only the elements they need.
 */
#include "engine/base/Mat4.h"

namespace engine {

// Maps the given box to -1..1 on each axis. Opposite bounds must differ, as their differences are
// divisors. With left 0 and right 960, x = 480 gives 480 * 2/960 - 1 = 0.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    Mat4 r;
    r.m[0] = 2.f / (right - left);
    r.m[5] = 2.f / (top - bottom);
    r.m[10] = -2.f / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::translation(float x, float y, float z)
{
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::fromAffine(float a, float b, float c, float d, float tx, float ty)
{
    Mat4 r;
    r.m[0] = a;
    r.m[1] = b;
    r.m[4] = c;
    r.m[5] = d;
    r.m[12] = tx;
    r.m[13] = ty;
    return r;
}

// The right operand applies first: translation(10, 0) times a scale of 2 takes (1, 0) to (12, 0).
Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float s = 0.f;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    }
    return r;
}

Vec2 Mat4::transformPoint(const Vec2& p) const
{
    return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
}

Mat4 Mat4::inverseAffine2D() const
{
    float a = m[0], b = m[1], c = m[4], d = m[5], tx = m[12], ty = m[13];
    float det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the caller gets the identity.
    if (det == 0.f) return Mat4();
    float inv = 1.f / det;
    return fromAffine(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

}  // namespace engine
