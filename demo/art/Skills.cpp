// The skill effects: ice, flowers, staffs, rings, the bell shield, palms,
// swords, the vortex, the dragon, the birds and the rest.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

namespace {

const RGBA kJade = RGBA::hex(0x3FCF7A);

void drawStaff(Canvas& c, float length, RGBA colour)
{
    float h = length * 0.5f;
    c.fillOutlined(Shape::capsule(-h, 0, h, 0, 3.6f), linear(0, -4, colour.shade(0.5f), 0, 4, colour.shade(-0.3f)),
                   ink::outline, 1.3f);
    // The joints sit at eighths of the length and leave out both ends, where the caps go. At
    // length 64 they lie from -24 to 24, and the cap from 24 to 32 is drawn later, over half of
    // the last joint.
    for (int i = -3; i <= 3; ++i)
        c.fill(Shape::box(i * length / 8, 0, 1, 3.6f), colour.shade(-0.45f));  // bamboo joints
    c.fillOutlined(Shape::box(h - 4, 0, 4, 4.6f, 1.5f), ink::gold, ink::outline, 1);
    c.fillOutlined(Shape::box(-h + 4, 0, 4, 4.6f, 1.5f), ink::gold, ink::outline, 1);
}

// --- the dragon coiling around her -------------------------------------------

void drawDragon(Canvas& c, float turn, float radius)
{
    const RGBA scales = RGBA::hex(0x2FB86A), belly = RGBA::hex(0xFFD84A);
    // The segments shrink from radius 11 at the head to 3.65 at the tail. With the step of 0.35
    // used below, more than 32 segments would bring the radius below zero.
    const int n = 22;
    for (int i = n - 1; i >= 0; --i) {  // tail first so the head lies on top
        // Each segment lags the one before by 14 degrees, so the body covers 294 degrees. With the
        // head 12 degrees ahead of the first segment, a gap of 54 degrees keeps it from biting the
        // tail.
        float a = rad(turn - i * 14.0f);
        // The ripple depends on the segment and not on the turn, so the wavy shape is carried
        // round unchanged as the dragon circles.
        float r = radius + 4 * std::sin(i * 0.9f);
        float x = r * std::cos(a), y = r * std::sin(a);
        float size = 11 - i * 0.35f;
        c.fillOutlined(Shape::circle(x, y, size),
                       radial(x - 3, y - 3, size * 1.4f, scales.shade(0.35f), scales.shade(-0.3f)), ink::outline, 1.2f);
        c.fill(Shape::circle(x, y, size * 0.35f), belly);
        if (i % 3 == 1) {  // back spikes
            // (nx, ny) points outwards from the circle's centre and (-ny, nx) runs along the body.
            // The spike therefore has its base 3 to each side and its tip 6 beyond the scales.
            float nx = std::cos(a), ny = std::sin(a);
            c.fill(Shape::polygon({{x + nx * size * 0.6f - ny * 3, y + ny * size * 0.6f + nx * 3},
                                   {x + nx * (size + 6), y + ny * (size + 6)},
                                   {x + nx * size * 0.6f + ny * 3, y + ny * size * 0.6f - nx * 3}}),
                   RGBA::hex(0xE84A3A));
        }
    }
    // Head at the leading end, looking along the circle.
    float a = rad(turn + 12);
    float hx = radius * std::cos(a), hy = radius * std::sin(a);
    c.push();
    c.translate(hx, hy);
    // The head's place on the circle is at turn + 12, and another 90 degrees gives the tangent. At
    // turn 0 it sits at 12 degrees and looks along 102, the way the body moves when turn grows.
    c.rotate(turn + 12 + 90);
    // All head parts below are in units 1.5 times larger than the body's, so the skull ellipse of
    // 15 by 11 comes out as 22.5 by 16.5.
    c.scale(1.5f);
    // A flowing red mane behind the head.
    for (int k = 0; k < 5; ++k)
        c.fill(Shape::ellipse(-6 - k * 2.5f, (k % 2 ? 1 : -1) * (5 + k), 7, 3, (k % 2 ? 1 : -1) * 30.0f),
               RGBA::hex(0xE8402A));
    c.fillOutlined(Shape::ellipse(4, 0, 15, 11), radial(2, -4, 16, scales.shade(0.4f), scales.shade(-0.2f)),
                   ink::outline, 1.4f);
    c.fillOutlined(Shape::ellipse(16, 0, 8, 7), scales.shade(0.2f), ink::outline, 1.2f);
    for (float s : {-1.0f, 1.0f}) {
        c.fillOutlined(Shape::capsule(-2, s * 6, -14, s * 14, 2.5f, 1.2f), RGBA::hex(0xFFE9A0), ink::outline,
                       1);                                                         // horns
        c.fill(Shape::capsule(18, s * 5, 30, s * 13, 0.9f), RGBA::hex(0xFFD84A));  // whiskers
        c.fillOutlined(Shape::circle(8, s * 6, 2.8f), RGBA::hex(0xFFF070), ink::outline, 0.8f);
    }
    c.pop();
}

// Sequence 0 is the small dragon alone, swaying through part of a turn; sequence 1 is the large
// one circling her.
SpxAnimation dragon()
{
    SpxAnimation a("affect_xiaolongfuti");
    a.addSequenceOf(loop(
        2, 120, [](Canvas& c, float t) { drawDragon(c, 60 + 30 * t, 34); }, character()));
    a.addSequenceOf(loop(
        8, 220,
        [](Canvas& c, float t) {
            c.fill(Shape::circle(0, 0, 80), radial(0, 0, 80, RGBA::hex(0x7CFFB0, 0.35f), RGBA::hex(0x7CFFB0, 0)));
            WomanPose pose;
            pose.armsForward = true;
            pose.handReach = 12;
            pose.armSpread = 14;
            // The enlargement must end before the dragon is drawn, or its radius of 66 would grow
            // to about 86.
            c.push();
            c.scale(1.3f);
            drawOldWoman(c, pose);
            c.pop();
            // One whole turn over the loop, so the end meets the start without a jump. Drawn after
            // her, so the coils lie on top where they cross.
            drawDragon(c, t * 360, 66);
        },
        character()));
    return a;
}

SpxAnimation orbitStaff()
{
    SpxAnimation a("affect_baodongjiaya");
    a.addSequenceOf(loop(4, 90, [](Canvas& c, float t) {
        c.rotate(-35);
        // The pale band goes down first, so that it shows only as a breathing rim around the
        // staff, while the sparkle drawn last slides along it from -20 to 20.
        c.fill(Shape::capsule(-34, 0, 34, 0, 8 + 2 * wave(t)), kJade.withAlpha(0.25f));
        drawStaff(c, 64, kJade);
        drawSparkle(c, -20 + 40 * t, 0, 4, RGBA(1, 1, 1, 0.9f));
    }));
    return a;
}

// --- the thousand birds ------------------------------------------------------

void drawBird(Canvas& c, float flap, float charge, float trail)
{
    // The bird looks along +x. Flap moves the wing tips, while charge and trail at zero leave out
    // the sparks and the tail streaks altogether.
    const RGBA blue = RGBA::hex(0x4AB8FF), white = RGBA::hex(0xE8F8FF);
    if (trail > 0)
        for (int i = 0; i < 6; ++i) {
            // Trail is a length factor as well as a switch: at 1 the streaks start from -30 back
            // to -100, and at 1.2 from -30 back to -114. They begin alternately above and below
            // the previous ones and all end on the axis.
            float x = -30 - i * 14 * trail;
            c.fill(Shape::capsule(x, -8 + i * 3.0f * ((i % 2) ? 1 : -1), x - 14, 0, 4 - i * 0.5f, 1),
                   blue.withAlpha(0.7f - i * 0.1f));
        }
    for (float s : {-1.0f, 1.0f}) {
        // Only the two outer points move with flap; the roots stay fixed on the body. The leading
        // tip lies at 34 when flap is 0 and at 38.8 when it is 0.6, mirrored by s.
        std::vector<Vec> wing = {{6, s * 6}, {-16, s * (34 + 8 * flap)}, {-30, s * (30 + 10 * flap)}, {-14, s * 10}};
        c.fillOutlined(Shape::polygon(wing), linear(0, 0, white, 0, s * 36, blue), RGBA::hex(0x1A4A8A), 1.4f);
    }
    c.fillOutlined(Shape::ellipse(0, 0, 24, 10), linear(-24, 0, blue, 24, 0, white), RGBA::hex(0x1A4A8A), 1.4f);
    c.fillOutlined(Shape::polygon({{-20, 0}, {-40, -9}, {-36, 0}, {-40, 9}}), blue, RGBA::hex(0x1A4A8A), 1.2f);
    c.fillOutlined(Shape::polygon({{22, -4}, {36, 0}, {22, 4}}), ink::gold, RGBA::hex(0x1A4A8A), 1.0f);
    c.fill(Shape::circle(16, -4, 2), ink::black);
    c.fill(Shape::circle(16, 4, 2), ink::black);
    if (charge > 0) {
        // The seed comes from the charge, so a given charge repeats its sparks while the changing
        // charge of an animation makes them jump. Charge 0.25 gives seed 250.
        Random rng(static_cast<uint32_t>(charge * 1000));
        for (int i = 0; i < 4; ++i) {
            float a0 = rng.range(0, 2 * kPi);
            // Each spark runs outwards from radius 30 to 46 and 0.4 radians further round, so it
            // looks flung off rather than straight.
            Vec from{30 * std::cos(a0), 30 * std::sin(a0)};
            Vec to{46 * std::cos(a0 + 0.4f), 46 * std::sin(a0 + 0.4f)};
            drawBolt(c, from, to, 1.6f, RGBA::hex(0xBFF0FF), rng.below(1000));
        }
    }
}

// The three sequences are the resting bird, the bird gathering its charge and the bird in flight.
// They share one finish so that the glow does not change when the game switches between them.
SpxAnimation birds()
{
    SpxAnimation a("affect_qianniao");
    Finish f = glowing(RGBA::hex(0x8AD8FF, 0.7f), 10);
    a.addSequenceOf(loop(
        4, 130, [](Canvas& c, float t) { drawBird(c, -0.6f + 0.1f * wave(t), 0, 0); }, f));
    // The charge starts at 0.2 rather than 0, so sparks are present from the first frame.
    a.addSequenceOf(loop(
        6, 130, [](Canvas& c, float t) { drawBird(c, 0.6f * wave(t), 0.2f + t, 0); }, f));
    a.addSequenceOf(loop(
        4, 200, [](Canvas& c, float t) { drawBird(c, -0.3f, 0.5f + t, 1 + 0.2f * wave(t)); }, f));
    return a;
}

// --- palms -------------------------------------------------------------------

SpxAnimation palmBlast()
{
    SpxAnimation a("affect_paishandaohai");
    a.addSequenceOf(once(
        10, 380,
        [](Canvas& c, float t) {
            Paint gold = radial(0, 0, 70, RGBA::hex(0xFFF4B0), RGBA::hex(0xE8A020));
            if (t < 0.4f) {  // the palm comes down out of the sky
                // Rescales the first 0.4 of the time to 0..1. At t 0.2, k is 0.5, and the palm has
                // scale 1.45 and opacity 0.675: it shrinks and firms up as it nears the ground.
                float k = t / 0.4f;
                c.fillSoft(Shape::ellipse(0, 10, 60 * k, 50 * k), RGBA(0, 0, 0, 0.3f * k), 10);
                c.push();
                c.scale(1.9f - 0.9f * k);
                // The same gold gradient as the paint above, worked out point by point so that its
                // opacity can follow k. At 70 from the middle the darker colour is reached, and
                // clamp01 holds it beyond that.
                drawPalm(c, 130, [k](float x, float y) {
                    RGBA g = mix(RGBA::hex(0xFFF4B0), RGBA::hex(0xE8A020), clamp01(std::sqrt(x * x + y * y) / 70));
                    return g.withAlpha(0.35f + 0.65f * k);
                });
                c.pop();
                // The fall and the impact are separate pictures; going on from here would draw
                // cracks and rocks before the palm has landed.
                return;
            }
            // The impact has its own clock from 0 to 1, so t 0.7 is halfway through it.
            float k = (t - 0.4f) / 0.6f;
            // Shock rings and flying rocks, then the print stays.
            for (int i = 0; i < 3; ++i) {
                // The rings follow each other 30 apart. The third would start at -20, so the test
                // below holds it back until k is past about 0.27.
                float r = 40 + (k * 150 - i * 30);
                if (r > 20) c.fill(Shape::ring(0, 0, r, 6 * (1 - k) + 1), RGBA::hex(0xFFE070, 0.8f * (1 - k)));
            }
            // The same seed in each frame keeps each rock on its own direction while only d grows,
            // from 60 to 170. A seed that varied with t would scatter them anew in each frame.
            Random rng(5);
            for (int i = 0; i < 10; ++i) {
                float ang = rng.range(0, 2 * kPi), d = 60 + 110 * k;
                c.fillOutlined(Shape::circle(d * std::cos(ang), d * std::sin(ang), 6 * (1 - k) + 2),
                               RGBA::hex(0x9A7A5A), ink::outline, 1);
            }
            c.fill(Shape::circle(0, 0, 90), RGBA::hex(0x5A3A1A, 0.35f));
            for (int i = 0; i < 8; ++i) {
                float ang = rad(i * 45.0f + 10);
                c.fill(Shape::capsule(40 * std::cos(ang), 40 * std::sin(ang), 110 * std::cos(ang + 0.1f),
                                      110 * std::sin(ang + 0.1f), 2.2f, 0.5f),
                       RGBA::hex(0x3A2410, 0.8f));
            }
            drawPalm(c, 130, gold);
            // The white flash fades out over the first quarter, with opacity 0.48 at k 0.1. The
            // condition also keeps the opacity from going negative later.
            if (k < 0.25f) c.fill(Shape::circle(0, 0, 120), RGBA(1, 1, 0.9f, 0.8f * (1 - k * 4)));
        },
        glowing(RGBA::hex(0xFFD040, 0.7f), 10, 0.8f)));
    return a;
}

// Eight sequences, numbered by the order of the calls: the giant palm first, then seven prints
// which differ only in edge colour and turn. Reordering the calls would change which picture a
// sequence number shows.
SpxAnimation buddhaPalm()
{
    SpxAnimation a("affect_rulaishenzhang");
    // 0: the giant golden palm with its halo.
    a.addSequenceOf(loop(
        6, 320,
        [](Canvas& c, float t) {
            for (int i = 0; i < 16; ++i) {
                // The sixteen rays are 22.5 degrees apart and turn by just that much over the
                // loop, so each ends where its neighbour began and the repeat cannot be seen. The
                // star of eight points does the same with 45 degrees.
                float ang = rad(i * 22.5f + t * 22.5f);
                c.fill(Shape::polygon({{0, 0},
                                       {150 * std::cos(ang - 0.06f), 150 * std::sin(ang - 0.06f)},
                                       {150 * std::cos(ang + 0.06f), 150 * std::sin(ang + 0.06f)}}),
                       RGBA::hex(0xFFE890, 0.35f));
            }
            c.fill(Shape::ring(0, 0, 120, 4), RGBA::hex(0xFFD040, 0.8f));
            drawPalm(c, 230, radial(0, 0, 130, RGBA::hex(0xFFF8D0), RGBA::hex(0xE09A18)));
            c.fill(Shape::star(0, 20, 8, 8, 16, t * 45), RGBA::hex(0xFF5A3A, 0.9f));  // the mark in the palm
        },
        glowing(RGBA::hex(0xFFD040, 0.8f), 14, 1.0f)));
    // 1-7: palm prints pressed into the ground; 2-4 golden, 5-7 fiery.
    auto print = [](RGBA edge, float turn) {
        return once(
            6, 170,
            [edge, turn](Canvas& c, float t) {
                c.rotate(turn);
                // The palm is fully pressed by half time. At t 0.25, k is 0.5 and the scale 1.125;
                // from t 0.5 on it stays at 1.
                float k = std::min(1.0f, t * 2);
                c.fill(Shape::circle(0, 0, 70), RGBA::hex(0x3A2410, 0.3f));
                c.push();
                c.scale(1.25f - 0.25f * k);
                // A paint that ignores the position, which gives a flat dark print instead of the
                // shaded palm.
                drawPalm(c, 110, [edge](float, float) { return RGBA::hex(0x4A2A10, 0.85f); });
                c.pop();
                // The ring widens from 50 to 70 and fades to nothing, so only the print and its
                // cracks are left at the end.
                c.fill(Shape::ring(0, 0, 50 + 20 * t, 3 * (1 - t) + 0.5f), edge.withAlpha(1 - t));
                for (int i = 0; i < 6; ++i) {
                    float ang = rad(i * 60.0f + 15);
                    c.fill(Shape::capsule(45 * std::cos(ang), 45 * std::sin(ang), 75 * std::cos(ang),
                                          75 * std::sin(ang), 1.6f, 0.4f),
                           RGBA::hex(0x2A1808, 0.8f));
                }
            },
            glowing(edge, 8, 1.0f));
    };
    a.addSequenceOf(print(RGBA::hex(0xFFF0A0), 0));
    a.addSequenceOf(print(RGBA::hex(0xFFD040), -20));
    a.addSequenceOf(print(RGBA::hex(0xFFD040), 0));
    a.addSequenceOf(print(RGBA::hex(0xFFD040), 20));
    a.addSequenceOf(print(RGBA::hex(0xFF6A2A), -15));
    a.addSequenceOf(print(RGBA::hex(0xFF6A2A), 10));
    a.addSequenceOf(print(RGBA::hex(0xFF6A2A), 30));
    return a;
}

// --- the golden bell --------------------------------------------------------

void drawBell(Canvas& c, float t, float alpha)
{
    // Alpha fades the dome, rings, studs and glint together, which lets bellShield() dissolve the
    // bell with one number. The glint goes once round as t runs from 0 to 1, so a loop closes.
    RGBA gold = ink::gold;
    c.fill(Shape::circle(0, 0, 60),
           radial(-15, -15, 70, RGBA::hex(0xFFF6C0, 0.35f * alpha), gold.withAlpha(0.55f * alpha)));
    c.fill(Shape::ring(0, 0, 58, 3), gold.shade(-0.2f).withAlpha(alpha));
    c.fill(Shape::ring(0, 0, 44, 1.5f), gold.withAlpha(0.8f * alpha));
    c.fill(Shape::ring(0, 0, 26, 1.5f), gold.withAlpha(0.8f * alpha));
    for (int i = 0; i < 12; ++i) {
        float ang = rad(i * 30.0f);
        c.fill(Shape::circle(51 * std::cos(ang), 51 * std::sin(ang), 3), gold.shade(0.3f).withAlpha(alpha));
    }
    c.fillOutlined(Shape::circle(0, 0, 9), gold, ink::outline, 1.2f);                      // the bell's crown knob
    c.fill(Shape::arc(0, 0, 52, 6, t * 360, t * 360 + 50), RGBA(1, 1, 1, 0.45f * alpha));  // a glint going round
}

// Sequence 0 is the standing shield and sequence 1 the shield bursting outwards. Both use the same
// bell, so the burst starts from the picture the player was already seeing.
SpxAnimation bellShield()
{
    SpxAnimation a("affect_jinzhongzhao");
    a.addSequenceOf(loop(
        6, 150, [](Canvas& c, float t) { drawBell(c, t, 1); }, glowing(RGBA::hex(0xFFD040, 0.6f), 8)));
    a.addSequenceOf(loop(
        8, 240,
        [](Canvas& c, float t) {
            float r = 60 + 45 * t;
            c.fill(Shape::ring(0, 0, r, 8 * (1 - t) + 2), RGBA::hex(0xFFE070, 1 - 0.7f * t));
            // Seeding afresh in each frame gives every shard the same angle and the same share of
            // r, so the shards fly straight out as r grows from 60 to 105. Two numbers are drawn
            // per shard; another draw in this loop would rearrange them all.
            Random rng(4);
            for (int i = 0; i < 12; ++i) {
                float ang = rng.range(0, 2 * kPi), d = r * rng.range(0.7f, 1.1f);
                float x = d * std::cos(ang), y = d * std::sin(ang);
                c.fillOutlined(Shape::polygon({{x, y - 6}, {x + 5, y + 4}, {x - 5, y + 3}}), ink::gold, ink::outline,
                               1);
            }
            // Drawn over the shards and fading as they spread.
            drawBell(c, t, 1 - t);
        },
        glowing(RGBA::hex(0xFFD040, 0.7f), 10)));
    return a;
}

// --- the iron ball ----------------------------------------------------------

void drawIronBall(Canvas& c, float spin, float r, RGBA flame)
{
    // The flames trail towards -x, each smaller and paler than the last, so the ball is meant to
    // fly along +x. The fifth has radius 0.9 r - 20, which needs r above about 22.3; the callers
    // use 40 and 28.
    for (int i = 0; i < 5; ++i)
        c.fill(Shape::circle(-r * 0.4f - i * 9, 3 * wave(spin + i * 0.2f), r * 0.9f - i * 5),
               flame.withAlpha(0.5f - i * 0.08f));
    for (int i = 0; i < 10; ++i) {
        // Ten spikes 36 degrees apart move on by one gap over the loop, so a short loop looks like
        // endless rolling.
        float ang = rad(spin * 36 + i * 36.0f);
        // The spike bases reach 2 inside the rim, and the ball drawn afterwards covers them,
        // leaving no seam.
        c.fillOutlined(Shape::polygon({{(r - 2) * std::cos(ang - 0.2f), (r - 2) * std::sin(ang - 0.2f)},
                                       {(r + 14) * std::cos(ang), (r + 14) * std::sin(ang)},
                                       {(r - 2) * std::cos(ang + 0.2f), (r - 2) * std::sin(ang + 0.2f)}}),
                       RGBA::hex(0xC8CED6), ink::outline, 1.2f);
    }
    c.fillOutlined(Shape::circle(0, 0, r),
                   radial(-r * 0.4f, -r * 0.4f, r * 1.5f, RGBA::hex(0x9AA2AC), RGBA::hex(0x25292E)), ink::outline, 2);
    c.fill(Shape::ellipse(-r * 0.35f, -r * 0.35f, r * 0.3f, r * 0.18f, -40), RGBA(1, 1, 1, 0.6f));
}

// Sequence 0 is the large ball with orange flames, sequence 1 the smaller one with blue flames,
// and sequence 2 the ball breaking up to let her out.
SpxAnimation ironBall()
{
    SpxAnimation a("affect_kuangshentieqiu");
    a.addSequenceOf(loop(
        4, 170, [](Canvas& c, float t) { drawIronBall(c, t, 40, RGBA::hex(0xFF6A1A)); }, character()));
    a.addSequenceOf(loop(
        4, 130, [](Canvas& c, float t) { drawIronBall(c, t, 28, RGBA::hex(0x4AB0FF)); }, character()));
    a.addSequenceOf(once(6, 190, [](Canvas& c, float t) {
        drawPuff(c, 0, 0, 40 + 35 * t, RGBA::hex(0xC8C0B8, 0.9f * (1 - 0.5f * t)), 31, 9);
        Random rng(8);
        for (int i = 0; i < 8; ++i) {
            // The fragments move from 15 to 70 away while shrinking from radius 9 to 5. The fixed
            // seed above keeps each on its own line.
            float ang = rng.range(0, 2 * kPi), d = 15 + 55 * t;
            c.fillOutlined(Shape::circle(d * std::cos(ang), d * std::sin(ang), 9 - 4 * t), RGBA::hex(0x5A6068),
                           ink::outline, 1.2f);
        }
        WomanPose pose;
        pose.armsForward = false;
        c.push();
        // She grows from 0.6 to full size and is drawn last, so she seems to step out of the
        // smoke.
        c.scale(0.6f + 0.4f * t);
        drawOldWoman(c, pose);
        c.pop();
    }));
    return a;
}

// --- the dog-beating staff --------------------------------------------------

SpxAnimation dogStaff()
{
    SpxAnimation a("affect_dagoubangfa");
    // A still picture is passed as a list of one frame, because a sequence is made from a list
    // even when nothing moves.
    a.addSequenceOf({centred(
        110,
        [](Canvas& c) {
            c.rotate(-30);
            drawStaff(c, 90, kJade);
        },
        character())});
    a.addSequenceOf(loop(4, 120, [](Canvas& c, float t) {
        c.rotate(-30);
        c.fill(Shape::capsule(-48, 0, 48, 0, 10 + 3 * wave(t)), kJade.withAlpha(0.3f));
        drawStaff(c, 90, kJade);
    }));
    a.addSequenceOf(loop(
        4, 190,
        [](Canvas& c, float t) {  // the flying staff, spun by the game
            // Three arcs of 40 degrees join end to end: -50 to -10, -90 to -50 and -130 to -90,
            // each thinner and fainter. They are drawn before the rotation, so they stay in place
            // while the staff moves.
            for (int i = 1; i <= 3; ++i)
                c.fill(Shape::arc(0, 0, 70, 5 - i, -40.0f * i - 10, -40.0f * i + 30),
                       kJade.withAlpha(0.5f - i * 0.12f));
            c.rotate(t * 30);
            drawStaff(c, 150, kJade);
        },
        glowing(RGBA::hex(0x8AFFB8, 0.6f), 8)));
    a.addSequenceOf(loop(
        8, 190,
        [](Canvas& c, float t) {  // her body twirling the staff
            // The spin is kept to the ring and the staff; without the matching pop she would whirl
            // round with them.
            c.push();
            c.rotate(t * 360);
            c.fill(Shape::ring(0, 0, 62, 6), kJade.withAlpha(0.25f));
            drawStaff(c, 130, kJade);
            c.pop();
            WomanPose pose;
            pose.handReach = 6;
            pose.armSpread = 16;
            c.scale(1.3f);
            drawOldWoman(c, pose);
        },
        character()));
    return a;
}

// --- the soul-dissolving slippers -------------------------------------------

void drawSlipper(Canvas& c, RGBA upper, RGBA trim)
{
    // The sole's outline is kept as a shape because the upper and the trim are both cut to it. The
    // toe points along +x.
    Shape sole = Shape::ellipse(0, 0, 42, 17);
    c.fillOutlined(sole, RGBA::hex(0xF2E8D8), ink::outline, 1.6f);
    // Intersecting with the sole stops the upper from spilling over the edge where the two
    // ellipses differ.
    Shape top = Shape::ellipse(14, 0, 27, 15) & sole;
    c.fill(top, radial(18, -5, 30, upper.shade(0.35f), upper.shade(-0.2f)));
    // The trim is cut to a sole grown by 1, so it may lie over the dark outline but not stick out
    // beyond it.
    c.fill(Shape::arc(0, 0, 40, 1.6f, -60, 60) & sole.grown(1), trim);
    c.push();
    c.translate(18, 0);
    drawFlower(c, 9, 5, RGBA::hex(0xFFC0D8), RGBA::hex(0xFFE060));
    c.pop();
    c.fill(Shape::ellipse(-20, 0, 14, 9), RGBA::hex(0xD8CCB8));  // heel, worn
}

// The three sequences are the same slipper in plain, ice and fire form. Streaks, sparkles and
// flames are drawn before the slipper so that they appear behind it.
SpxAnimation slippers()
{
    SpxAnimation a("affect_anranxiaohunxie");
    a.addSequenceOf(loop(
        4, 150,
        [](Canvas& c, float t) {
            for (int i = 0; i < 3; ++i)
                c.fill(Shape::capsule(-48 - i * 6, -14 + i * 14, -66 - 8 * t, -14 + i * 14, 1.5f), RGBA(1, 1, 1, 0.6f));
            drawSlipper(c, RGBA::hex(0xD8243A), ink::gold);
        },
        character()));
    a.addSequenceOf(loop(
        4, 160,
        [](Canvas& c, float t) {
            // The fixed seed holds the sparkles in place; only their size changes, each shifted by
            // 0.15 so that they twinkle in turn.
            Random rng(3);
            for (int i = 0; i < 7; ++i)
                drawSparkle(c, rng.range(-60, 40), rng.range(-30, 30), 4 + 3 * wave(t + i * 0.15f),
                            RGBA::hex(0xDFF8FF));
            drawSlipper(c, RGBA::hex(0x3A9AE8), RGBA::hex(0xDFF8FF));
            // Taking the smaller ellipse from the larger leaves a band 6 wide at toe and heel and
            // 5 at the sides, laid over the finished slipper.
            c.fill(Shape::ellipse(0, 0, 44, 19) - Shape::ellipse(0, 0, 38, 14),
                   RGBA::hex(0xBFEFFF, 0.8f));  // frost rim
        },
        glowing(RGBA::hex(0x9FE7FF, 0.8f), 10)));
    a.addSequenceOf(loop(
        4, 170,
        [](Canvas& c, float t) {
            for (int i = 0; i < 6; ++i) {
                float x = -40 - i * 8 + 6 * wave(t + i * 0.17f);
                // The remainder puts the flames into three rows at -12, 0 and 12. Later ones start
                // further back and are smaller and paler, and each sways out of step with the
                // others.
                c.fill(Shape::ellipse(x, (i % 3 - 1) * 12.0f, 16 - i, 8 - i * 0.7f),
                       RGBA::hex(0xFF8A1A, 0.75f - i * 0.1f));
                c.fill(Shape::ellipse(x + 4, (i % 3 - 1) * 12.0f, 8 - i * 0.6f, 4),
                       RGBA::hex(0xFFE060, 0.8f - i * 0.1f));
            }
            drawSlipper(c, RGBA::hex(0x2A1A1A), RGBA::hex(0xFF6A1A));
        },
        glowing(RGBA::hex(0xFF7A22, 0.8f), 10)));
    return a;
}

// --- the nine swords --------------------------------------------------------

SpxAnimation swords()
{
    SpxAnimation a("affect_dugujiujian");
    // Most draw functions below hold these colours by reference, so the frames have to be drawn
    // before this function returns.
    const RGBA steel = RGBA::hex(0xC8DCF0), glow = RGBA::hex(0x7FD8FF);
    a.addSequenceOf(once(
        6, 130,
        [&](Canvas& c, float t) {  // 0: a sword flashes into the ring
            c.scale(0.6f + 0.4f * t);
            drawSword(c, 90, steel, glow);
            // The flash shrinks as the sword grows: at t 0.5 its points reach 30 at opacity 0.4.
            // At t 1 it would be invisible, so it is left out.
            if (t < 1) c.fill(Shape::star(0, 0, 4, 6, 40 * (1 - t) + 10, 45), RGBA(1, 1, 1, 0.8f * (1 - t)));
        },
        glowing(RGBA::hex(0x7FD8FF, 0.6f), 8)));
    a.addSequenceOf({centred(130, [&](Canvas& c) { drawSword(c, 90, steel, glow); })});  // 1
    a.addSequenceOf(loop(
        4, 130,
        [&](Canvas& c, float t) {  // 2: the ready swords hum
            c.fill(Shape::capsule(0, -40, 0, 44, 10 + 3 * wave(t)), glow.withAlpha(0.3f));
            drawSword(c, 90, steel.shade(0.2f), glow);
        },
        glowing(RGBA::hex(0x7FD8FF, 0.8f), 10)));
    auto beam = [&](float length) {
        // The picture is 30 longer than the beam, leaving 15 at each end for the round tips and
        // the glow. The draw function copies the length, which lives only as long as this call.
        return loop(
            4, static_cast<int>(length + 30),
            [=](Canvas& c, float t) {
                float h = length * 0.5f;
                c.fill(Shape::capsule(0, -h, 0, h, 7 + 2 * wave(t)), glow.withAlpha(0.4f));
                c.fill(Shape::capsule(0, -h, 0, h, 2.2f), RGBA(1, 1, 1, 1));
                for (int i = 0; i < 3; ++i)
                    drawSparkle(c, 0, -h + length * std::fmod(t + i / 3.0f, 1.0f), 5, RGBA::hex(0xDFF8FF));
            },
            glowing(glow, 8));
    };
    a.addSequenceOf(beam(138));  // 3: along the top row (turned by the game)
    a.addSequenceOf(beam(84));   // 4: down the left column
    return a;
}

// --- six-meridian sword qi --------------------------------------------------

SpxAnimation fingerSword()
{
    SpxAnimation a("affect_liumaishenjian");
    a.addSequenceOf(loop(
        4, 170,
        [](Canvas& c, float t) {
            std::vector<Vec> blade = {{-55, -4}, {30, -9}, {62, 0}, {30, 9}, {-55, 4}};
            // The blade is drawn twice from the same points: first grown by a pulsing amount as a
            // halo, then at its true size. It fades towards the tail at -55 and is opaque at the
            // tip.
            c.fill(Shape::polygon(blade).grown(6 + 2 * wave(t)), RGBA::hex(0x6AF0FF, 0.35f));
            c.fill(Shape::polygon(blade), linear(-55, 0, RGBA::hex(0x6AF0FF, 0.2f), 62, 0, RGBA::hex(0xDFFFFF)));
            c.fill(Shape::capsule(-40, 0, 55, 0, 1.5f), RGBA(1, 1, 1, 1));
            for (int i = 0; i < 3; ++i)
                drawSparkle(c, -50 + 35.0f * i + 10 * t, 7 * wave(t + i * 0.3f), 4, RGBA(1, 1, 1, 0.9f));
        },
        glowing(RGBA::hex(0x6AF0FF, 0.8f), 10)));
    return a;
}

// --- the explosive hand arrow -----------------------------------------------

void drawArrow(Canvas& c, float glow)
{
    // The arrow points along +x. Glow only adds to the radius of the fuse spark, so the same
    // drawing serves as a still at 0 and as a flickering arrow when it follows wave(t).
    c.fillOutlined(Shape::capsule(-34, 0, 20, 0, 1.8f), RGBA::hex(0x8A5A2A), ink::outline, 1.1f);
    for (float s : {-1.0f, 1.0f})
        c.fillOutlined(Shape::polygon({{-34, 0}, {-44, s * 8}, {-26, s * 1.5f}}), RGBA::hex(0xE03030), ink::outline, 1);
    c.fillOutlined(Shape::box(14, 0, 5, 4.5f, 1.5f), RGBA::hex(0x3A3A3A), ink::outline, 1);  // the charge
    c.fillOutlined(Shape::polygon({{19, -5}, {32, 0}, {19, 5}}), RGBA::hex(0xD8DCE0), ink::outline, 1.1f);
    c.fill(Shape::circle(12, -5, 2.5f + glow), RGBA::hex(0xFFB030, 0.9f));  // the fuse spark
}

SpxAnimation handArrow()
{
    SpxAnimation a("affect_cibaoshoulijian");
    a.addSequenceOf({centred(
        100, [](Canvas& c) { drawArrow(c, 0); }, character())});  // 0
    a.addSequenceOf(loop(
        4, 190,
        [](Canvas& c, float t) {  // 1: her body with the arrow crossbow
            // This scale covers both the crossbow and her; the push below it confines the further
            // moves to the weapon.
            c.scale(1.35f);
            c.push();
            c.translate(14, 0);
            c.fillOutlined(Shape::arc(8, 0, 16, 2.2f, -70, 70), RGBA::hex(0x7A4A2A), ink::outline, 1.1f);
            // The string starts at the ends of the bow, about (13.5, -15) and (13.5, 15), and
            // meets at (2, 0), so it looks drawn back. The 70 degrees have to match the arc, or
            // the string would miss the tips.
            c.fill(Shape::capsule(8 + 16 * std::cos(rad(70)), -16 * std::sin(rad(70)), 2, 0, 0.6f),
                   RGBA(1, 1, 1, 0.8f));
            c.fill(Shape::capsule(8 + 16 * std::cos(rad(70)), 16 * std::sin(rad(70)), 2, 0, 0.6f), RGBA(1, 1, 1, 0.8f));
            c.scale(0.7f);
            // The shift comes after the scale, so it moves the arrow by 9.8 and not 14 in the
            // bow's units.
            c.translate(14, 0);
            drawArrow(c, wave(t));
            c.pop();
            WomanPose pose;
            pose.handReach = 14;
            drawOldWoman(c, pose);
        },
        character()));
    a.addSequenceOf(loop(
        4, 110, [](Canvas& c, float t) { drawArrow(c, 1 + wave(t)); }, character()));  // 2: in flight
    a.addSequenceOf(once(
        10, 280,
        [](Canvas& c, float t0) {  // 3: the blast, ending in faint smoke
            // Time stops at 0.85 of the full fade, so the last frame keeps an opacity of 0.15
            // instead of being empty.
            float t = t0 * 0.85f;
            // The square root makes the blast leap out and then slow down: a quarter of the way
            // through t the radius is already 80, and it ends at about 114.
            float r = 40 + 80 * std::sqrt(t);
            c.fill(Shape::circle(0, 0, r),
                   radial(0, 0, r, RGBA::hex(0xFFF6B0, 1 - t), RGBA::hex(0xFF5A1A, 0.6f * (1 - t))));
            Random rng(12);
            for (int i = 0; i < 9; ++i) {
                float ang = rng.range(0, 2 * kPi), d = r * 0.7f;
                drawPuff(c, d * std::cos(ang), d * std::sin(ang), 26 * (1 - 0.5f * t), RGBA::hex(0xFF8A2A, 1 - t),
                         i + 40, 5);
            }
            c.fill(Shape::ring(0, 0, r + 10, 4 * (1 - t) + 1), RGBA(1, 1, 1, 0.8f * (1 - t)));
        },
        glowing(RGBA::hex(0xFF8A2A, 0.8f), 12)));
    return a;
}

// --- the vortex -------------------------------------------------------------

void drawVortex(Canvas& c, float t, float r, RGBA inner, RGBA outer)
{
    c.fill(Shape::circle(0, 0, r), radial(0, 0, r, inner.withAlpha(0.6f), outer.withAlpha(0.0f)));
    for (int arm = 0; arm < 5; ++arm)
        for (int i = 0; i < 26; ++i) {
            float k = i / 26.0f;
            // Each arm winds through almost 300 degrees. The five arms are 72 degrees apart and
            // turn by 72 over the loop, so each takes the next one's place and the swirl seems
            // never to restart.
            float ang = rad(arm * 72 + k * 300 + t * 72);
            // The dots run from 0.1 r out to about 0.92 r, growing and fading on the way. The dark
            // eye drawn last has radius 0.16 r and hides the crowded inner ends.
            float d = r * (0.1f + 0.85f * k);
            c.fill(Shape::circle(d * std::cos(ang), d * std::sin(ang), 2 + 6 * k),
                   mix(inner, outer, k).withAlpha(0.85f - 0.5f * k));
        }
    c.fill(Shape::circle(0, 0, r * 0.16f), RGBA::hex(0x140A24));
}

SpxAnimation vortex()
{
    SpxAnimation a("affect_xixingdafa");
    a.addSequenceOf(loop(
        6, 210, [](Canvas& c, float t) { drawVortex(c, t, 90, RGBA::hex(0xE8B8FF), RGBA::hex(0x6A2AC8)); },
        glowing(RGBA::hex(0xB070FF, 0.6f), 10)));
    a.addSequenceOf(loop(
        6, 260,
        [](Canvas& c, float t) {
            drawVortex(c, t, 115, RGBA::hex(0xFFF0B0), RGBA::hex(0x8A2AD8));
            for (int i = 0; i < 6; ++i) {
                // As with the arms, six sparkles at 60 degrees move on by one gap in each loop.
                float ang = rad(i * 60 + t * 60);
                drawSparkle(c, 100 * std::cos(ang), 100 * std::sin(ang), 7, RGBA::hex(0xFFF6C0));
            }
        },
        glowing(RGBA::hex(0xD090FF, 0.7f), 12)));
    return a;
}

// --- heaven and earth: the taiji disc ----------------------------------------

void drawTaiji(Canvas& c, float r, RGBA light, RGBA dark)
{
    c.fillOutlined(Shape::circle(0, 0, r), dark, ink::outline, 1.5f);
    Shape half = Shape::circle(0, 0, r) & Shape::box(0, -r * 0.5f, r, r * 0.5f);
    // The light half is the upper half disc plus a lobe on the right, minus a lobe on the left.
    // The subtraction must come last, or the half disc would fill the left lobe in again. With r
    // 60 both lobes have radius 30.
    c.fill((half | Shape::circle(r * 0.5f, 0, r * 0.5f)) - Shape::circle(-r * 0.5f, 0, r * 0.5f), light);
    c.fill(Shape::circle(-r * 0.5f, 0, r * 0.15f), light);
    c.fill(Shape::circle(r * 0.5f, 0, r * 0.15f), dark);
}

SpxAnimation taiji()
{
    SpxAnimation a("affect_qiankundanuoyi");
    auto disc = [](float r, RGBA aura) {
        // The picture leaves 30 around the disc, enough for the aura, which ends 18 beyond the
        // rim, and for the trigrams centred at 8 beyond it.
        return loop(
            6, static_cast<int>(r * 2 + 60),
            [=](Canvas& c, float t) {
                c.fill(Shape::circle(0, 0, r + 18), radial(0, 0, r + 18, aura.withAlpha(0.5f), aura.withAlpha(0)));
                for (int i = 0; i < 8; ++i) {  // the eight trigrams
                    float ang = rad(i * 45.0f);
                    c.push();
                    c.translate((r + 8) * std::cos(ang), (r + 8) * std::sin(ang));
                    // Turns each trigram so that its bars lie along the rim, with the bar for k 0
                    // outermost.
                    c.rotate(i * 45.0f + 90);
                    for (int k = 0; k < 3; ++k) {
                        // The three low bits of i choose the broken bars, so 0 to 7 gives each
                        // combination once. For i 5, binary 101, the outer and inner bars are
                        // broken and the middle one is whole.
                        bool broken = ((i >> k) & 1) != 0;
                        float y = (k - 1) * 3.5f;
                        if (broken) {
                            c.fill(Shape::box(-4, y, 2.6f, 1.1f), aura.shade(0.4f));
                            c.fill(Shape::box(4, y, 2.6f, 1.1f), aura.shade(0.4f));
                        } else {
                            c.fill(Shape::box(0, y, 7, 1.1f), aura.shade(0.4f));
                        }
                    }
                    c.pop();
                }
                // Comes after the trigrams, so they stand still while only the disc turns.
                c.rotate(t * 60);
                drawTaiji(c, r, RGBA::hex(0xFAFAF0), RGBA::hex(0x1E1E28));
            },
            glowing(aura, 10));
    };
    a.addSequenceOf(disc(60, RGBA::hex(0x8AD8FF, 0.8f)));
    a.addSequenceOf(disc(70, RGBA::hex(0xFFD040, 0.9f)));
    return a;
}

// --- sunflower acupoint hand ------------------------------------------------

SpxAnimation sunflower()
{
    SpxAnimation a("affect_kuihuadianxueshou");
    a.addSequenceOf(loop(
        6, 180,
        [](Canvas& c, float t) {  // 0: her body inside a spinning sunflower of needles
            c.push();
            c.rotate(t * 60);
            for (int i = 0; i < 16; ++i) {
                float ang = rad(i * 22.5f);
                // The petal is tilted by the same angle as its place on the circle, so it points
                // outwards.
                c.fill(Shape::ellipse(50 * std::cos(ang), 50 * std::sin(ang), 18, 7, i * 22.5f),
                       RGBA::hex(0xFFD23A, 0.85f));
                // The shift of 0.2 radians, about 11.5 degrees, is half the gap between petals, so
                // each needle shows between two of them.
                c.fill(Shape::capsule(40 * std::cos(ang + 0.2f), 40 * std::sin(ang + 0.2f), 78 * std::cos(ang + 0.2f),
                                      78 * std::sin(ang + 0.2f), 0.8f),
                       RGBA::hex(0xF0F4FF));
            }
            c.fill(Shape::ring(0, 0, 34, 5), RGBA::hex(0x8A4A1A, 0.8f));
            // Ends the spin before she is drawn, so that she keeps facing one way inside the
            // turning flower.
            c.pop();
            WomanPose pose;
            pose.handReach = 10;
            pose.armSpread = 16;
            c.scale(1.3f);
            drawOldWoman(c, pose);
        },
        character()));
    a.addSequenceOf(loop(
        4, 110,
        [](Canvas& c, float t) {  // 1: the acupoint mark on a monster
            drawFlower(c, 34, 12, RGBA::hex(0xFF7AB8), RGBA::hex(0xFFD23A), t * 30);
            c.fill(Shape::capsule(-30, -30, 26, 26, 1.4f), RGBA::hex(0xF0F4FF));
        },
        glowing(RGBA::hex(0xFF9AD0, 0.8f), 8)));
    return a;
}

// --- Chang'e's moon rabbit --------------------------------------------------

void drawRabbit(Canvas& c, float hop)
{
    // Hop lengthens only the body along the direction of running, from 12 at -1 to 18 at 1, and
    // swings the ears by 10 degrees either way around 12. The head and tail stay where they are.
    float stretch = 1 + 0.2f * hop;
    c.fillOutlined(Shape::ellipse(-4, 0, 15 * stretch, 11), RGBA::hex(0xFAFAFF), ink::outline, 1.3f);
    c.fillOutlined(Shape::circle(-18, 0, 5), RGBA(1, 1, 1, 1), ink::outline, 1);  // tail
    c.fillOutlined(Shape::circle(12, 0, 8.5f), RGBA::hex(0xFAFAFF), ink::outline, 1.3f);
    for (float s : {-1.0f, 1.0f}) {
        c.fillOutlined(Shape::ellipse(2, s * 7, 12, 3.5f, s * (12 + 10 * hop)), RGBA::hex(0xFAFAFF), ink::outline,
                       1.1f);
        c.fill(Shape::ellipse(2, s * 7, 8, 1.6f, s * (12 + 10 * hop)), RGBA::hex(0xFFB0C8));
        c.fill(Shape::circle(16, s * 3.5f, 1.5f), RGBA::hex(0xD0304A));
    }
    c.fill(Shape::circle(20.5f, 0, 1.3f), RGBA::hex(0xFF8AA8));
}

SpxAnimation moonRabbit()
{
    SpxAnimation a("affect_changeyuetu");
    a.addSequenceOf(loop(
        4, 130,
        [](Canvas& c, float t) {  // 0: the moon with the rabbit on it
            c.fill(Shape::circle(0, 0, 48), radial(-14, -14, 60, RGBA::hex(0xFFFBE0), RGBA::hex(0xF0D070)));
            c.fill(Shape::circle(16, 18, 7), RGBA::hex(0xE0C060, 0.6f));
            c.fill(Shape::circle(-20, 14, 5), RGBA::hex(0xE0C060, 0.6f));
            c.push();
            c.scale(1.1f);
            // Uses half the swing of the running rabbit, around a middle of 0.5, for a gentler
            // movement.
            drawRabbit(c, 0.5f + 0.5f * wave(t));
            c.pop();
        },
        glowing(RGBA::hex(0xFFF0A0, 0.8f), 10)));
    a.addSequenceOf(loop(
        6, 80, [](Canvas& c, float t) { drawRabbit(c, wave(t)); }, character()));  // 1: running
    a.addSequenceOf(loop(
        4, 250,
        [](Canvas& c, float t) {  // 2: the moon-light ring
            c.fill(Shape::ring(0, 0, 100, 8), RGBA::hex(0xFFF4C0, 0.7f));
            c.fill(Shape::ring(0, 0, 88, 2), RGBA::hex(0xFFFFFF, 0.8f));
            for (int i = 0; i < 6; ++i) {
                float ang = rad(i * 60.0f + 20 * t);
                drawPuff(c, 100 * std::cos(ang), 100 * std::sin(ang), 16, RGBA::hex(0xF4F0FF, 0.9f), i + 3, 5);
            }
            for (int i = 0; i < 8; ++i) {
                // The sparkles turn against the clouds: at t 0.5 the clouds have moved 10 degrees
                // one way and the sparkles 10 degrees the other.
                float ang = rad(i * 45.0f + 22 - 20 * t);
                drawSparkle(c, 70 * std::cos(ang), 70 * std::sin(ang), 5, RGBA::hex(0xFFF6C0));
            }
        },
        glowing(RGBA::hex(0xFFF0A0, 0.7f), 10)));
    return a;
}

// --- the flower-picking finger ----------------------------------------------

SpxAnimation flowerFinger()
{
    SpxAnimation a("affect_nianhuazhi");
    const RGBA pink = RGBA::hex(0xFF6FAE), heart = RGBA::hex(0xFFE060);
    a.addSequenceOf(loop(
        4, 80, [&](Canvas& c, float t) { drawFlower(c, 26 + 2 * wave(t), 6, pink, heart, t * 20); },
        glowing(RGBA::hex(0xFF9AD0, 0.8f), 8)));  // 0: the homing flower
    a.addSequenceOf(once(
        8, 130,
        [&](Canvas& c, float t) {  // 1: her finger makes a flower bloom
            c.fill(Shape::circle(0, 0, 40 * t + 10), RGBA::hex(0xFFE0F0, 0.4f * (1 - 0.5f * t)));
            c.push();
            // The flower opens from a fifth of its size. The pop afterwards keeps the finger,
            // drawn on top, at a constant size.
            c.scale(0.2f + 0.8f * t);
            drawFlower(c, 40, 8, pink, heart, t * 40);
            c.pop();
            c.fillOutlined(Shape::capsule(-30, 24, -6, 6, 4.5f, 3), ink::skin, ink::outline, 1.2f);
        },
        glowing(RGBA::hex(0xFF9AD0, 0.8f), 8)));
    auto petals = [&](float dir) {
        return loop(
            4, 240,
            [=](Canvas& c, float t) {
                for (int i = 0; i < 14; ++i) {
                    // The angle is kept in degrees because the ellipse takes its tilt in degrees;
                    // only the position needs radians. A loop turns by 25 degrees, close to the
                    // 25.7 between fourteen petals, so the repeat hardly shows. The sign of dir
                    // sets the direction.
                    float ang = i * 360.0f / 14 + dir * t * 25;
                    float d = 70 + 20 * wave(t + i * 0.25f);
                    c.fillOutlined(Shape::ellipse(d * std::cos(rad(ang)), d * std::sin(rad(ang)), 14, 7, ang + 40),
                                   RGBA::hex(0xFF9AC8), RGBA::hex(0xC0306A), 1);
                }
                c.fill(Shape::circle(0, 0, 50), RGBA::hex(0xFFD0E8, 0.3f));
            },
            glowing(RGBA::hex(0xFF9AD0, 0.7f), 10));
    };
    a.addSequenceOf(petals(-1));  // 2: turns one way
    a.addSequenceOf(petals(1));   // 3: and the other
    return a;
}

// --- the freeze: magic circle and talisman ----------------------------------

SpxAnimation freezeField()
{
    SpxAnimation a("affect_dingshendafa");
    const RGBA blue = RGBA::hex(0x7FD8FF);
    a.addSequenceOf(loop(2, 360, [&](Canvas& c, float t) {  // 0: the circle's ground
        // Only this fill changes between the two frames, by a slight rise in opacity towards the
        // edge, which makes the ground shimmer.
        c.fill(Shape::circle(0, 0, 170), radial(0, 0, 170, blue.withAlpha(0.05f), blue.withAlpha(0.25f + 0.05f * t)));
        c.fill(Shape::ring(0, 0, 168, 3), blue.withAlpha(0.8f));
        c.fill(Shape::ring(0, 0, 150, 1.5f), blue.withAlpha(0.7f));
    }));
    a.addSequenceOf(loop(2, 360, [&](Canvas& c, float t) {  // 1: the rune ring, turned by the game
        for (int i = 0; i < 24; ++i) {
            float ang = rad(i * 15.0f);
            c.push();
            // Radius 159 is midway between the rings at 150 and 168 of sequence 0, so the runes
            // fall between them when both are placed on one point.
            c.translate(159 * std::cos(ang), 159 * std::sin(ang));
            c.rotate(i * 15.0f + 90);
            c.fill(Shape::box(0, 0, 4, 5, 1) - Shape::box(0, 1, 2, 1.2f), RGBA::hex(0xDFF8FF, 0.8f + 0.2f * t));
            c.pop();
        }
        // A star minus a slightly smaller one leaves just its outline; the two triangles of the
        // next sequence are made the same way.
        c.fill(Shape::star(0, 0, 8, 100, 140, 0) - Shape::star(0, 0, 8, 96, 134, 0), blue.withAlpha(0.6f));
    }));
    a.addSequenceOf(loop(2, 260, [&](Canvas& c, float t) {  // 2: the inner ring with the taiji
        c.fill(Shape::ring(0, 0, 90, 2), blue.withAlpha(0.8f));
        // The corners lie about 88 from the middle, just inside the ring of 90. With the mirrored
        // triangle below they form a star of six points around the taiji.
        c.fill(Shape::polygon({{0, -88}, {76, 44}, {-76, 44}}) - Shape::polygon({{0, -82}, {71, 41}, {-71, 41}}),
               blue.withAlpha(0.6f));
        c.fill(Shape::polygon({{0, 88}, {76, -44}, {-76, -44}}) - Shape::polygon({{0, 82}, {71, -41}, {-71, -41}}),
               blue.withAlpha(0.6f));
        drawTaiji(c, 26, RGBA::hex(0xDFF8FF, 0.9f), RGBA::hex(0x1A3A6A, 0.9f + 0.1f * t));
    }));
    a.addSequenceOf(loop(
        4, 90,
        [](Canvas& c, float t) {  // 3: the talisman stuck on a monster
            c.rotate(6 * wave(t));
            c.fillOutlined(Shape::box(0, 0, 13, 26, 1), RGBA::hex(0xF5DC5A), ink::outline, 1.2f);
            RGBA red = RGBA::hex(0xC81E1E);
            c.fill(Shape::ring(0, -12, 6, 1.3f), red);
            c.fill(Shape::capsule(0, -4, 0, 20, 1.4f), red);
            c.fill(Shape::capsule(-7, 4, 7, 4, 1.2f), red);
            c.fill(Shape::capsule(-6, 12, 6, 16, 1.2f), red);
        },
        glowing(RGBA::hex(0x9FE7FF, 0.8f), 8)));
    return a;
}

SpxAnimation thunder()
{
    SpxAnimation a("enemy_attacked_thunder");
    a.addSequenceOf(loop(
        6, 110,
        [](Canvas& c, float t) {
            // Recovers the frame number from t, so the factor must stay equal to the frame count
            // given to loop. At t 0.5 this is frame 3.
            int f = static_cast<int>(t * 6);
            c.fill(Shape::circle(0, 0, 24 + 6 * wave(t)), RGBA::hex(0xBFF0FF, 0.35f));
            for (int i = 0; i < 3; ++i) {
                float ang = rad(f * 40.0f + i * 120);
                // The last argument differs for every frame and bolt, running from 0 to 37, and
                // the bolt from above uses 100 to 105, so none share a value. The directions come
                // round again after three frames, 40 degrees at a time.
                drawBolt(c, {0, 0}, {44 * std::cos(ang), 44 * std::sin(ang)}, 2.2f, RGBA::hex(0x8AD8FF), f * 7 + i);
            }
            drawBolt(c, {-6, -50}, {0, 0}, 3, RGBA::hex(0xFFF070), f + 100);
        },
        glowing(RGBA::hex(0x8AD8FF, 0.9f), 8)));
    return a;
}

}  // namespace

