// Shared drawing vocabulary of the recipes: the palette, frame helpers and
// small drawn props used by several animations. Everything faces +x (the
// game turns a sprite by minus its move angle) and is seen from above.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Package.h"
#include "tools/assetgen/Random.h"
#include "tools/assetgen/SpxAnimation.h"

namespace demo_art {

using assetgen::Blend;
using assetgen::Canvas;
using assetgen::clamp01;
using assetgen::linear;
using assetgen::mix;
using assetgen::Package;
using assetgen::Paint;
using assetgen::radial;
using assetgen::Random;
using assetgen::RGBA;
using assetgen::Shape;
using assetgen::solid;
using assetgen::SpxAnimation;
using assetgen::SpxFrame;
using assetgen::Vec;

constexpr float kPi = 3.14159265f;
inline float rad(float degrees) { return degrees * kPi / 180.0f; }
inline float wave(float t) { return std::sin(t * 2 * kPi); }  // one cycle per unit

namespace ink {
constexpr RGBA outline = RGBA::hex(0x2B1D1A);
constexpr RGBA shadow = RGBA(0.05f, 0.04f, 0.08f, 0.35f);
constexpr RGBA white = RGBA(1, 1, 1, 1);
constexpr RGBA black = RGBA::hex(0x151015);
constexpr RGBA skin = RGBA::hex(0xF3C9A2);
constexpr RGBA gold = RGBA::hex(0xFFC83A);
constexpr RGBA ice = RGBA::hex(0x9FE7FF);
constexpr RGBA fire = RGBA::hex(0xFF7A22);
}  // namespace ink

// How a finished frame is framed: a dark outline and a drop shadow make
// characters read on any ground; effects glow instead.
struct Finish {
    float outline = 0;
    RGBA outlineColour = ink::outline;
    bool shadow = false;
    float glow = 0;
    RGBA glowColour = RGBA(1, 1, 1, 0.6f);
    float glowStrength = 1.0f;
};

inline Finish character()
{
    Finish f;
    f.outline = 1.6f;
    f.shadow = true;
    return f;
}
inline Finish glowing(RGBA colour, float radius = 8, float strength = 1.2f)
{
    Finish f;
    f.glow = radius;
    f.glowColour = colour;
    f.glowStrength = strength;
    return f;
}

// A w x h frame whose origin is its centre; `draw` works in coordinates
// centred on the origin (y down).
SpxFrame centred(int w, int h, const std::function<void(Canvas&)>& draw, const Finish& finish = Finish());
inline SpxFrame centred(int size, const std::function<void(Canvas&)>& draw, const Finish& finish = Finish())
{
    return centred(size, size, draw, finish);
}
void applyFinish(Canvas& c, const Finish& finish);

// Writes the animation under dir and reports failures to the package.
void save(Package& package, const std::string& dir, const SpxAnimation& animation);

// n frames drawn by draw(canvas, t) with t = 0, 1/n, ... (a loop).
std::vector<SpxFrame> loop(int n, int size, const std::function<void(Canvas&, float)>& draw,
                           const Finish& finish = Finish());
// n frames with t = 0 .. 1 inclusive (a one-shot that ends on t = 1).
std::vector<SpxFrame> once(int n, int size, const std::function<void(Canvas&, float)>& draw,
                           const Finish& finish = Finish());

// --- Props and figures shared by several animations -----------------------

struct WomanPose {
    float step = 0;  // walk phase 0..1
    bool armsForward = true;
    float armSpread = 6;   // hands' distance from the centre line
    float handReach = 18;  // how far forward the hands are
    float bob = 0;         // body squash
    bool dizzy = false;
};
// The old woman seen from above, head at the origin, facing +x; about 64
// pixels across.
void drawOldWoman(Canvas& c, const WomanPose& pose);
// Her bubble gun, grip at the origin, barrel along +x; returns the muzzle
// position (local).
Vec drawBubbleGun(Canvas& c, float pump = 0);
// A soft round shadow under a figure of the given radius.
void drawGroundShadow(Canvas& c, float rx, float ry);
// Sparkle: four-pointed star.
void drawSparkle(Canvas& c, float x, float y, float r, RGBA colour);
// A fluffy cloud of overlapping circles.
void drawPuff(Canvas& c, float x, float y, float r, RGBA colour, uint32_t seed, int lumps = 7);
// A sword pointing down (+y), hilt at the top, about `length` long.
void drawSword(Canvas& c, float length, RGBA blade, RGBA glow);
// A five-fingered palm print, fingers towards -y.
Shape palmShape(float size);
void drawPalm(Canvas& c, float size, const Paint& paint);
// A flower of n petals.
void drawFlower(Canvas& c, float r, int petals, RGBA petal, RGBA centre, float turn = 0);
// Electric zig-zag from a to b.
void drawBolt(Canvas& c, Vec a, Vec b, float width, RGBA colour, uint32_t seed);

}  // namespace demo_art
