// Colours: 8-bit RGB, 8-bit RGBA and float RGBA; the blend function pair.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

// GL blend factors, kept as plain numbers so headers need no GL include.
struct BlendFunc {
    // The factors the engine and game use, by their GL values.
    static constexpr unsigned int kOne = 1;                    // GL_ONE
    static constexpr unsigned int kSrcAlpha = 0x0302;          // GL_SRC_ALPHA
    static constexpr unsigned int kOneMinusSrcAlpha = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    unsigned int src = kOne;  // textures carry premultiplied alpha
    unsigned int dst = kOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

}  // namespace engine
