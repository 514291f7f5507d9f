// Deterministic random numbers and value noise for the recipes: the same
// seed always draws the same picture, on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace assetgen {

// A single stream of numbers: a draw moves m_State one step, so adding or removing a draw in a
// recipe changes the ones after it.
class Random {
public:
    explicit Random(uint64_t seed) : m_State(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next()
    {
        // splitmix64
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    // Without a positive n this returns 0 and draws nothing, so the stream does not advance.
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint64_t>(n)) : 0; }

private:
    uint64_t m_State;
};

// Smooth value noise in 0..1 on an integer lattice, and its octave sum.
inline float hashNoise(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative lattice coordinates work too.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0f;
}

inline float valueNoise(float x, float y, uint32_t seed)
{
    // floor, not a cast, keeps cells even across zero: x = -0.25 lies in cell -1 with fx = 0.75.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uy;
}

// Dividing by the summed weights (0.9375 for 4 octaves) keeps the result in 0..1; octaves must be
// at least 1, or norm is 0.
inline float fractalNoise(float x, float y, uint32_t seed, int octaves = 4)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + i * 17) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace assetgen
