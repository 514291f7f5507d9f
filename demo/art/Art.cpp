/*
 * Turns drawing callbacks into finished animation frames and draws the figures and props that
 * recipes share. A callback passes through centred, which moves the canvas origin to the middle,
 * runs it, and then adds outline, glow and shadow; loop and once call centred for each frame with
 * a phase t. The figures are painted in layers, so the order of the fill calls decides what covers
 * what. Randomly shaped props build their generator from a seed argument, which makes them
 * repeatable from frame to frame.
 */
#include "demo/art/Art.h"

namespace demo_art {

void applyFinish(Canvas& c, const Finish& finish)
{
    // The order matters: glow and shadow are applied to the picture that already has its outline.
    // A width or radius of 0 skips its step, so a default Finish leaves the picture as drawn.
    if (finish.outline > 0) c.outline(finish.outline, finish.outlineColour);
    if (finish.glow > 0) c.glow(finish.glow, finish.glowColour, finish.glowStrength);
    if (finish.shadow) c.shadow(3, 4, 5, ink::shadow);
}

SpxFrame centred(int w, int h, const std::function<void(Canvas&)>& draw, const Finish& finish)
{
    SpxFrame f;
    f.picture = Canvas(w, h);
    f.originX = w * 0.5f;
    f.originY = h * 0.5f;
    // The push and pop pair lets a callback scale or rotate without undoing it, as many recipes
    // do. The finish comes after the pop, outside the callback's transform, so its sizes are in
    // picture pixels.
    f.picture.push();
    f.picture.translate(f.originX, f.originY);
    draw(f.picture);
    f.picture.pop();
    applyFinish(f.picture, finish);
    return f;
}

void save(Package& package, const std::string& dir, const SpxAnimation& animation)
{
    package.writeAnimation(dir, animation);
}

std::vector<SpxFrame> loop(int n, int size, const std::function<void(Canvas&, float)>& draw, const Finish& finish)
{
    std::vector<SpxFrame> frames;
    for (int i = 0; i < n; ++i) {
        // For n = 4, t is 0, 0.25, 0.5 and 0.75. Leaving out 1 avoids showing the same pose twice
        // when the loop wraps. The cast prevents integer division.
        float t = static_cast<float>(i) / n;
        // Capturing by reference is sound because centred runs the callback before it returns and
        // does not keep it.
        frames.push_back(centred(
            size, [&](Canvas& c) { draw(c, t); }, finish));
    }
    return frames;
}

std::vector<SpxFrame> once(int n, int size, const std::function<void(Canvas&, float)>& draw, const Finish& finish)
{
    std::vector<SpxFrame> frames;
    for (int i = 0; i < n; ++i) {
        // For n = 5, t is 0, 0.25, 0.5, 0.75 and 1. A single frame would divide by zero, so it
        // shows the end state instead.
        float t = n > 1 ? static_cast<float>(i) / (n - 1) : 1.0f;
        frames.push_back(centred(
            size, [&](Canvas& c) { draw(c, t); }, finish));
    }
    return frames;
}

void drawGroundShadow(Canvas& c, float rx, float ry)
{
    // Painted around the current origin, so it has to be drawn before the figure that stands on
    // it.
    c.fillSoft(Shape::ellipse(0, 0, rx, ry), RGBA(0, 0, 0, 0.25f), 4);
}

void drawOldWoman(Canvas& c, const WomanPose& pose)
{
    const RGBA dress = RGBA::hex(0x8A4FA3), dressDark = RGBA::hex(0x5E2F78);
    const RGBA shawl = RGBA::hex(0xC23B4E), shoe = RGBA::hex(0x5A3826);
    const RGBA hair = RGBA::hex(0xEDEDF2), hairDark = RGBA::hex(0xB4B4C6);
    // The feet move in opposition: at step 0.25 swing is 7, putting one foot at x = 11 and the
    // other at -3. At step 0 they are level.
    float swing = std::sin(pose.step * 2 * kPi) * 7;
    // Length is multiplied and width divided by the same factor, so the body keeps its area: bob
    // 0.04 makes the dress radii 15.6 and about 18.3. Dots, shawl and shoulders divide by it as
    // well, to stay on the dress edge. bob must stay above -1.
    float squash = 1.0f + pose.bob;
    // Feet step under the dress.
    c.fillOutlined(Shape::ellipse(4 + swing, -8, 6, 4), shoe, ink::outline, 1.2f);
    c.fillOutlined(Shape::ellipse(4 - swing, 8, 6, 4), shoe, ink::outline, 1.2f);
    // Dress with little flowers.
    Shape body = Shape::ellipse(-3, 0, 15 * squash, 19 / squash);
    c.fillOutlined(body, radial(-6, -5, 24, dress.shade(0.15f), dressDark), ink::outline, 1.5f);
    const float dots[][2] = {{-12, -8}, {-10, 7}, {-4, -14}, {-5, 13}, {-14, 0}, {3, -15}, {3, 15}};
    for (const auto& d : dots) {
        c.fill(Shape::circle(d[0], d[1] / squash, 1.8f), RGBA::hex(0xFFB3D9));
        c.fill(Shape::circle(d[0], d[1] / squash, 0.7f), RGBA::hex(0xFFF27A));
    }
    // Shawl over the shoulders.
    Shape shawlShape = Shape::ellipse(0, 0, 9, 18.5f / squash) - Shape::circle(-13, 0, 10);
    // The circle cut from the back of the ellipse reaches x = -3, so the shawl becomes a crescent
    // and the dress shows behind it.
    c.fill(shawlShape, linear(0, -18, shawl.shade(0.2f), 0, 18, shawl.shade(-0.2f)));
    // Arms reaching forward (or hanging at her sides).
    float reach = pose.armsForward ? pose.handReach : 2;
    // With armsForward false the pose's handReach and armSpread are ignored, and the hands rest at
    // y = -19 and 19.
    float spread = pose.armsForward ? pose.armSpread : 19;
    for (float side : {-1.0f, 1.0f}) {
        c.fillOutlined(Shape::capsule(1, side * 14 / squash, reach, side * spread, 4.2f, 3.6f), dress.shade(0.1f),
                       ink::outline, 1.3f);
        c.fillOutlined(Shape::circle(reach + 1, side * spread, 3.6f), ink::skin, ink::outline, 1.2f);
    }
    // Head: grey hair, bun with a hairpin at the back, face at the front.
    c.fillOutlined(Shape::circle(-10, 0, 6.5f), radial(-11, -2, 7, hair, hairDark), ink::outline, 1.3f);
    c.fill(Shape::capsule(-10, -9, -10, 9, 1.2f), RGBA::hex(0xD83232));
    c.fill(Shape::circle(-10, -9, 1.8f), RGBA::hex(0x3DA35D));
    c.fill(Shape::circle(-10, 9, 1.8f), RGBA::hex(0x3DA35D));
    Shape head = Shape::circle(1, 0, 9.5f);
    c.fillOutlined(head, ink::skin, ink::outline, 1.4f);
    // Intersecting with the head keeps the cheek circles from spilling over its edge.
    c.fill(head & Shape::circle(9, -6, 2.6f), RGBA::hex(0xF39A9A));  // rosy cheeks
    c.fill(head & Shape::circle(9, 6, 2.6f), RGBA::hex(0xF39A9A));
    // Hair combed back from the forehead to the bun.
    Shape hairCap = head & Shape::ellipse(-3, 0, 9.5f, 11);
    c.fill(hairCap, radial(-4, -3, 11, hair, hairDark));
    // The strands converge towards the bun: the one for y = -5 runs from -6 at the front to -2.5
    // at the back.
    for (float y : {-5.0f, -2.0f, 1.0f, 4.0f})
        c.fill(Shape::capsule(4.5f, y * 1.2f, -7, y * 0.5f, 0.45f) & hairCap, hairDark.shade(-0.15f));
    c.fill(Shape::arc(1, 0, 9.5f, 1.2f, 120, 240), RGBA::hex(0x3C78D8));  // hair band
    if (pose.dizzy) {
        // Two crossed strokes for each eye replace the glasses.
        for (float side : {-1.0f, 1.0f}) {
            c.fill(Shape::capsule(6, side * 3.6f - 2, 9, side * 3.6f + 2, 0.8f), ink::black);
            c.fill(Shape::capsule(6, side * 3.6f + 2, 9, side * 3.6f - 2, 0.8f), ink::black);
        }
    } else {
        c.fill(Shape::circle(7.5f, -3.6f, 2.4f), RGBA(0.85f, 0.95f, 1, 0.9f));  // round glasses
        c.fill(Shape::circle(7.5f, 3.6f, 2.4f), RGBA(0.85f, 0.95f, 1, 0.9f));
        c.fill(Shape::ring(7.5f, -3.6f, 2.6f, 0.7f), ink::black);
        c.fill(Shape::ring(7.5f, 3.6f, 2.6f, 0.7f), ink::black);
        c.fill(Shape::circle(7.8f, -3.6f, 0.9f), ink::black);
        c.fill(Shape::circle(7.8f, 3.6f, 0.9f), ink::black);
    }
    c.fill(Shape::circle(10.6f, 0, 1.5f), ink::skin.shade(-0.2f));  // nose
}

Vec drawBubbleGun(Canvas& c, float pump)
{
    const RGBA pink = RGBA::hex(0xFF5FA2), teal = RGBA::hex(0x2FC4BE);
    c.fillOutlined(Shape::box(11, 0, 12, 4.5f, 3), linear(0, -5, pink.shade(0.3f), 0, 5, pink.shade(-0.25f)),
                   ink::outline, 1.3f);
    c.fillOutlined(Shape::capsule(21, 0, 31, 0, 3.2f, 2.6f), teal, ink::outline, 1.3f);
    c.fillOutlined(Shape::ring(32, 0, 3.2f, 1.1f), RGBA::hex(0xFFE15A), ink::outline, 0.8f);
    // Soap tank with its pump ring.
    c.fillOutlined(Shape::circle(9, -8.5f, 5.5f), RGBA(0.55f, 0.85f, 1.0f, 0.85f), ink::outline, 1.2f);
    c.fill(Shape::circle(7.5f, -10, 1.8f), RGBA(1, 1, 1, 0.9f));
    // Pumping slides only this ring, from x = 16 at pump 0 back to 13 at pump 1.
    c.fill(Shape::box(16 - pump * 3, 4.5f, 2.5f, 1.3f, 1), RGBA::hex(0xFFE15A));
    // The position is in the gun's own coordinates; a caller that translates or scales the canvas
    // must apply the same to it.
    return {35, 0};
}

void drawSparkle(Canvas& c, float x, float y, float r, RGBA colour)
{
    Shape s = Shape::star(x, y, 4, r * 0.22f, r, -90);
    c.fill(s, colour);
    // The white centre takes the colour's alpha, so a fading sparkle fades as a whole.
    c.fill(Shape::circle(x, y, r * 0.25f), RGBA(1, 1, 1, colour.a));
}

void drawPuff(Canvas& c, float x, float y, float r, RGBA colour, uint32_t seed, int lumps)
{
    Random rng(seed);
    // The lumps are joined into one shape and filled once; separate fills would show seams and
    // darker overlaps with a translucent colour. No lump reaches beyond 1.05 r, as 0.55 + 0.5 is
    // the largest sum.
    Shape cloud = Shape::circle(x, y, r * 0.6f);
    for (int i = 0; i < lumps; ++i) {
        float a = 2 * kPi * i / lumps + rng.range(-0.3f, 0.3f);
        float d = r * rng.range(0.35f, 0.55f);
        cloud = cloud | Shape::circle(x + d * std::cos(a), y + d * std::sin(a), r * rng.range(0.35f, 0.5f));
    }
    c.fill(cloud, radial(x - r * 0.3f, y - r * 0.3f, r * 1.3f, colour.shade(0.35f), colour.shade(-0.15f)));
}

void drawSword(Canvas& c, float length, RGBA blade, RGBA glow)
{
    // The sword is centred on the origin. For length 100 the pommel end is at y = -50, the guard
    // at -28 and the tip at 50. Lengths below about 12 would put the blade's shoulders above the
    // guard.
    float hilt = length * 0.22f;
    float top = -length * 0.5f;
    // Blade from the guard down to the tip.
    std::vector<Vec> edge = {{-3.2f, top + hilt},
                             {3.2f, top + hilt},
                             {3.2f, length * 0.5f - 9},
                             {0, length * 0.5f},
                             {-3.2f, length * 0.5f - 9}};
    Shape bladeShape = Shape::polygon(edge);
    // Painted before the blade, so only the 3.5 wide margin stays visible as a halo.
    c.fill(bladeShape.grown(3.5f), glow.scaledAlpha(0.35f));
    c.fillOutlined(bladeShape, linear(-3, 0, blade.shade(0.6f), 3, 0, blade.shade(-0.2f)), ink::outline, 1.0f);
    c.fill(Shape::capsule(0, top + hilt + 2, 0, length * 0.5f - 8, 0.6f), RGBA(1, 1, 1, 0.8f));
    // Guard, grip, pommel and tassel.
    c.fillOutlined(Shape::box(0, top + hilt, 9, 2.2f, 1.5f), ink::gold, ink::outline, 1.0f);
    c.fillOutlined(Shape::box(0, top + hilt * 0.5f, 2.2f, hilt * 0.45f, 1), RGBA::hex(0x7A3B1E), ink::outline, 1.0f);
    c.fillOutlined(Shape::circle(0, top + 1, 3), ink::gold, ink::outline, 1.0f);
    c.fill(Shape::capsule(0, top, -4, top - 6, 1.2f, 0.6f), RGBA::hex(0xE03030));
}

Shape palmShape(float size)
{
    float k = size / 100.0f;
    Shape palm = Shape::box(0, 12 * k, 26 * k, 28 * k, 14 * k);
    // Each row is centre x, centre y, radius and straight length, for size 100. The first finger
    // runs from y = -13 to -35, and its round end adds 6.5 more.
    const float fingers[][4] = {{-21, -24, 6.5f, 22}, {-8, -34, 7, 28}, {6, -35, 7, 29}, {19, -27, 6.5f, 23}};
    for (const auto& f : fingers)
        palm = palm | Shape::capsule(f[0] * k, (f[1] + f[3] * 0.5f) * k, f[0] * k, (f[1] - f[3] * 0.5f) * k, f[2] * k);
    return palm | Shape::capsule(-28 * k, 16 * k, -46 * k, -2 * k, 7.5f * k, 6 * k);  // thumb
}

void drawPalm(Canvas& c, float size, const Paint& paint) { c.fill(palmShape(size), paint); }

void drawFlower(Canvas& c, float r, int petals, RGBA petal, RGBA centre, float turn)
{
    for (int i = 0; i < petals; ++i) {
        // Angles are in degrees, turn included; five petals stand 72 apart. A petal spans 0.07 r
        // to 1.03 r from the middle, so the centre disc of 0.28 r, drawn last, hides the inner
        // ends.
        float a = turn + 360.0f * i / petals;
        float px = std::cos(rad(a)) * r * 0.55f, py = std::sin(rad(a)) * r * 0.55f;
        c.fillOutlined(Shape::ellipse(px, py, r * 0.48f, r * 0.28f, a),
                       radial(px * 0.3f, py * 0.3f, r, petal.shade(0.45f), petal), ink::outline, 1.0f);
    }
    c.fillOutlined(Shape::circle(0, 0, r * 0.28f), radial(-2, -2, r * 0.3f, centre.shade(0.4f), centre), ink::outline,
                   1.0f);
}

void drawBolt(Canvas& c, Vec a, Vec b, float width, RGBA colour, uint32_t seed)
{
    Random rng(seed);
    const int n = 7;
    Vec prev = a;
    // The line from a to b turned by a right angle, used to push the bends sideways. If a equals b
    // the length is 0, the division is skipped and the points all stay at a.
    float nx = -(b.y - a.y), ny = b.x - a.x;
    float len = std::sqrt(nx * nx + ny * ny);
    if (len > 0) {
        nx /= len;
        ny /= len;
    }
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        // The last offset is 0, so the bolt ends exactly on b. The other bends stray by up to 12
        // percent of the length, or 12 pixels for a 100 pixel bolt.
        float off = (i == n) ? 0 : rng.range(-1.0f, 1.0f) * len * 0.12f;
        Vec p{a.x + (b.x - a.x) * t + nx * off, a.y + (b.y - a.y) * t + ny * off};
        // Wide faint halo, then thin white core, then the translucent colour over both, which
        // tints the core without hiding it.
        c.fill(Shape::capsule(prev.x, prev.y, p.x, p.y, width * 1.8f), colour.scaledAlpha(0.35f));
        c.fill(Shape::capsule(prev.x, prev.y, p.x, p.y, width * 0.6f), RGBA(1, 1, 1, 1));
        c.fill(Shape::capsule(prev.x, prev.y, p.x, p.y, width), colour.scaledAlpha(0.7f));
        prev = p;
    }
}

}  // namespace demo_art
