// The round's two kinds of random draw. Both take one lrand48 result, so
// a seeded round repeats draw for draw.
#pragma once

#include <cstdlib>

namespace RandomDraw {
// Uniform in [0, 1): the 31-bit result times 2^-31.
inline float uniform() { return static_cast<float>(lrand48()) * 4.656613e-10f; }
// The 31-bit result modulo n (n > 0).
inline int modulo(int n) { return static_cast<int>(lrand48() % n); }
// 0 or 1.
inline int bit() { return modulo(2); }
}  // namespace RandomDraw
