// Plain pictures: the five arena backgrounds, the in-round display, the
// effect pictures and the tutorial hints.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"
#include "tools/assetgen/TextRenderer.h"

namespace demo_art {

namespace {

using assetgen::fractalNoise;
using assetgen::TextRenderer;

// The size of the arena backgrounds. Several positions below are plain numbers worked out from it,
// such as the trees at 794 = 854 - 60 and 420 = 480 - 60, and won't follow if it changes.
constexpr int kW = 854, kH = 480;

// Ground: two colours mixed by value noise, with a finer grain on top.
Canvas ground(RGBA a, RGBA b, float scale, uint32_t seed, float grain = 0.08f)
{
    Canvas c(kW, kH);
    c.apply([&](int x, int y, RGBA& out) {
        // Dividing by scale stretches the noise, so a larger scale gives broader patches. The
        // divisor is a float, which keeps the integer pixel position from being truncated.
        float n = fractalNoise(x / scale, y / scale, seed);
        // The grain uses another seed so that it doesn't follow the patches. Subtracting 0.5
        // centres it; doubled again below, a noise of 0 to 1 shifts the shade by at most grain
        // either way, so the average colour is kept.
        float g = fractalNoise(x / 3.0f, y / 3.0f, seed + 99, 2) - 0.5f;
        out = mix(a, b, n).shade(g * grain * 2);
        out.a = 1;
    });
    return c;
}

// The arena's edge: the world box keeps everything 20 points inside.
void border(Canvas& c, const std::function<void(Canvas&, float x, float y, int i)>& piece, float step)
{
    // One counter runs through both loops. It goes up twice per step, so the top and left pieces
    // get even numbers and the bottom and right ones odd; pieces that vary by i % n depend on
    // this.
    int i = 0;
    for (float x = step * 0.5f; x < kW; x += step) {
        piece(c, x, 10, i++);
        piece(c, x, kH - 10, i++);
    }
    // Starts a full step further in than the rows above and stops a step short of the bottom,
    // because the top and bottom rows already fill the corners.
    for (float y = step * 1.5f; y < kH - step; y += step) {
        piece(c, 10, y, i++);
        piece(c, kW - 10, y, i++);
    }
}

// Layers go on from the ground up: soil, grass blades, flowers, then the bushes of the border,
// which cover whatever strays under the edge. The fixed seeds give the same picture on each build.
Canvas grass()
{
    Canvas c = ground(RGBA::hex(0x4F9436), RGBA::hex(0x68AA44), 90, 1);
    Random rng(2);
    for (int i = 0; i < 900; ++i) {
        // The root is at (x, y) and the tip at y - h, since y grows downwards. The blade narrows
        // from 1.0 to 0.3 towards the tip.
        float x = rng.range(0, kW), y = rng.range(0, kH), h = rng.range(4, 9), lean = rng.range(-3, 3);
        c.fill(Shape::capsule(x, y, x + lean, y - h, 1.0f, 0.3f),
               RGBA::hex(rng.uniform() < 0.5f ? 0x3F8A2A : 0x9AD86A, 0.8f));
    }
    for (int i = 0; i < 30; ++i) {
        // Flower centres keep 30 from the edge because the largest bush, radius 19 around a point
        // 10 inside, reaches 29.
        float x = rng.range(30, kW - 30), y = rng.range(30, kH - 30);
        uint32_t col = rng.uniform() < 0.5f ? 0xFFF2F2 : 0xFFE14A;
        for (int k = 0; k < 5; ++k) {
            float a = rad(k * 72.0f);
            c.fill(Shape::circle(x + 2.6f * std::cos(a), y + 2.6f * std::sin(a), 1.9f), RGBA::hex(col));
        }
        c.fill(Shape::circle(x, y, 1.3f), RGBA::hex(0xFF9A2A));
    }
    border(
        c,
        [](Canvas& cv, float x, float y, int i) {
            // Radii cycle through 15, 17 and 19. Along the top, i is 0, 2, 4, so neighbours get
            // 15, 19, 17 and differ from each other.
            float r = 15 + (i % 3) * 2.0f;
            cv.fillOutlined(Shape::circle(x, y, r),
                            radial(x - 5, y - 5, r * 1.5f, RGBA::hex(0x4FA83A), RGBA::hex(0x1F5A1F)),
                            RGBA::hex(0x173A14), 1.5f);
            cv.fill(Shape::circle(x - 4, y - 4, 2), RGBA::hex(0xE04848));
        },
        26);
    return c;
}

Canvas beach()
{
    Canvas c = ground(RGBA::hex(0xF2DCA0), RGBA::hex(0xE6C680), 70, 3, 0.05f);
    // The sea along the top, with foam.
    c.apply([](int x, int y, RGBA& out) {
        // The waterline wanders between 55 and 85. The foam loop below repeats this formula, so
        // the two must be changed together or the foam leaves the shore.
        float shore = 70 + 10 * std::sin(x / 40.0f) + 5 * std::sin(x / 13.0f);
        if (y < shore) {
            // Depth colour: 0 at the waterline and 1 from 70 pixels out. The clamp is needed
            // because the sea is up to 85 deep.
            float k = clamp01((shore - y) / 70);
            out = mix(RGBA::hex(0x6FD6E8), RGBA::hex(0x2A8AC8), k);
        } else if (y < shore + 12) {
            // Darkens a 12 pixel strip of sand, strongest at the water and fading to nothing: 6
            // pixels down the mix is 0.175.
            out = mix(out, RGBA::hex(0xC8A870), 0.35f * (1 - (y - shore) / 12));  // wet sand
        }
        out.a = 1;
    });
    // Three lines of foam, 18 pixels apart going out to sea. The further ones are smaller and
    // fainter, with alphas of 0.85, 0.6 and 0.35.
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < kW; x += 6) {
            float y = 70 + 10 * std::sin(x / 40.0f) + 5 * std::sin(x / 13.0f) - k * 18;
            c.fill(Shape::circle(x, y, 2.5f - k * 0.6f), RGBA(1, 1, 1, 0.85f - k * 0.25f));
        }
    Random rng(4);
    for (int i = 0; i < 14; ++i) {
        // Starts at 120, below the lowest wet sand at 85 + 12 = 97, so starfish and shells lie on
        // dry ground.
        float x = rng.range(40, kW - 40), y = rng.range(120, kH - 40);
        if (i % 2)
            c.fillOutlined(Shape::star(x, y, 5, 3, 9, rng.range(0, 70)), RGBA::hex(0xFF7A4A), RGBA::hex(0x8A3A1A), 1);
        else
            c.fillOutlined(Shape::ellipse(x, y, 6, 4.5f, rng.range(0, 180)), RGBA::hex(0xFFE8E0), RGBA::hex(0xA08070),
                           1);
    }
    for (int i = 0; i < 400; ++i)
        c.fill(Shape::circle(rng.range(0, kW), rng.range(90, kH), 0.8f), RGBA::hex(0xB89860, 0.6f));
    border(
        c,
        [](Canvas& cv, float x, float y, int i) {
            // With i % 4 and the counter's even and odd split, the top and left stones alternate
            // between radius 11 and 15, the bottom and right ones between 13 and 17.
            float r = 11 + (i % 4) * 2.0f;
            cv.fillOutlined(Shape::ellipse(x, y, r * 1.2f, r),
                            radial(x - 4, y - 4, r * 1.6f, RGBA::hex(0xB0A898), RGBA::hex(0x6A6258)),
                            RGBA::hex(0x3A342C), 1.3f);
        },
        24);
    return c;
}

Canvas earth()
{
    Canvas c = ground(RGBA::hex(0x9A6A40), RGBA::hex(0xB88A58), 60, 5, 0.1f);
    Random rng(6);
    for (int i = 0; i < 28; ++i) {  // cracks
        float x = rng.range(0, kW), y = rng.range(0, kH), a = rng.range(0, 2 * kPi);
        // A crack is four segments of length 18, each starting where the last one ended. The
        // heading drifts by up to 0.8 radians per segment, and the width falls from 1.2 to 0.6, so
        // the crack bends and tapers off.
        for (int k = 0; k < 4; ++k) {
            float nx = x + 18 * std::cos(a), ny = y + 18 * std::sin(a);
            c.fill(Shape::capsule(x, y, nx, ny, 1.2f - k * 0.2f), RGBA::hex(0x5A3A20, 0.7f));
            x = nx;
            y = ny;
            a += rng.range(-0.8f, 0.8f);
        }
    }
    for (int i = 0; i < 120; ++i) {
        float x = rng.range(0, kW), y = rng.range(0, kH), r = rng.range(1.5f, 4.5f);
        c.fillOutlined(Shape::ellipse(x, y, r * 1.3f, r, rng.range(0, 180)), RGBA::hex(0xA8A090), RGBA::hex(0x5A4A3A),
                       0.8f);
    }
    // Both ruts add the same sine, so they stay 24 apart as they curve. The marks are 6 wide and 9
    // apart, which leaves gaps of 3 like a tread.
    for (float y : {180.0f, 204.0f})  // cart tracks
        for (int x = 0; x < kW; x += 9)
            c.fill(Shape::box(x, y + 8 * std::sin(x / 120.0f), 3, 3.5f, 1), RGBA::hex(0x6A4A2A, 0.55f));
    border(
        c,
        [](Canvas& cv, float x, float y, int) {
            // A crate is 20 across, centred 10 inside, so it fills exactly the 20 point edge. With
            // a step of 22, neighbours are 2 apart.
            cv.fillOutlined(Shape::box(x, y, 10, 10, 2),
                            linear(x, y - 10, RGBA::hex(0xC89A5A), x, y + 10, RGBA::hex(0x7A5230)), RGBA::hex(0x3A2410),
                            1.3f);
            cv.fill(Shape::circle(x, y, 1.5f), RGBA::hex(0x3A2410));
        },
        22);
    return c;
}

Canvas snow()
{
    Canvas c = ground(RGBA::hex(0xEEF6FF), RGBA::hex(0xD6E6F6), 80, 7, 0.04f);
    Random rng(8);
    for (int i = 0; i < 25; ++i)
        c.fillSoft(Shape::ellipse(rng.range(0, kW), rng.range(0, kH), rng.range(30, 70), rng.range(10, 22)),
                   RGBA(1, 1, 1, 0.7f), 12);
    for (int i = 0; i < 16; ++i) {  // footprints
        // The trail climbs 9 for every 28 to the right, about 18 degrees, which is why the prints
        // are turned by -18. Adding or subtracting 8 in turn separates left and right feet.
        float x = 200 + i * 28.0f, y = 300 - i * 9.0f + ((i % 2) ? 8 : -8);
        c.fill(Shape::ellipse(x, y, 5, 3.2f, -18), RGBA::hex(0xB8CCE4));
    }
    for (int i = 0; i < 300; ++i)
        c.fill(Shape::circle(rng.range(0, kW), rng.range(0, kH), rng.range(0.6f, 1.6f)), RGBA(1, 1, 1, 0.9f));
    const float trees[][2] = {{60, 60}, {794, 60}, {60, 420}, {794, 420}, {427, 50}};
    for (const auto& t : trees) {
        // Three stacked stars with outer radii 26, 19 and 12, each turned a further 25 degrees and
        // lighter than the one beneath, so the tree reads as tiers seen from above.
        for (int k = 0; k < 3; ++k)
            c.fillOutlined(Shape::star(t[0], t[1], 7, 9 + k * 3.0f, 26 - k * 7.0f, k * 25.0f),
                           RGBA::hex(0x2A6A4A).shade(k * 0.12f), RGBA::hex(0x1A3A2A), 1.2f);
        c.fill(Shape::star(t[0], t[1], 7, 5, 12, 10), RGBA(1, 1, 1, 0.8f));
    }
    border(
        c,
        [](Canvas& cv, float x, float y, int i) {
            float r = 13 + (i % 3) * 2.0f;
            cv.fillOutlined(Shape::circle(x, y, r),
                            radial(x - 4, y - 5, r * 1.5f, RGBA(1, 1, 1, 1), RGBA::hex(0xB8CCE4)), RGBA::hex(0x7A8EA8),
                            1.2f);
        },
        24);
    return c;
}

Canvas courtyard()
{
    Canvas c(kW, kH);
    Random rng(9);
    c.apply([&](int x, int y, RGBA& out) {
        // Integer division gives the paving stone that the pixel belongs to. The noise is looked
        // up by stone, so one stone gets one even shade, and the finer noise below adds texture
        // across it.
        int tx = x / 48, ty = y / 48;
        float shade = assetgen::hashNoise(tx, ty, 3) * 0.12f;
        float n = fractalNoise(x / 20.0f, y / 20.0f, 11, 3) * 0.1f;
        out = RGBA::hex(0xA8A49C).shade(shade + n - 0.1f);
        // Overwrites the stone colour with a 2 pixel joint on the left and top of each stone. For
        // x = 97, 97 % 48 = 1, so it is a joint.
        if (x % 48 < 2 || y % 48 < 2) out = RGBA::hex(0x6A665E);
        out.a = 1;
    });
    for (int i = 0; i < 60; ++i)
        c.fillSoft(Shape::circle(rng.range(0, kW), rng.range(0, kH), rng.range(3, 8)), RGBA::hex(0x6F9A4A, 0.5f), 3);
    // A well and potted plants.
    c.fillOutlined(Shape::circle(640, 330, 34), RGBA::hex(0x8A8680), RGBA::hex(0x3A3630), 2);
    c.fill(Shape::circle(640, 330, 24), radial(636, 326, 26, RGBA::hex(0x2A4A6A), RGBA::hex(0x0A1A2A)));
    for (const auto& p : std::vector<Vec>{{70, 70}, {784, 70}, {70, 410}, {784, 410}}) {
        c.fillOutlined(Shape::circle(p.x, p.y, 20), RGBA::hex(0xB8603A), RGBA::hex(0x4A2010), 1.5f);
        // Seven leaves 51 degrees apart, close to 360 / 7. A leaf is centred 10 out and has a
        // half-length of 10, so it runs from the middle of the pot to its rim at 20.
        for (int k = 0; k < 7; ++k) {
            float a = rad(k * 51.0f);
            c.fill(Shape::ellipse(p.x + 10 * std::cos(a), p.y + 10 * std::sin(a), 10, 5, k * 51.0f),
                   RGBA::hex(0x3FA03A));
        }
    }
    border(
        c,
        [](Canvas& cv, float x, float y, int) {
            // Boxes take half sizes, so this is 26 wide, equal to the step, and the top and bottom
            // walls have no gaps.
            cv.fill(Shape::box(x, y, 13, 12), RGBA::hex(0xB8322A));
            cv.fillOutlined(Shape::box(x, y, 12, 5, 2), RGBA::hex(0x4A4E58), RGBA::hex(0x22242A), 1);
        },
        26);
    return c;
}

// --- the in-round display --------------------------------------------------

Canvas staminaFrame()
{
    Canvas c(280, 48);
    c.fillOutlined(Shape::box(150, 31, 126, 13, 7), RGBA::hex(0x2A2A3A), RGBA::hex(0x0A0A14),
                   2);  // slot (bar at 77..273, 22..40)
    c.fill(Shape::box(150, 31, 120, 8, 5), RGBA::hex(0x14141E));
    // Drawn after the slot so the badge covers its left end. The badge stops at x = 50, clear of
    // the bar's start at 77.
    c.fillOutlined(Shape::circle(30, 24, 20), radial(24, 18, 26, RGBA::hex(0xFFD06A), RGBA::hex(0xE0601A)),
                   RGBA::hex(0x5A2A10), 2);
    c.fill(Shape::polygon({{33, 8}, {22, 26}, {30, 26}, {26, 40}, {39, 20}, {31, 20}}),
           RGBA(1, 1, 1, 1));  // lightning: stamina
    return c;
}

Canvas staminaBar()
{
    // The same size as the bar area of staminaFrame: 273 - 77 = 196 by 40 - 22 = 18. Changing one
    // means changing the other. The gradient spans the full width, from green on the left to
    // yellow on the right.
    Canvas c(196, 18);
    c.fill(Shape::box(98, 9, 97, 8.5f, 7), linear(0, 9, RGBA::hex(0x3ADB4A), 196, 9, RGBA::hex(0xFFE23A)));
    c.fill(Shape::box(98, 5, 92, 2.5f, 2), RGBA(1, 1, 1, 0.45f));
    return c;
}

Canvas monsterIcon()
{
    Canvas c(52, 52);
    c.push();
    // Moves the origin near the middle so that the left and right halves can be drawn with s = -1
    // and 1. The horns go first so that the head covers their roots.
    c.translate(26, 27);
    for (float s : {-1.0f, 1.0f})
        c.fillOutlined(Shape::polygon({{s * 8, -12}, {s * 18, -24}, {s * 16, -8}}), RGBA::hex(0xF2E6C8), ink::outline,
                       1.5f);
    c.fillOutlined(Shape::circle(0, 2, 19), radial(-6, -4, 24, RGBA::hex(0xE05A64), RGBA::hex(0x8A1A2A)), ink::outline,
                   2);
    for (float s : {-1.0f, 1.0f}) {
        c.fill(Shape::ellipse(s * 7, -1, 5, 6), RGBA::hex(0xFFE040));
        c.fill(Shape::circle(s * 7, 0, 2.2f), ink::black);
    }
    c.fill(Shape::box(0, 11, 8, 2.5f, 1.5f), ink::black);
    c.fill(Shape::polygon({{-5, 9}, {-3, 13}, {-1, 9}}), RGBA(1, 1, 1, 1));
    c.fill(Shape::polygon({{1, 9}, {3, 13}, {5, 9}}), RGBA(1, 1, 1, 1));
    c.pop();
    return c;
}

Canvas killTitle()
{
    TextRenderer text(assetgen::boldFont());
    return assetgen::textPicture(text, "KILLS", 15, linear(0, 0, RGBA::hex(0xFFF2B0), 0, 24, RGBA::hex(0xFFB030)),
                                 RGBA::hex(0x4A1A0A), 2);
}

Canvas coinIcon()
{
    Canvas c(40, 40);
    c.push();
    c.translate(20, 20);
    c.fillOutlined(Shape::circle(0, 0, 16), linear(-16, -16, ink::gold.shade(0.55f), 16, 16, ink::gold.shade(-0.25f)),
                   RGBA::hex(0x6A4A10), 1.6f);
    c.fill(Shape::ring(0, 0, 12, 1.2f), ink::gold.shade(-0.3f));
    c.fill(Shape::box(0, 0, 4.5f, 4.5f), RGBA::hex(0x6A4A10));
    c.fill(Shape::ellipse(-6, -8, 4, 2.2f, -30), RGBA(1, 1, 1, 0.8f));
    c.pop();
    return c;
}

Canvas pauseButton(bool pressed)
{
    Canvas c(72, 72);
    c.push();
    c.translate(36, 36);
    // The pressed button is smaller, but both are centred on the same 72 by 72 canvas, so swapping
    // the pictures doesn't shift the button. The pressed one also loses its gloss and turns
    // darker.
    float r = pressed ? 27.0f : 30.0f;
    RGBA top = pressed ? RGBA::hex(0x3A88C8) : RGBA::hex(0x7AD0FF),
         bottom = pressed ? RGBA::hex(0x1A3A6A) : RGBA::hex(0x2A6AC8);
    c.fillOutlined(Shape::circle(0, 0, r), linear(0, -r, top, 0, r, bottom), RGBA::hex(0x0A1A3A), 2.2f);
    if (!pressed) c.fill(Shape::ellipse(0, -r * 0.5f, r * 0.6f, r * 0.28f), RGBA(1, 1, 1, 0.35f));
    for (float x : {-7.0f, 7.0f})
        c.fillOutlined(Shape::box(x, 0, 3.8f, 12, 1.5f), RGBA(1, 1, 1, pressed ? 0.8f : 1.0f), RGBA::hex(0x0A1A3A), 1);
    c.pop();
    return c;
}

// --- effect pictures -------------------------------------------------------

Canvas centredPicture(int size, const std::function<void(Canvas&)>& draw, const Finish& finish = Finish())
{
    // Keeps just the picture from what centred returns. The draw functions below place their
    // shapes around (0, 0) as the middle.
    return centred(size, draw, finish).picture;
}

Canvas iceFrost()
{  // the bottom layer of the ice palm: a frost circle
    return centredPicture(
        320,
        [](Canvas& c) {
            c.fill(Shape::circle(0, 0, 150), radial(0, 0, 150, RGBA::hex(0xDFF8FF, 0.55f), RGBA::hex(0x6FC8F0, 0.2f)));
            c.fill(Shape::ring(0, 0, 146, 3), RGBA::hex(0xDFF8FF, 0.9f));
            Random rng(13);
            for (int i = 0; i < 40; ++i) {
                // Sparkles stay within 140 of the centre, inside the rim ring at 146.
                float a = rng.range(0, 2 * kPi), d = rng.range(30, 140);
                drawSparkle(c, d * std::cos(a), d * std::sin(a), rng.range(3, 7), RGBA(1, 1, 1, 0.85f));
            }
        },
        glowing(RGBA::hex(0x9FE7FF, 0.6f), 10));
}

Canvas iceSpikes()
{  // the middle layer: a ring of crystal spikes
    return centredPicture(
        300,
        [](Canvas& c) {
            for (int i = 0; i < 14; ++i) {
                // Long and short spikes alternate, which needs an even count; with an odd one, two
                // long or two short spikes would meet. Bases span 0.36 radians of the 0.45 between
                // spikes, so narrow gaps remain.
                float a = rad(i * 360.0f / 14), len = (i % 2) ? 120.0f : 95.0f;
                c.fillOutlined(Shape::polygon({{40 * std::cos(a - 0.18f), 40 * std::sin(a - 0.18f)},
                                               {len * std::cos(a), len * std::sin(a)},
                                               {40 * std::cos(a + 0.18f), 40 * std::sin(a + 0.18f)}}),
                               linear(0, 0, RGBA::hex(0xFFFFFF, 0.95f), len * std::cos(a), len * std::sin(a),
                                      RGBA::hex(0x5AB8F0, 0.9f)),
                               RGBA::hex(0x1A5A8A), 1.2f);
            }
        },
        glowing(RGBA::hex(0x9FE7FF, 0.7f), 10));
}

void snowflakeOn(Canvas& c)
{
    for (int i = 0; i < 6; ++i) {
        // The push and pop inside the loop stop the turns from adding up. Translating before
        // rotating makes the arms turn about (0, 14), on the palm, and not about the centre of the
        // picture.
        c.push();
        c.translate(0, 14);
        c.rotate(i * 60.0f);
        c.fill(Shape::capsule(0, 0, 22, 0, 1.6f), RGBA::hex(0x3A8AC8, 0.8f));
        c.fill(Shape::capsule(12, 0, 18, -5, 1.1f), RGBA::hex(0x3A8AC8, 0.8f));
        c.fill(Shape::capsule(12, 0, 18, 5, 1.1f), RGBA::hex(0x3A8AC8, 0.8f));
        c.pop();
    }
}

Canvas icePalm()
{  // the top layer: a palm print of ice
    return centredPicture(
        220,
        [](Canvas& c) {
            drawPalm(c, 160, radial(0, 0, 90, RGBA::hex(0xFFFFFF, 0.95f), RGBA::hex(0x6FC8F0, 0.9f)));
            snowflakeOn(c);
        },
        glowing(RGBA::hex(0x9FE7FF, 0.9f), 12));
}

Canvas sunRing()
{  // JiuYangShengGong's main picture
    return centredPicture(
        300,
        [](Canvas& c) {
            c.fill(Shape::circle(0, 0, 130), radial(0, 0, 130, RGBA::hex(0xFFF6B0, 0.1f), RGBA::hex(0xFF7A1A, 0.5f)));
            for (int i = 0; i < 18; ++i) {
                // Rays start at radius 100 and end at 142. They are drawn before the rings, so the
                // orange ring at 100 hides their flat bases.
                float a = rad(i * 20.0f);
                c.fill(Shape::polygon({{100 * std::cos(a - 0.12f), 100 * std::sin(a - 0.12f)},
                                       {142 * std::cos(a), 142 * std::sin(a)},
                                       {100 * std::cos(a + 0.12f), 100 * std::sin(a + 0.12f)}}),
                       RGBA::hex(0xFFB030, 0.9f));
            }
            c.fill(Shape::ring(0, 0, 100, 10), RGBA::hex(0xFF8A1A, 0.95f));
            c.fill(Shape::ring(0, 0, 100, 4), RGBA::hex(0xFFF2A0));
            c.fill(Shape::ring(0, 0, 70, 3), RGBA::hex(0xFFD040, 0.8f));
        },
        glowing(RGBA::hex(0xFF9A2A, 0.8f), 12));
}

Canvas fireBurst()
{  // boom01: a burst of flame
    return centredPicture(
        140,
        [](Canvas& c) {
            c.fill(Shape::star(0, 0, 10, 28, 62, 0), RGBA::hex(0xFF7A1A, 0.9f));
            // Turned by 18 degrees, half of the 36 between points, so the inner star's points fall
            // between those of the outer one.
            c.fill(Shape::star(0, 0, 10, 20, 44, 18), RGBA::hex(0xFFD040));
            c.fill(Shape::circle(0, 0, 20), RGBA(1, 1, 0.9f, 1));
        },
        glowing(RGBA::hex(0xFF8A2A, 0.9f), 10));
}

Canvas flare()
{  // boom03: the flare left when the ring bursts
    return centredPicture(320, [](Canvas& c) {
        // The gradient reaches alpha 0 exactly at the circle's radius of 150, so the light fades
        // out with no visible edge. No finish is passed, so the default one applies.
        c.fill(Shape::circle(0, 0, 150), radial(0, 0, 150, RGBA::hex(0xFFFBE0, 0.9f), RGBA::hex(0xFF6A1A, 0)));
        for (int i = 0; i < 12; ++i) {
            float a = rad(i * 30.0f + 15);
            c.fill(Shape::capsule(0, 0, 150 * std::cos(a), 150 * std::sin(a), 6, 1), RGBA::hex(0xFFE070, 0.8f));
        }
    });
}

Canvas cloud()
{  // the Buddha palm's growing cloud
    return centredPicture(
        120,
        [](Canvas& c) {
            drawPuff(c, 0, 4, 40, RGBA::hex(0xFFF0C0), 41, 9);
            drawPuff(c, -14, -8, 22, RGBA::hex(0xFFFFF0), 43, 6);
        },
        glowing(RGBA::hex(0xFFE090, 0.6f), 8));
}

Canvas iceBlock(uint32_t seed)
{  // laid over a frozen monster (at scale 0.3)
    return centredPicture(
        220,
        [seed](Canvas& c) {
            // The seed decides the whole cluster of shards, so the two seeds used below give two
            // different blocks, and each comes out the same on every run.
            Random rng(seed);
            for (int i = 0; i < 9; ++i) {
                // Position, size and turn are random for each of the nine shards. A shard is
                // turned about its own (x, y), so turning it doesn't move it away from where it
                // was placed.
                float a = rng.range(0, 2 * kPi), d = rng.range(0, 40), w = rng.range(25, 45), h = rng.range(45, 85);
                float x = d * std::cos(a), y = d * std::sin(a), turn = rng.range(-40, 40);
                c.fillOutlined(
                    Shape::polygon({{x, y - h},
                                    {x + w * 0.6f, y - h * 0.3f},
                                    {x + w * 0.5f, y + h * 0.6f},
                                    {x - w * 0.5f, y + h * 0.6f},
                                    {x - w * 0.6f, y - h * 0.3f}})
                        .turned(turn, x, y),
                    linear(x - w, y - h, RGBA::hex(0xF4FCFF, 0.85f), x + w, y + h, RGBA::hex(0x6AC0F0, 0.75f)),
                    RGBA::hex(0x2A6A9A), 1.5f);
            }
            drawSparkle(c, -20, -40, 9, RGBA(1, 1, 1, 1));
        },
        glowing(RGBA::hex(0x9FE7FF, 0.6f), 8));
}

// --- tutorial hints --------------------------------------------------------

struct Hint {
    // Serves both as the recipe's name in the catalog and as the path the picture is written to.
    const char* file;
    const char* line1;
    const char* line2;
    // The value 5 does more than pick the star: hintPicture also uses it to choose the layout with
    // a large heading.
    int icon;  // 0 tilt, 1 ghost, 2 power-up, 3 monster, 4 dash, 5 star
};

// Each hint: a paper banner with an icon and two lines of instructions.
const Hint kHints[] = {
    {"jiaoxue/clew_01.png", "Tilt the phone to walk Granny.", "Collect all the coins!", 0},
    {"jiaoxue/clew_02.png", "A ghost! Bullets pass through it.", "Walk into it to catch it!", 1},
    {"jiaoxue/clew_03.png", "Power-ups! Walk over them", "to use Granny's secret skills.", 2},
    {"jiaoxue/clew_04.png", "Free play! Dodge the monsters:", "one touch and Granny is down.", 3},
    {"jiaoxue/clew_05.png", "Hold the screen to dash.", "Dashing uses up stamina.", 4},
    {"jiaoxue/clew_06.png", "Well done!", "Keep going, Granny!", 5},
};

// Draws around (0, 0) and leaves the canvas changed, as the phone's rotation isn't undone here.
// The caller must wrap it in push and pop, as hintPicture does, or the text after it would be
// tilted too.
void hintIcon(Canvas& c, int icon)
{
    switch (icon) {
    case 0:  // a phone tilting
        c.rotate(-20);
        c.fillOutlined(Shape::box(0, 0, 14, 24, 4), RGBA::hex(0x3A4A5A), ink::outline, 1.5f);
        c.fill(Shape::box(0, -2, 11, 18, 2), RGBA::hex(0x8AD8FF));
        c.fill(Shape::circle(0, 19, 2), RGBA::hex(0xDDDDDD));
        // The two arcs lie on opposite sides of the phone to suggest rocking. They come after the
        // rotation, so they are tilted along with it.
        c.fill(Shape::arc(0, 0, 32, 2, 200, 250), RGBA::hex(0xE0601A));
        c.fill(Shape::arc(0, 0, 32, 2, 20, 70), RGBA::hex(0xE0601A));
        break;
    case 1:
        c.fillOutlined(Shape::circle(0, -4, 16) | Shape::box(0, 8, 16, 12, 2), RGBA(1, 1, 1, 1), RGBA::hex(0x3A5A7A),
                       1.5f);
        c.fill(Shape::ellipse(-6, -6, 3, 4), RGBA::hex(0x1A2A44));
        c.fill(Shape::ellipse(6, -6, 3, 4), RGBA::hex(0x1A2A44));
        c.fill(Shape::ellipse(0, 4, 3, 3.5f), RGBA::hex(0x1A2A44));
        break;
    case 2:
        c.fillOutlined(Shape::circle(0, 0, 24), radial(-6, -6, 30, RGBA::hex(0xFF9AD0), RGBA::hex(0xB0306A)),
                       ink::outline, 1.5f);
        c.fill(Shape::ring(0, 0, 21, 1.5f), ink::gold);
        drawFlower(c, 14, 6, RGBA::hex(0xFFE0F0), RGBA::hex(0xFFE060));
        break;
    case 3:
        for (float s : {-1.0f, 1.0f})
            c.fillOutlined(Shape::polygon({{s * 7, -10}, {s * 16, -22}, {s * 14, -6}}), RGBA::hex(0xF2E6C8),
                           ink::outline, 1.3f);
        c.fillOutlined(Shape::circle(0, 2, 18), RGBA::hex(0xC8323C), ink::outline, 1.5f);
        c.fill(Shape::circle(-6, 0, 3.5f), RGBA::hex(0xFFE040));
        c.fill(Shape::circle(6, 0, 3.5f), RGBA::hex(0xFFE040));
        break;
    case 4:
        c.fillOutlined(Shape::circle(4, 0, 18), RGBA::hex(0xFFD06A), ink::outline, 1.5f);
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::capsule(-30, -8 + i * 8.0f, -14, -8 + i * 8.0f, 2), RGBA::hex(0x3A88C8));
        c.fill(Shape::polygon({{7, -14}, {-2, 2}, {5, 2}, {1, 14}, {12, -3}, {5, -3}}), RGBA(1, 1, 1, 1));
        break;
    // Takes 5 and any other number without a case, so an unknown icon shows the star.
    default:
        c.fillOutlined(Shape::star(0, 0, 5, 11, 26), linear(0, -26, RGBA::hex(0xFFF6A0), 0, 26, RGBA::hex(0xFFB020)),
                       ink::outline, 1.8f);
        break;
    }
}

