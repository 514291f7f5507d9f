// The monsters: the ShiSheng reaper, the pumpkin NanGuaGuai, the ghost
// ZuoGui, the two two-hit monsters (a horned imp and a hopping jiangshi),
// the big stone ShiTouRen, and their deaths.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

namespace {

// Draws a mirrored pair of eyes at y = gap and y = -gap for a creature facing +x. A pupil has half
// the white's radius and sits look * r ahead of its centre, so the default look of 0.4 puts its
// front edge at 0.4r + 0.5r = 0.9r, still within the white; a look above 0.5 would push it past
// the rim. The highlight has to come last to lie on top of the pupil.
void eyes(Canvas& c, float x, float gap, float r, RGBA white, RGBA pupil, float look = 0.4f)
{
    for (float side : {-1.0f, 1.0f}) {
        c.fillOutlined(Shape::circle(x, side * gap, r), white, ink::outline, 1.0f);
        c.fill(Shape::circle(x + r * look, side * gap, r * 0.5f), pupil);
        c.fill(Shape::circle(x + r * look - r * 0.2f, side * gap - r * 0.2f, r * 0.18f), RGBA(1, 1, 1, 1));
    }
}

// One swing value is added to one foot's x and subtracted from the other's, so the feet step in
// opposition. Callers draw the feet before the body so that the body lies on top of them.
void feet(Canvas& c, float t, float x, float gap, float r, RGBA colour)
{
    float swing = 6 * wave(t);
    c.fillOutlined(Shape::ellipse(x + swing, -gap, r * 1.3f, r), colour, ink::outline, 1.2f);
    c.fillOutlined(Shape::ellipse(x - swing, gap, r * 1.3f, r), colour, ink::outline, 1.2f);
}

// 3: the pumpkin, a carved glowing face at the front.
void pumpkin(Canvas& c, float t)
{
    const RGBA orange = RGBA::hex(0xFF8A1E);
    feet(c, t, 0, 14, 5, RGBA::hex(0x3F7A2A));
    // Runs at twice the phase of the feet. It scales the base circle, the lobes' distance and
    // their length together, but not the face or stem, so the carved face holds still while the
    // body pulses.
    float squash = 1 + 0.05f * wave(2 * t);
    // Seen from above: lobes around the stem.
    c.fillOutlined(Shape::circle(0, 0, 22 * squash), orange.shade(-0.25f), ink::outline, 1.5f);
    for (int i = 0; i < 8; ++i) {
        // The half-step offset puts lobes at 22.5, 67.5 and so on up to 337.5 degrees, which
        // leaves the seam between two lobes at 0, under the middle of the face. The angle stays in
        // degrees because the ellipse and arc take degrees; only cos and sin need rad(a).
        float a = i * 45.0f + 22.5f;
        float x = 10 * squash * std::cos(rad(a)), y = 10 * squash * std::sin(rad(a));
        c.fill(Shape::ellipse(x, y, 12 * squash, 7.5f, a),
               radial(x - 3, y - 3, 14, orange.shade(0.35f), orange.shade(-0.1f)));
        c.fill(Shape::arc(0, 0, 16 * squash, 0.7f, a + 20, a + 25), orange.shade(-0.45f));
    }
    // Jack-o'-lantern face on the front half.
    RGBA glow = RGBA::hex(0xFFF07A);
    c.fill(Shape::polygon({{8, -12}, {16, -7}, {8, -3}}), glow);
    c.fill(Shape::polygon({{8, 12}, {16, 7}, {8, 3}}), glow);
    // The point (17, 0) is listed twice on purpose: the outline pinches there, giving two
    // triangles that meet in the middle as a jagged grin.
    c.fill(Shape::polygon({{14, -9}, {20, -5}, {17, 0}, {20, 5}, {14, 9}, {17, 0}}), glow);
    c.fill(Shape::capsule(-4, 0, -10, -4, 2.5f), RGBA::hex(0x4A7A22));  // stem
    c.fill(Shape::ellipse(-12, 6, 7, 3.5f, 30), RGBA::hex(0x5FAF3A));   // leaf
    c.fill(Shape::arc(-8, -8, 5, 0.9f, 90, 330), RGBA::hex(0x4A9A2A));  // curly vine
}

// 4: the ghost, head in front, wavy tail trailing.
void ghost(Canvas& c, float t)
{
    std::vector<Vec> tail;
    // Walks the tail's first edge from the head to the tip. The half-width starts at 17, equal to
    // the head's radius, and shrinks to 17 * 0.15 = 2.55 at k = 1, while x runs from -8 to -38.
    // Adding k to the phase makes the ripple travel along the tail.
    for (int i = 0; i <= 12; ++i) {
        float k = i / 12.0f;
        float x = -8 - 30 * k;
        float w = 17 * (1 - k * 0.85f);
        tail.push_back({x, -w + 3 * wave(t + k)});
    }
    // Comes back along the other edge from tip to head, so the points form one closed outline in
    // order; counting upwards here would make the polygon cross itself. The extra 0.5 of phase
    // keeps the two edges from rippling in step.
    for (int i = 12; i >= 0; --i) {
        float k = i / 12.0f;
        float x = -8 - 30 * k;
        float w = 17 * (1 - k * 0.85f);
        tail.push_back({x, w + 3 * wave(t + k + 0.5f)});
    }
    // Head and tail are joined into one shape before drawing, so a single outline and gradient
    // cover both and no line appears where they overlap.
    Shape shape = Shape::circle(4, 0, 17) | Shape::polygon(tail);
    c.fillOutlined(shape, radial(8, -5, 40, RGBA(1, 1, 1, 0.95f), RGBA::hex(0x9FD6F0, 0.85f)), RGBA::hex(0x3A5A7A),
                   1.4f);
    // Little arms waving, hollow eyes and an "o" mouth.
    for (float side : {-1.0f, 1.0f})
        c.fillOutlined(Shape::capsule(6, side * 15, 16, side * (20 + 3 * wave(t)), 3.5f, 2.5f), RGBA(1, 1, 1, 0.95f),
                       RGBA::hex(0x3A5A7A), 1.2f);
    c.fill(Shape::ellipse(11, -6, 3.2f, 4), RGBA::hex(0x1A2A44));
    c.fill(Shape::ellipse(11, 6, 3.2f, 4), RGBA::hex(0x1A2A44));
    c.fill(Shape::ellipse(17, 0, 2.2f, 2.8f + wave(t)), RGBA::hex(0x1A2A44));
}

// 6: TwoHitA, a red horned imp with claws forward.
void imp(Canvas& c, float t)
{
    const RGBA red = RGBA::hex(0xC8323C);
    // The imp is painted from the bottom up: feet, tail, arms, body, then horns and face. The body
    // hides the shoulders at y = 15 and -15, so it has to follow the arms.
    feet(c, t, -4, 12, 5, RGBA::hex(0x6A1A22));
    c.fillOutlined(Shape::polygon({{-22, 0}, {-36, -6 + 2 * wave(t)}, {-33, 0}, {-36, 6 + 2 * wave(t)}}),
                   RGBA::hex(0x8A1A22), ink::outline, 1.2f);  // tail tip
    c.fillOutlined(Shape::capsule(-20, 0, -30, 3 * wave(t), 2.5f), RGBA::hex(0x8A1A22), ink::outline, 1.0f);
    for (float side : {-1.0f, 1.0f}) {
        float reach = 18 + 4 * wave(t + (side > 0 ? 0.5f : 0));
        c.fillOutlined(Shape::capsule(0, side * 15, reach, side * 14, 4.5f, 3.5f), red.shade(-0.1f), ink::outline,
                       1.3f);
        // Three claws per hand. Their bases are 2.5 apart and their tips 3.5 apart, which fans
        // them slightly. They start at reach + 2, inside the hand's 3.5 radius, so no gap shows as
        // the arm moves.
        for (int k = -1; k <= 1; ++k)
            c.fill(Shape::polygon({{reach + 2, side * 14 + k * 2.5f - 1},
                                   {reach + 8, side * 14 + k * 3.5f},
                                   {reach + 2, side * 14 + k * 2.5f + 1}}),
                   RGBA(1, 1, 0.9f, 1));
    }
    c.fillOutlined(Shape::ellipse(-3, 0, 17, 19), radial(-6, -6, 24, red.shade(0.3f), red.shade(-0.3f)), ink::outline,
                   1.5f);
    for (float side : {-1.0f, 1.0f})
        c.fillOutlined(Shape::polygon({{2, side * 9}, {-4, side * 26}, {-6, side * 9}}), RGBA::hex(0xF2E6C8),
                       ink::outline, 1.2f);  // horns
    eyes(c, 8, 6, 4, RGBA::hex(0xFFE040), ink::black, 0.3f);
    c.fill(Shape::polygon({{14, -4}, {16, -2}, {14, -1}}), RGBA(1, 1, 1, 1));
    c.fill(Shape::polygon({{14, 4}, {16, 2}, {14, 1}}), RGBA(1, 1, 1, 1));
}

// 5: TwoHitB, a hopping jiangshi: official's hat, talisman, arms stretched.
void jiangshi(Canvas& c, float t)
{
    // The absolute value keeps hop at zero or above, so the figure only grows from its resting
    // size. Seen from above, growing reads as leaving the ground.
    float hop = std::fabs(wave(t * 0.5f));
    c.push();
    // Applies to everything up to the pop, so the numbers below are in unscaled units. The hands
    // end at 29 + 4.5 = 33.5, which becomes 43.6 at rest and about 47 at hop 1; members() asks for
    // a size of 100, so there is little room to lengthen the arms.
    c.scale(1.3f * (1 + 0.08f * hop));
    const RGBA robe = RGBA::hex(0x2F5E8C), skin = RGBA::hex(0xB8D8A8);
    for (float side : {-1.0f, 1.0f}) {
        c.fillOutlined(Shape::capsule(0, side * 11, 26, side * 8, 5, 4.2f), robe.shade(0.1f), ink::outline, 1.3f);
        c.fillOutlined(Shape::ellipse(29, side * 8, 4.5f, 3.5f), skin, ink::outline, 1.1f);
    }
    c.fillOutlined(Shape::box(-4, 0, 13, 18, 7), linear(0, -18, robe.shade(0.25f), 0, 18, robe.shade(-0.25f)),
                   ink::outline, 1.5f);
    c.fill(Shape::box(-4, 0, 13, 3, 1), RGBA::hex(0xE0B040));  // belt
    // Hat: round black cap with a red button, talisman hanging forward.
    c.fillOutlined(Shape::circle(0, 0, 11), RGBA::hex(0x1E1E26), ink::outline, 1.4f);
    c.fill(Shape::ring(0, 0, 8, 1.2f), RGBA::hex(0x3A3A48));
    c.fillOutlined(Shape::circle(0, 0, 3.5f), RGBA::hex(0xD82C2C), ink::outline, 0.8f);
    c.fillOutlined(Shape::box(15, 0, 7, 4, 0.5f), RGBA::hex(0xF5DC5A), ink::outline, 1.0f);
    c.fill(Shape::capsule(10, 0, 20, 0, 0.8f), RGBA::hex(0xD02020));
    c.fill(Shape::capsule(14, -2.5f, 14, 2.5f, 0.7f), RGBA::hex(0xD02020));
    c.fill(Shape::capsule(17, -2, 17, 2, 0.7f), RGBA::hex(0xD02020));
    c.pop();
}

// 7: ShiTouRen, the big stone golem.
void golem(Canvas& c, float t)
{
    const RGBA stone = RGBA::hex(0x8E8A84);
    // Reseeded on each call, so every frame gets the same boulder sizes and moss spots; a
    // generator that carried on between frames would make the stone flicker. The boulders draw
    // from it before the moss, so adding a boulder also moves the moss.
    Random rng(77);
    for (float side : {-1.0f, 1.0f}) {
        // The half-cycle offset makes the fists punch alternately. Arm, fist, fist shading and
        // moss all add the same punch, which keeps them attached to each other.
        float punch = 14 * wave(t + (side > 0 ? 0.5f : 0));
        c.fillOutlined(Shape::capsule(0, side * 48, 40 + punch, side * 44, 14, 12), stone.shade(-0.15f), ink::outline,
                       2);
        c.fillOutlined(Shape::circle(50 + punch, side * 44, 18),
                       radial(44 + punch, side * 40, 22, stone.shade(0.25f), stone.shade(-0.3f)), ink::outline, 2);
        c.fill(Shape::circle(52 + punch, side * 40, 4), RGBA::hex(0x6F9A4A, 0.8f));  // moss
    }
    // Body of clustered boulders.
    const float rocks[][3] = {{-22, 0, 36}, {-8, -28, 26},  {-8, 28, 26}, {10, -10, 30},
                              {10, 14, 28}, {-36, -20, 20}, {-36, 22, 20}};
    // Rows are x, y and radius, and later rows are painted over earlier ones, so the order of the
    // table decides which boulder is on top. The radius varies by up to 2 either way.
    for (const auto& r : rocks) {
        float rx = r[0], ry = r[1], rr = r[2] + rng.range(-2, 2);
        c.fillOutlined(Shape::circle(rx, ry, rr),
                       radial(rx - rr * 0.4f, ry - rr * 0.4f, rr * 1.6f, stone.shade(0.3f), stone.shade(-0.35f)),
                       ink::outline, 2);
        c.fill(Shape::arc(rx, ry, rr * 0.6f, 1.2f, 200, 260), stone.shade(-0.5f));
    }
    for (int i = 0; i < 8; ++i)
        c.fill(Shape::circle(rng.range(-45, 25), rng.range(-35, 35), rng.range(3, 6)), RGBA::hex(0x6F9A4A, 0.75f));
    // Glowing cracks and eyes on the head (front boulder).
    float g = 0.7f + 0.3f * wave(t);
    c.fill(Shape::capsule(0, -4, 14, 2, 1.4f) | Shape::capsule(14, 2, 24, -6, 1.2f), RGBA::hex(0xFF9A2A, g));
    c.fill(Shape::ellipse(30, -10, 5, 3.5f), RGBA::hex(0xFFB030, g));
    c.fill(Shape::ellipse(30, 10, 5, 3.5f), RGBA::hex(0xFFB030, g));
    c.fill(Shape::circle(31, -10, 2), RGBA(1, 1, 0.8f, 1));
    c.fill(Shape::circle(31, 10, 2), RGBA(1, 1, 0.8f, 1));
}

// Unused sequences 0-2 still hold a small monster each.
void slime(Canvas& c, float t, RGBA colour)
{
    // Width is multiplied by s and height divided by it, so the area stays constant and the blob
    // seems to squash: s = 1.1 gives 19.8 by about 14.5.
    float s = 1 + 0.1f * wave(t);
    c.fillOutlined(Shape::ellipse(0, 0, 18 * s, 16 / s), radial(-5, -5, 22, colour.shade(0.4f), colour.shade(-0.3f)),
                   ink::outline, 1.4f);
    eyes(c, 8, 6, 3.5f, RGBA(1, 1, 1, 1), ink::black);
}

// A sequence's number is its place in these calls, so the three slimes must stay to keep the
// pumpkin at 3, the ghost at 4, the jiangshi at 5, the imp at 6 and the golem at 7.
SpxAnimation members()
{
    SpxAnimation a("memberG");
    Finish f = character();
    a.addSequenceOf(loop(
        6, 64, [](Canvas& c, float t) { slime(c, t, RGBA::hex(0x5ACB5A)); }, f));
    a.addSequenceOf(loop(
        6, 64, [](Canvas& c, float t) { slime(c, t, RGBA::hex(0x9A6AD8)); }, f));
    a.addSequenceOf(loop(
        6, 64, [](Canvas& c, float t) { slime(c, t, RGBA::hex(0x5AA8E8)); }, f));
    a.addSequenceOf(loop(8, 72, pumpkin, f));
    Finish ghostly = glowing(RGBA::hex(0xB8F0FF, 0.8f), 8, 1.0f);
    a.addSequenceOf(loop(8, 96, ghost, ghostly));
    a.addSequenceOf(loop(8, 100, jiangshi, f));
    a.addSequenceOf(loop(8, 96, imp, f));
    a.addSequenceOf(loop(8, 190, golem, f));
    return a;
}

// The reaper: hooded black robe, skull face, scythe; the bite swings it.
void reaper(Canvas& c, float t, float bite)
{
    // A bite of 0 selects the walking pose; a value above 0 is the progress of the attack, up to
    // 1. The scythe, the eyes and the jaw all switch on that test.
    const RGBA robe = RGBA::hex(0x2A2236), robeLight = RGBA::hex(0x4E4266);
    // The attack sweeps the scythe from near -60 degrees through 0 at bite 0.5 to 60 at bite 1.
    // Walking only sways it by 8 times the wave.
    float swing = bite > 0 ? -60 + 120 * bite : 8 * wave(t);
    // Tattered robe trailing behind.
    std::vector<Vec> hem;
    for (int i = 0; i <= 10; ++i) {
        // Eleven points from 100 to 260 degrees, 16 apart, all on the trailing side where cos is
        // negative. Odd points lie 6 further out, which makes the ragged edge, and the phase step
        // per point lets it flutter.
        float a = rad(100 + 160.0f * i / 10);
        float r = 30 + ((i % 2) ? 6 : 0) + 2 * wave(t + i * 0.2f);
        hem.push_back({r * std::cos(a) * 1.1f, r * std::sin(a)});
    }
    c.fillOutlined(Shape::polygon(hem) | Shape::ellipse(-4, 0, 22, 26), radial(-6, -8, 34, robeLight, robe),
                   ink::outline, 1.6f);
    // Scythe: long handle held across, blade at the front.
    c.push();
    // Turns the scythe about the reaper's centre. The pop has to come before the hands, hood and
    // skull, or they would turn with it.
    c.rotate(swing);
    c.fillOutlined(Shape::capsule(-18, 30, 30, -22, 2.6f), RGBA::hex(0x7A4A2A), ink::outline, 1.2f);
    std::vector<Vec> blade = {{30, -22}, {52, -8}, {58, 10}, {48, -4}, {28, -16}};
    c.fillOutlined(Shape::polygon(blade), linear(30, -20, RGBA::hex(0xF0F4FF), 56, 8, RGBA::hex(0x8A94A8)),
                   ink::outline, 1.2f);
    c.pop();
    // Bony hands on the handle.
    c.fillOutlined(Shape::circle(10, -3, 4), RGBA::hex(0xEEE6D2), ink::outline, 1);
    c.fillOutlined(Shape::circle(-6, 14, 4), RGBA::hex(0xEEE6D2), ink::outline, 1);
    // Hood and skull.
    c.fillOutlined(Shape::circle(4, 0, 15), radial(0, -4, 18, robeLight, robe), ink::outline, 1.4f);
    Shape skull = Shape::ellipse(9, 0, 10, 11);
    c.fill(skull, radial(7, -3, 12, RGBA::hex(0xFFFBEF), RGBA::hex(0xCFC6AE)));
    c.fill(Shape::circle(11, -4.5f, 3.2f), RGBA::hex(0x1A0A10));
    c.fill(Shape::circle(11, 4.5f, 3.2f), RGBA::hex(0x1A0A10));
    RGBA eye = RGBA::hex(0xFF3A3A, bite > 0 ? 1.0f : 0.8f);
    c.fill(Shape::circle(12, -4.5f, 1.3f), eye);
    c.fill(Shape::circle(12, 4.5f, 1.3f), eye);
    // Opens and closes within one attack: 2 at the ends, 7 at bite 0.5. The mouth box grows with
    // it, to a half-length of 2.5 + 2.8 = 5.3, while the teeth drawn afterwards stay at x = 16.5.
    float jaw = bite > 0 ? 2 + 5 * std::sin(bite * kPi) : 0;
    c.fill(Shape::box(17 + jaw * 0.3f, 0, 2.5f + jaw * 0.4f, 4 + jaw * 0.3f, 1), RGBA::hex(0x1A0A10));
    for (float y : {-3.0f, -1.0f, 1.0f, 3.0f}) c.fill(Shape::box(16.5f, y, 0.8f, 0.6f), RGBA::hex(0xFFFBEF));
}

SpxAnimation shisheng()
{
    SpxAnimation a("shisheng");
    a.addSequenceOf(loop(
        8, 130, [](Canvas& c, float t) { reaper(c, t, 0); }, character()));
    // Starts at 0.05 because a bite of exactly 0 would draw the first attack frame in the walking
    // pose. At t = 0 the scythe stands at -54 degrees.
    a.addSequenceOf(once(
        8, 130, [](Canvas& c, float t) { reaper(c, t, 0.05f + 0.95f * t); }, character()));
    return a;
}

// Deaths: frame 0 is the strongest picture, since the game keeps showing a
// fresh copy of it.
SpxAnimation deaths()
{
    SpxAnimation a("member_death");
    // Remaps t from 0..1 to 0.3..1, so frame 0 already shows a burst that has opened up. The inner
    // lambda holds draw by reference, so the frames must be drawn before the addSequenceOf
    // statement ends.
    auto onceFromMiddle = [](int n, int size, const std::function<void(Canvas&, float)>& draw) {
        return once(n, size, [&](Canvas& c, float t) { draw(c, 0.3f + 0.7f * t); });
    };
    // Shared by the smoky deaths. The puff grows from radius 26.2 at t = 0.3 to 36 at t = 1 while
    // its alpha falls from about 0.74 to 0.36. The same seed on each frame fixes the sparkles'
    // angles, so they fly straight outwards, shrinking and fading to nothing at t = 1.
    auto smoke = [](Canvas& c, float t, RGBA colour, uint32_t seed) {
        float r = 22 + 14 * t;
        drawPuff(c, 0, 0, r, colour.withAlpha(0.9f * (1 - 0.6f * t)), seed, 8);
        Random rng(seed);
        for (int i = 0; i < 6; ++i) {
            float ang = rng.range(0, 2 * kPi), d = 16 + 26 * t;
            drawSparkle(c, d * std::cos(ang), d * std::sin(ang), 5 * (1 - t) + 1, RGBA::hex(0xFFF4A0, 1 - t));
        }
    };
    a.addSequenceOf(onceFromMiddle(6, 100, [&](Canvas& c, float t) { smoke(c, t, RGBA::hex(0xDADADA), 3); }));  // 0
    a.addSequenceOf(onceFromMiddle(6, 110, [&](Canvas& c, float t) {  // 1: the reaper crumbles to smoke and bones
        smoke(c, t, RGBA::hex(0x4A3E5E), 5);
        c.fill(Shape::ellipse(4, 0, 9, 10), RGBA::hex(0xF4EEDC, 1 - 0.5f * t));
        c.fill(Shape::circle(6, -4, 2.6f), RGBA::hex(0x1A0A10));
        c.fill(Shape::circle(6, 4, 2.6f), RGBA::hex(0x1A0A10));
        for (float s : {-1.0f, 1.0f})
            c.fill(Shape::capsule(-18 - 8 * t, s * (10 + 10 * t), -4 - 8 * t, s * (18 + 10 * t), 2.2f),
                   RGBA::hex(0xF4EEDC, 1 - t * 0.6f));
    }));
    a.addSequenceOf(onceFromMiddle(6, 110, [](Canvas& c, float t) {  // 2: pumpkin splat
        Random rng(9);
        c.fill(Shape::circle(0, 0, 20 + 10 * t), RGBA::hex(0xFFB040, 0.5f * (1 - t)));
        for (int i = 0; i < 9; ++i) {
            // Both random values are drawn again in the same order on each frame, so a chunk keeps
            // its direction and speed. At t = 1 the chunks lie between 29.8 and 46.8 from the
            // centre.
            float ang = rng.range(0, 2 * kPi), d = 6 + 34 * t * rng.range(0.7f, 1.2f);
            // The angle is in radians for cos and sin, and 57.3 converts it to the degrees that
            // the ellipse takes, so a chunk's long side points outwards.
            c.fillOutlined(Shape::ellipse(d * std::cos(ang), d * std::sin(ang), 8, 5, ang * 57.3f), RGBA::hex(0xFF8A1E),
                           ink::outline, 1.1f);
        }
        c.fill(Shape::capsule(-3, 0, -9, -5, 2.5f), RGBA::hex(0x4A7A22));
    }));
    a.addSequenceOf(onceFromMiddle(6, 110, [&](Canvas& c, float t) {  // 3: poof
        smoke(c, t, RGBA::hex(0xF0E8FF), 11);
        c.fill(Shape::ring(0, 0, 20 + 25 * t, 3 * (1 - t) + 0.5f), RGBA(1, 1, 1, 0.9f * (1 - t)));
    }));
    a.addSequenceOf(onceFromMiddle(6, 200, [](Canvas& c, float t) {  // 4: the golem falls apart
        Random rng(21);
        drawPuff(c, 0, 0, 50 + 20 * t, RGBA::hex(0xB8B0A0, 0.7f * (1 - 0.7f * t)), 23, 9);
        for (int i = 0; i < 12; ++i) {
            // The furthest rock reaches 10 + 60 * 1.2 = 82, plus a radius of up to 16, which makes
            // 98: just inside half of the 200 size. Raising any of these numbers calls for a
            // larger size.
            float ang = rng.range(0, 2 * kPi), d = 10 + 60 * t * rng.range(0.6f, 1.2f), r = rng.range(8, 16);
            float x = d * std::cos(ang), y = d * std::sin(ang);
            c.fillOutlined(Shape::circle(x, y, r),
                           radial(x - r * 0.4f, y - r * 0.4f, r * 1.5f, RGBA::hex(0xB0AAA0), RGBA::hex(0x5E5A54)),
                           ink::outline, 1.5f);
        }
    }));
    return a;
}

}  // namespace

// The only entry point to the drawing code above. The recipes capture nothing and build their
// animation when they are run, so registering them draws nothing by itself.
void addMonsterRecipes(assetgen::Catalog& catalog)
{
    catalog.add("member/memberG", [](Package& p) { save(p, "member", members()); });
    catalog.add("member/shisheng", [](Package& p) { save(p, "member", shisheng()); });
    catalog.add("member/member_death", [](Package& p) { save(p, "member", deaths()); });
}

}  // namespace demo_art