// Registers one recipe per animation under "affect/" and its name; the drawing happens only when a
// recipe is run with a package.
void addSkillRecipes(assetgen::Catalog& catalog)
{
    // A plain function pointer is enough because the make functions take no arguments and hold no
    // state.
    struct Row {
        const char* name;
        SpxAnimation (*make)();
    };
    // One row per animation of folder "affect".
    static const Row rows[] = {
        {"affect_xiaolongfuti", dragon},
        {"affect_baodongjiaya", orbitStaff},
        {"affect_qianniao", birds},
        {"affect_paishandaohai", palmBlast},
        {"affect_jinzhongzhao", bellShield},
        {"affect_kuangshentieqiu", ironBall},
        {"affect_dagoubangfa", dogStaff},
        {"affect_anranxiaohunxie", slippers},
        {"affect_dugujiujian", swords},
        {"affect_rulaishenzhang", buddhaPalm},
        {"affect_liumaishenjian", fingerSword},
        {"affect_cibaoshoulijian", handArrow},
        {"affect_xixingdafa", vortex},
        {"affect_qiankundanuoyi", taiji},
        {"affect_kuihuadianxueshou", sunflower},
        {"affect_changeyuetu", moonRabbit},
        {"affect_nianhuazhi", flowerFinger},
        {"affect_dingshendafa", freezeField},
        {"enemy_attacked_thunder", thunder},
    };
    for (const Row& row : rows) {
        // The recipe keeps its own copy of the pointer and does not refer to the row. The row's
        // name forms the catalog key, while the animation's own name is set inside its make
        // function, and Preview.cpp looks it up by that one, so a rename has to change both.
        auto make = row.make;
        catalog.add(std::string("affect/") + row.name, [make](Package& p) { save(p, "affect", make()); });
    }
}

}  // namespace demo_art