Canvas hintPicture(const Hint& hint)
{
    Canvas c(500, 96);
    c.fillOutlined(Shape::box(250, 48, 244, 42, 14), linear(0, 6, RGBA::hex(0xFFF6DC), 0, 90, RGBA::hex(0xF2DCA8)),
                   RGBA::hex(0xB8322A), 3);
    // Subtracting the smaller box leaves only a frame 2 wide inside the banner's edge.
    c.fill(Shape::box(250, 48, 236, 34, 10) - Shape::box(250, 48, 234, 32, 9), RGBA::hex(0xD89A5A));
    c.push();
    c.translate(52, 48);
    hintIcon(c, hint.icon);
    c.pop();
    TextRenderer text(assetgen::boldFont());
    const RGBA ink2 = RGBA::hex(0x4A2410);
    bool single = hint.icon == 5;
    float x = 96;
    // Lines shrink to fit the banner.
    auto fit = [&](const char* line, int size) {
        // Tries sizes downwards until the line is at most 500 - 96 - 18 = 386 wide. It gives up at
        // 10 without measuring, so a very long line could still be wider. The renderer is left at
        // the last size tried, which is why callers set the size again before drawing.
        for (; size > 10; --size) {
            text.setSize(size);
            if (text.measure(line) <= 500 - x - 18) break;
        }
        return size;
    };
    // Both lines take the smaller of their fitting sizes, so they match: if one fits at 20 and the
    // other at 17, both use 17. The single layout sizes its lines separately, the heading from 26
    // and the second line from 20.
    int size = std::min(fit(hint.line1, single ? 26 : 20), fit(hint.line2, 20));
    text.setSize(single ? fit(hint.line1, 26) : size);
    if (single) {
        text.draw(c, hint.line1, x, 44, solid(RGBA::hex(0xB8322A)));
        text.setSize(fit(hint.line2, 20));
        text.draw(c, hint.line2, x, 74, solid(ink2));
    } else {
        text.draw(c, hint.line1, x, 42, solid(ink2));
        text.draw(c, hint.line2, x, 70, solid(RGBA::hex(0xB8322A)));
    }
    return c;
}

}  // namespace

