// Colours of the generator's raster code: straight (not premultiplied)
// RGBA in 0..1, with the few mixing helpers the recipes use.
#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

struct RGBA {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr RGBA() = default;
    constexpr RGBA(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // 0xRRGGBB
    static constexpr RGBA hex(uint32_t rgb, float alpha = 1.0f)
    {
        return RGBA(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha);
    }
    RGBA withAlpha(float alpha) const { return RGBA(r, g, b, alpha); }
    RGBA scaledAlpha(float k) const { return RGBA(r, g, b, a * k); }
    // Towards white (k > 0) or black (k < 0).
    RGBA shade(float k) const
    {
        if (k >= 0) return RGBA(r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a);
        return RGBA(r * (1 + k), g * (1 + k), b * (1 + k), a);
    }
};

inline float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

inline RGBA mix(const RGBA& x, const RGBA& y, float t)
{
    return RGBA(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
}

}  // namespace assetgen