void addPictureRecipes(assetgen::Catalog& catalog)
{
    struct Row {
        const char* path;
        // A plain function pointer, so only functions and lambdas without captures fit. That is
        // why the button state and the ice seeds are written inside small lambdas in the table.
        Canvas (*make)();
    };
    // One row per picture, by package path.
    static const Row rows[] = {
        {"map/BG_caodi.png", grass},
        {"map/BG_shatan.png", beach},
        {"map/BG_tudi.png", earth},
        {"map/BG_xue.png", snow},
        {"map/BG_yuanzi.png", courtyard},
        {"ui_R/yxz_tiao_empty.png", staminaFrame},
        {"ui_R/yxz_tiao_full.png", staminaBar},
        {"ui_R/yxz_xiaoguai.png", monsterIcon},
        {"ui_R/yxz_chenghao.png", killTitle},
        {"ui_R/yxz_jinbi.png", coinIcon},
        {"ui_R/yxz_an_stop_a.png", [] { return pauseButton(false); }},
        {"ui_R/yxz_an_stop_b.png", [] { return pauseButton(true); }},
        {"affect/affect_hanbingzhagn_ice01.png", icePalm},
        {"affect/affect_hanbingzhagn_ice02.png", iceSpikes},
        {"affect/affect_hanbingzhagn_ice03.png", iceFrost},
        {"affect/affect_jiuyangshengogn_boom01.png", fireBurst},
        {"affect/affect_jiuyangshengogn_boom02.png", sunRing},
        {"affect/affect_jiuyangshengogn_boom03.png", flare},
        {"affect/affect_rulaishenzhang_boomcloud.png", cloud},
        {"affect/enemy_death_ice01.png", [] { return iceBlock(51); }},
        {"affect/enemy_death_ice02.png", [] { return iceBlock(52); }},
    };
    for (const Row& row : rows) {
        auto make = row.make;
        std::string path = row.path;
        // The function and path are copied into the recipe, so it doesn't depend on the loop
        // variables, which are gone by the time it may run.
        catalog.add(path, [make, path](Package& p) { p.writePicture(path, make()); });
    }
    for (const Hint& hint : kHints) {
        // Points into kHints, which lives as long as the program, so the recipe can keep the
        // pointer after the loop ends.
        const Hint* h = &hint;
        catalog.add(hint.file, [h](Package& p) {
            // Checks the font first, since hintPicture makes its own renderer and has no way to
            // report a problem. If the font can't be used, the recipe fails with the file name and
            // the reason, and writes no picture.
            TextRenderer probe(assetgen::boldFont());
            if (!probe.ok()) {
                p.fail(std::string(h->file) + ": " + probe.problem());
                return;
            }
            p.writePicture(h->file, hintPicture(*h));
        });
    }
}

}  // namespace demo_art
