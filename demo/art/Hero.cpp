// The old woman's bodies: with her bubble gun, behind the nuclear cannon, in
// the hell tank, with the gatling, and knocked out.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

namespace {

// The old woman is drawn about 64 pixels across; her bodies show her larger
// so that she stands out among the monsters.
constexpr float kHeroScale = 1.4f;
// The cannon and gatling callbacks scale their canvas by this, and their reference points have to
// be multiplied by it too. The tank is drawn at its own size.
constexpr float kWeaponScale = 1.25f;

// Each colour becomes a sequence of its own in bubbleGun, so the order and number of entries set
// the sequence numbers.
const RGBA kBubbleColours[] = {RGBA::hex(0x5BC8FF), RGBA::hex(0xFF7EC8), RGBA::hex(0x7CF08A), RGBA::hex(0xFFE45C),
                               RGBA::hex(0xB58CFF)};

void drawBubble(Canvas& c, float r, float wobble, RGBA tint)
{
    // One axis grows as the other shrinks: r = 18 with wobble 0.07 gives radii of 19.26 and 16.74.
    float rx = r * (1 + wobble), ry = r * (1 - wobble);
    Shape b = Shape::ellipse(0, 0, rx, ry);
    c.fill(b, radial(0, 0, r, tint.withAlpha(0.12f), tint.withAlpha(0.55f)));
    // The rim is a true circle while the body is an ellipse; the intersection trims the parts of
    // the rim that would stand out where the bubble is squeezed.
    c.fill(Shape::ring(0, 0, r - 1, 1.4f) & b.grown(1), tint.shade(0.3f).withAlpha(0.9f));
    c.fill(Shape::ellipse(-r * 0.35f, -r * 0.4f, r * 0.28f, r * 0.16f, -35), RGBA(1, 1, 1, 0.9f));
    c.fill(Shape::circle(r * 0.4f, r * 0.35f, r * 0.08f), RGBA(1, 1, 1, 0.7f));
}

SpxAnimation bubbleGun()
{
    // A sequence's number is its place in the order of the addSequenceOf calls, so inserting one
    // shifts those after it.
    SpxAnimation a("affect_BBgun");
    // 0: appearance, a magic ring rising around her.
    a.addSequenceOf(loop(
        10, 170,
        [](Canvas& c, float t) {
            // No push is needed around this scale, because centred restores the canvas after the
            // callback.
            c.scale(kHeroScale);
            float r = 20 + 36 * t;
            // Over the ten frames the radius goes from 20 to 52.4 while the ring thins and fades,
            // so its jump back to the start is hardly seen.
            c.fill(Shape::ring(2, 0, r, 3 * (1 - t) + 0.5f), RGBA::hex(0xFFF0A0, 0.9f * (1 - t)));
            // A second ring half a cycle out of step: radius 48 at t = 0, and at t = 0.5 the
            // remainder wraps from 56 to 0 and it starts again at 10.
            c.fill(Shape::ring(2, 0, std::fmod(r + 18, 56) + 10, 1.5f), RGBA::hex(0x9FE7FF, 0.6f));
            c.push();
            // The gun is moved to her hands and drawn before her, so the hands cover the grip. Its
            // muzzle at 35 then lies at 12 + 35 = 47.
            c.translate(12, 0);
            drawBubbleGun(c);
            c.pop();
            WomanPose pose;
            pose.handReach = 13;
            pose.bob = 0.04f * wave(t);
            drawOldWoman(c, pose);
            for (int i = 0; i < 5; ++i) {
                // Five sparkles 72 degrees apart make one full turn per loop, so the last frame
                // leads into the first.
                float ang = rad(t * 360 + i * 72);
                drawSparkle(c, 2 + 40 * std::cos(ang), 40 * std::sin(ang), 4 + 2 * wave(t + i * 0.2f),
                            RGBA::hex(0xFFF6B0));
            }
        },
        character()));
    // 1: walking with the gun; reference point 0 is the muzzle on every frame.
    std::vector<SpxFrame> walk = loop(
        8, 160,
        [](Canvas& c, float t) {
            c.scale(kHeroScale);
            c.push();
            c.translate(12, 0);
            // wave runs from -1 to 1; this maps it to the 0 to 1 range of the pump ring's travel.
            drawBubbleGun(c, 0.5f + 0.5f * wave(t));
            c.pop();
            WomanPose pose;
            pose.step = t;
            pose.handReach = 13;
            // Two bobs for each walk cycle, one for each foot.
            pose.bob = 0.03f * wave(2 * t);
            drawOldWoman(c, pose);
        },
        character());
    // The point is added outside the callback, where the canvas scale does not reach it, so it is
    // scaled by hand: 47 * 1.4 = 65.8 pixels ahead of the centre. A change to the gun's offset or
    // muzzle must be repeated here.
    for (SpxFrame& f : walk) f.points.push_back({47 * kHeroScale, 0});
    a.addSequenceOf(std::move(walk));
    // 2-6: bubbles, one colour each.
    for (const RGBA& tint : kBubbleColours)
        a.addSequenceOf(loop(4, 48, [tint](Canvas& c, float t) { drawBubble(c, 18, 0.07f * wave(t), tint); }));
    return a;
}

// --- nuclear cannon -------------------------------------------------------

void drawTrefoil(Canvas& c, float x, float y, float r, RGBA colour)
{
    for (int i = 0; i < 3; ++i) {
        // The blades cover -120 to -60, 0 to 60 and 120 to 180 degrees, with gaps as wide as the
        // blades.
        float a0 = -90 + i * 120 - 30;
        c.fill(Shape::arc(x, y, r * 0.62f, r * 0.38f, a0, a0 + 60), colour);
    }
    c.fill(Shape::circle(x, y, r * 0.18f), colour);
}

void drawCannonBase(Canvas& c, bool lights)
{
    c.fillOutlined(Shape::circle(0, 0, 44), radial(-10, -10, 50, RGBA::hex(0x7E8A96), RGBA::hex(0x3C444E)),
                   ink::outline, 2);
    // Each of the twelve stripes fills 15 of its 30 degrees, leaving an equal gap. The rivet
    // offset of 0.26 radians is about 15 degrees, the end of the stripe.
    for (int i = 0; i < 12; ++i) {
        float a = rad(i * 30.0f);
        c.fill(Shape::arc(0, 0, 38, 4, i * 30.0f, i * 30.0f + 15), RGBA::hex(0xF2C230));
        c.fill(Shape::circle(30 * std::cos(a + 0.26f), 30 * std::sin(a + 0.26f), 2), RGBA::hex(0xB8C2CC));
    }
    c.fill(Shape::circle(0, 0, 22), RGBA::hex(0x2E343C));
    // The four lamps on the diagonals are the only part that depends on lights, so alternating two
    // frames makes them blink.
    for (int i = 0; i < 4; ++i) {
        float a = rad(45 + i * 90.0f);
        c.fill(Shape::circle(40 * std::cos(a), 40 * std::sin(a), 3.5f),
               lights ? RGBA::hex(0x7CFF6A) : RGBA::hex(0x2F5A2A));
    }
}

void drawCannon(Canvas& c, float recoil, bool twin, float flash)
{
    const RGBA drum = twin ? RGBA::hex(0xD9A02E) : RGBA::hex(0x5E8F3A);
    // Barrels, flash and drum all slide back together by the recoil; the base is a separate
    // animation sequence and does not move.
    float back = -recoil;
    // The barrel positions -8 and 8 are repeated in the reference points that nuclearCannon adds;
    // change both together.
    for (float y : twin ? std::vector<float>{-8, 8} : std::vector<float>{0}) {
        c.fillOutlined(Shape::box(30 + back, y, 22, twin ? 5 : 7, 2),
                       linear(0, y - 7, RGBA::hex(0x9AA6B0), 0, y + 7, RGBA::hex(0x414A52)), ink::outline, 1.5f);
        c.fillOutlined(Shape::box(53 + back, y, 3, twin ? 6.5f : 8.5f, 1), RGBA::hex(0x30363C), ink::outline, 1);
        if (flash > 0) {
            c.fill(Shape::star(62 + back, y, 7, 5 * flash, 15 * flash, 0), RGBA::hex(0xFFE070, 0.95f));
            c.fill(Shape::circle(60 + back, y, 6 * flash), RGBA(1, 1, 1, 0.95f));
        }
    }
    c.fillOutlined(Shape::circle(6 + back, 0, 16), radial(2, -5, 18, drum.shade(0.35f), drum.shade(-0.2f)),
                   ink::outline, 1.8f);
    drawTrefoil(c, 6 + back, 0, 11, RGBA::hex(0x1E1E1E));
    // Subtracting the smaller disc leaves a band 1.5 wide around the trefoil.
    c.fill(Shape::circle(6 + back, 0, 11) - Shape::circle(6 + back, 0, 9.5f), RGBA::hex(0x1E1E1E));
}

SpxAnimation nuclearCannon()
{
    SpxAnimation a("affect_hedanjiqiang");
    // The base is drawn apart from the gun, so the two can be shown as separate sprites. Its
    // radius of 44 becomes 55 after scaling and the half frame is 62, which leaves 7 pixels for
    // the edge line, outline and shadow.
    auto base = [](bool lights) {
        return centred(
            124,
            [lights](Canvas& c) {
                c.scale(kWeaponScale);
                drawCannonBase(c, lights);
            },
            character());
    };
    a.addSequenceOf({base(true), base(false)});  // 0: base
    a.addSequenceOf({base(false)});              // 1: base, idle
    // Builds a firing loop of n frames; shots lists the frames on which a shell leaves, and an
    // empty list gives an idle gun.
    auto gun = [](bool twin, int n, std::vector<int> shots) {
        std::vector<SpxFrame> frames;
        for (int i = 0; i < n; ++i) {
            int since = n;
            // Frames since the latest shot, counted round the loop. With n = 12 and shots 0 and 6,
            // frame 3 gives min(3, 9) = 3 and frame 8 gives min(8, 2) = 2. Adding n keeps the
            // remainder from going negative.
            for (int s : shots) since = std::min(since, (i - s + n) % n);
            // Recoil runs 7, 5.25, 3.5, 1.75 and then 0. The check for an empty list is needed for
            // the one-frame idle gun: since is 1 there, which would otherwise count as a recent
            // shot.
            float recoil = !shots.empty() && since < 4 ? 7.0f * (1 - since / 4.0f) : 0;
            // The flash lasts two frames, at strengths 1 and 0.6.
            float flash = !shots.empty() && since < 2 ? 1.0f - since * 0.4f : 0;
            SpxFrame f = centred(
                214,
                [&](Canvas& c) {
                    c.scale(kWeaponScale);
                    c.push();
                    // She stands behind the cannon. It is drawn after her, so the drum covers her
                    // hands, which reach to about x = -5.
                    c.translate(-22, 0);
                    WomanPose pose;
                    pose.handReach = 16;
                    pose.armSpread = 12;
                    pose.step = 0;
                    drawOldWoman(c, pose);
                    c.pop();
                    drawCannon(c, recoil, twin, flash);
                },
                character());
            // Only frames that fire get a reference point. With twin barrels the first listed shot
            // leaves at y = -10 pixels (-8 * 1.25) and the other at 10; both are 71.25 ahead of
            // the centre.
            for (int s : shots)
                if (i == s)
                    f.points.push_back(
                        {57 * kWeaponScale, (twin ? (s == shots[0] ? -8.0f : 8.0f) : 0.0f) * kWeaponScale});
            frames.push_back(std::move(f));
        }
        return frames;
    };
    a.addSequenceOf(gun(false, 12, {0}));    // 2: level 1, two shells a second
    a.addSequenceOf(gun(false, 1, {}));      // 3: level 1, idle
    a.addSequenceOf(gun(true, 12, {0, 6}));  // 4: level 2, twin barrels, four a second
    const RGBA shells[] = {RGBA::hex(0x8CFF5A), RGBA::hex(0xFFE44A), RGBA::hex(0xFF8A3A), RGBA::hex(0x5AE8FF),
                           RGBA::hex(0xFF5AD8)};
    // One sequence for each glow colour, in table order, so the table's length fixes the numbers 5
    // to 9.
    for (const RGBA& glow : shells)  // 5-9: shells
        a.addSequenceOf(loop(
            3, 64,
            [glow](Canvas& c, float t) {
                // Three trailing puffs get smaller and fainter, with radii 6, 4.5 and 3. They are
                // drawn before the shell, which covers the front of the trail.
                for (int i = 0; i < 3; ++i)
                    c.fill(Shape::circle(-12 - i * 7 - 3 * t, 0, 6 - i * 1.5f), glow.withAlpha(0.5f - i * 0.12f));
                c.fillOutlined(Shape::capsule(-8, 0, 10, 0, 7, 6),
                               linear(0, -7, glow.shade(0.5f), 0, 7, glow.shade(-0.3f)), ink::outline, 1.3f);
                drawTrefoil(c, 2, 0, 5, RGBA::hex(0x202020));
            },
            glowing(glow, 8, 1.0f + 0.3f)));
    return a;
}

// --- hell tank ------------------------------------------------------------

void drawTank(Canvas& c, float t, bool twin, float recoil, float flash)
{
    // Painted from the ground up: tracks, hull, decals, barrels, turret, head. The barrels come
    // before the turret so that it hides their rear ends.
    const RGBA hull = twin ? RGBA::hex(0x5A1620) : RGBA::hex(0x3A3F2A);
    const RGBA trim = twin ? RGBA::hex(0xFF6A1A) : RGBA::hex(0xC8A040);
    for (float side : {-1.0f, 1.0f}) {
        float y = side * 34;
        c.fillOutlined(Shape::box(0, y, 52, 11, 6), RGBA::hex(0x23262A), ink::outline, 1.8f);
        for (int i = 0; i < 11; ++i) {
            // Track links are 10 apart and t moves them by 10 over a whole loop, so each link ends
            // where the next began and the wrap is not seen. The remainder keeps x between -50 and
            // 50, within the track's half length of 52.
            float x = -50 + std::fmod(i * 10 + t * 10, 100.0f);
            c.fill(Shape::box(x, y, 1.6f, 9.5f, 0.5f), RGBA::hex(0x55595E));
        }
    }
    c.fillOutlined(Shape::box(0, 0, 46, 27, 8), linear(0, -27, hull.shade(0.25f), 0, 27, hull.shade(-0.25f)),
                   ink::outline, 2);
    // Flame decals on the hull.
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying y by side mirrors the same flame to the other flank.
        std::vector<Vec> flame = {{-40, side * 14}, {-18, side * 20}, {-24, side * 13},
                                  {-6, side * 18},  {-14, side * 9},  {-38, side * 9}};
        c.fill(Shape::polygon(flame), trim.withAlpha(0.85f));
    }
    c.fillOutlined(Shape::box(-40, 0, 4, 16, 2), RGBA::hex(0x202020), ink::outline, 1);  // exhaust grille
    // Barrel(s) with recoil and flash.
    for (float y : twin ? std::vector<float>{-7, 7} : std::vector<float>{0}) {
        // Only the barrels and their flash take the recoil; turret and hull stay in place. The
        // offsets -7 and 7 have to match the reference points set in hellTank.
        c.fillOutlined(Shape::box(40 - recoil, y, 26, 4.5f, 2),
                       linear(0, y - 5, RGBA::hex(0xA0A8B0), 0, y + 5, RGBA::hex(0x40464C)), ink::outline, 1.5f);
        c.fillOutlined(Shape::box(66 - recoil, y, 4, 6, 1.5f), RGBA::hex(0x2A2E32), ink::outline, 1);
        if (flash > 0) {
            c.fill(Shape::star(78 - recoil, y, 8, 5 * flash, 16 * flash, 0), RGBA::hex(0xFFB040, 0.95f));
            c.fill(Shape::circle(74 - recoil, y, 5 * flash), RGBA(1, 1, 1, 1));
        }
    }
    // Turret with the old woman's head in the hatch.
    c.fillOutlined(Shape::circle(2, 0, 22), radial(-4, -6, 26, hull.shade(0.4f), hull.shade(-0.1f)), ink::outline, 2);
    if (twin)
        for (int i = 0; i < 6; ++i) {
            // Six spikes 60 degrees apart on the turret's rim, each turned by its own angle so
            // that it points outwards.
            float a = rad(i * 60.0f + 30);
            c.fill(Shape::star(2 + 22 * std::cos(a), 22 * std::sin(a), 3, 2, 6, i * 60.0f + 30), trim);
        }
    c.fill(Shape::circle(-3, 0, 12), RGBA::hex(0x15171A));
    c.push();
    // Centres the head in the hatch: its middle falls at -4 + 0.9 = -3.1 and its radius is 9.45,
    // inside the hatch of radius 12 around x = -3.
    c.translate(-4, 0);
    c.scale(0.9f);
    c.fillOutlined(Shape::circle(-10, 0, 6.5f), RGBA::hex(0xE0E0E8), ink::outline, 1.3f);
    c.fill(Shape::capsule(-10, -9, -10, 9, 1.2f), RGBA::hex(0xD83232));
    c.fillOutlined(Shape::circle(1, 0, 10.5f), radial(-2, -3, 12, RGBA::hex(0xEDEDF2), RGBA::hex(0xB4B4C6)),
                   ink::outline, 1.4f);
    // The overlap of the two circles leaves skin only at the front of the head; the rest stays
    // hair.
    c.fill(Shape::circle(1, 0, 10.5f) & Shape::circle(10, 0, 6.5f), ink::skin);
    c.fill(Shape::ring(8, -4, 2.6f, 0.6f), ink::black);
    c.fill(Shape::ring(8, 4, 2.6f, 0.6f), ink::black);
    c.pop();
}

SpxAnimation hellTank()
{
    SpxAnimation a("affect_diyutanke");
    // Works like the cannon's gun helper, with frames since the last shot driving recoil and
    // flash, but also moves the tracks, even in the idle sequences.
    auto tank = [](bool twin, int n, std::vector<int> shots) {
        std::vector<SpxFrame> frames;
        for (int i = 0; i < n; ++i) {
            int since = n;
            for (int s : shots) since = std::min(since, (i - s + n) % n);
            // Recoil runs 6, 4, 2 and then 0; the flash below is 1 and then 0.55.
            float recoil = !shots.empty() && since < 3 ? 6.0f * (1 - since / 3.0f) : 0;
            float flash = !shots.empty() && since < 2 ? 1.0f - since * 0.45f : 0;
            float t = static_cast<float>(i) / n;
            SpxFrame f = centred(
                204, [&](Canvas& c) { drawTank(c, t, twin, recoil, flash); }, character());
            // Shots alternate between the barrels by their place in the list: even ones at y = -7,
            // odd ones at 7. On a firing frame the recoil is 6, so the flash star, drawn at 78 -
            // 6, is centred on this same x of 72.
            for (size_t k = 0; k < shots.size(); ++k)
                if (i == shots[k]) f.points.push_back({72, twin ? (k % 2 == 0 ? -7.0f : 7.0f) : 0.0f});
            frames.push_back(std::move(f));
        }
        return frames;
    };
    a.addSequenceOf(tank(false, 4, {}));      // 0: level 1, idle
    a.addSequenceOf(tank(false, 10, {0}));    // 1: level 1 at 20 fps, two shells a second
    a.addSequenceOf(tank(true, 4, {}));       // 2: level 2, idle
    a.addSequenceOf(tank(true, 10, {0, 5}));  // 3: level 2 at 25 fps, five a second
    const RGBA shells[] = {RGBA::hex(0xFF4A2A), RGBA::hex(0xFF9A1A), RGBA::hex(0xFFD23A)};
    for (int k = 0; k < 3; ++k) {  // 4-6: shells (6 is the level-1 shell)
        RGBA glow = shells[k];
        a.addSequenceOf(loop(
            4, 72,
            [glow, k](Canvas& c, float t) {
                for (int i = 0; i < 4; ++i) {
                    // Four puffs trail from x = -14 to -35 and drift back by up to 3 pixels within
                    // the loop. The phase step of 0.3 makes the trail snake instead of swaying as
                    // one.
                    float x = -14 - i * 7 - 4 * t;
                    c.fill(Shape::circle(x, 2 * wave(t + i * 0.3f), 7 - i * 1.4f), glow.withAlpha(0.55f - i * 0.12f));
                }
                c.fillOutlined(Shape::capsule(-8, 0, 10, 0, 8, 7),
                               radial(4, -3, 12, glow.shade(0.6f), glow.shade(-0.3f)), ink::outline, 1.3f);
                // A little skull on the hell shell.
                c.fill(Shape::circle(3, 0, 4.5f), RGBA(1, 1, 1, 0.9f));
                c.fill(Shape::circle(4.5f, -1.8f, 1.2f), ink::black);
                c.fill(Shape::circle(4.5f, 1.8f, 1.2f), ink::black);
                // The white ring marks the last shell colour, sequence 6.
                if (k == 2) c.fill(Shape::ring(2, 0, 9, 1), RGBA(1, 1, 1, 0.6f));
            },
            glowing(glow, 10, 1.2f)));
    }
    return a;
}

// --- gatling --------------------------------------------------------------

void drawGatling(Canvas& c, float spin, bool golden, float flash, float sway)
{
    c.push();
    // Turns the whole gun with its belt and flash about the origin. The woman is drawn outside
    // this push and pop pair and does not turn.
    c.rotate(sway);
    const RGBA metal = golden ? RGBA::hex(0xE8B83A) : RGBA::hex(0x8C959E);
    // Barrels: six around an axis seen from above as lines whose shading turns.
    for (int i = 0; i < 6; ++i) {
        // spin counts whole turns, and the barrels sit a sixth of a turn apart, so any multiple of
        // 1/6 looks the same.
        float a = spin * 2 * kPi + i * kPi / 3;
        float y = 7 * std::sin(a);
        float depth = std::cos(a);
        // A negative cosine means the barrel is on the underside, out of view from above.
        if (depth < 0) continue;
        c.fill(Shape::box(44, y, 24, 2.2f, 1.5f), metal.shade(-0.5f + 0.6f * depth));
    }
    // A transparent fill draws just the edge line, so the barrels beneath stay visible.
    c.fillOutlined(Shape::box(44, 0, 24, 8.5f, 3), RGBA(0, 0, 0, 0), ink::outline, 1.5f);
    // A second, slightly narrower and lighter pass over the edge line. The first pass stays
    // visible as a dark rim, which separates neighbouring barrels; shading goes from -0.3 at the
    // side to 0.4 on top.
    for (int i = 0; i < 6; ++i) {
        float a = spin * 2 * kPi + i * kPi / 3;
        float y = 7 * std::sin(a), depth = std::cos(a);
        if (depth < 0) continue;
        c.fill(Shape::box(44, y, 24, 2.0f, 1.5f), metal.shade(-0.3f + 0.7f * depth));
    }
    c.fillOutlined(Shape::box(66, 0, 3, 10, 1.5f), metal.shade(-0.3f), ink::outline, 1.2f);
    c.fillOutlined(Shape::box(28, 0, 4, 11, 1.5f), metal.shade(-0.2f), ink::outline, 1.2f);
    c.fillOutlined(Shape::box(14, 0, 11, 12, 4), linear(0, -12, metal.shade(0.3f), 0, 12, metal.shade(-0.4f)),
                   ink::outline, 1.6f);
    // Ammunition belt hanging to the side.
    for (int i = 0; i < 6; ++i)
        c.fillOutlined(Shape::box(10 - i * 4.5f, 16 + i * 2.5f, 1.8f, 4, 1), RGBA::hex(0xD8A23A), ink::outline, 0.8f);
    if (flash > 0) {
        // The star turns with the spin, so successive flashes differ.
        c.fill(Shape::star(76, 0, 6, 5 * flash, 17 * flash, 10 * spin), RGBA::hex(0xFFD050, 0.95f));
        c.fill(Shape::circle(73, 0, 6 * flash), RGBA(1, 1, 1, 1));
    }
    c.pop();
}

SpxAnimation gatling()
{
    SpxAnimation a("affect_gelinjiqiang");
    // Builds n frames in which the barrels make the given number of turns. shots lists the firing
    // frames, sway is the tilt in degrees, and swayFrame is the one frame tilted the opposite way;
    // -1 matches no frame.
    auto frames = [](int n, bool golden, float turns, std::vector<int> shots, float sway, int swayFrame) {
        std::vector<SpxFrame> out;
        for (int i = 0; i < n; ++i) {
            bool shot = std::find(shots.begin(), shots.end(), i) != shots.end();
            // The same angle tilts the drawing and places the muzzle point. At -4 degrees the
            // muzzle, 76 * 1.25 = 95 pixels out, lies at about (94.8, -6.6).
            float s = (i == swayFrame) ? -sway : sway;
            SpxFrame f = centred(
                250,
                [&](Canvas& c) {
                    c.scale(kWeaponScale);
                    WomanPose pose;
                    pose.handReach = 14;
                    pose.armSpread = 9;
                    pose.step = 0;
                    pose.bob = shot ? 0.03f : 0;
                    // turns is a float, so this is not integer division: 1.5 turns over 6 frames
                    // is a quarter turn each. The gun comes first so that her hands lie over its
                    // rear.
                    drawGatling(c, turns * i / n, golden, shot ? 1.0f : 0.0f, s);
                    drawOldWoman(c, pose);
                },
                character());
            // The muzzle turns with the sway.
            if (shot) f.points.push_back({76 * kWeaponScale * std::cos(rad(s)), 76 * kWeaponScale * std::sin(rad(s))});
            out.push_back(std::move(f));
        }
        return out;
    };
    // The index is the final sequence number, which lets the entries be filled in any order.
    std::vector<std::vector<SpxFrame>> seqs(8);
    seqs[0] = frames(1, false, 0, {}, 0, -1);         // idle
    seqs[1] = frames(6, false, 1.5f, {0, 3}, 0, -1);  // firing, first variant
    seqs[2] = frames(4, false, 0.5f, {}, 0, -1);      // level 1 wind-up
    seqs[3] = frames(6, false, 1.5f, {0}, -4, -1);    // level 1 firing
    seqs[5] = frames(1, true, 0, {}, 0, -1);          // golden, idle
    seqs[6] = frames(4, true, 0.6f, {}, 0, -1);       // level 2 wind-up
    // Frame 0 fires at +8 degrees and frame 4 at -8, so the two muzzle points lie about 13 pixels
    // to either side of the axis.
    seqs[7] = frames(8, true, 2.0f, {0, 4}, -8, 0);   // level 2 firing: the sweep frame comes first
    seqs[4] = loop(
        2, 40,
        [](Canvas& c, float t) {  // bullet
            c.fill(Shape::capsule(-14, 0, 8, 0, 1.5f, 3.5f), RGBA::hex(0xFFB030, 0.6f + 0.3f * t));
            c.fillOutlined(Shape::capsule(2, 0, 10, 0, 2.6f), RGBA::hex(0xFFF0A0), RGBA::hex(0xC86A10), 1);
        },
        glowing(RGBA::hex(0xFFA020), 6));
    // Frames are laid out so that the level-2 firing sequence owns frame 20:
    // sequences 0-5 first (20 frames), then 7, then 6.
    std::vector<std::vector<int>> indices(8);
    // The sizes 1, 6, 4, 6, 2 and 1 add up to 20, so frames 0 to 19 are taken and sequence 7 gets
    // 20 to 27, then sequence 6 gets 28 to 31. Changing a frame count in sequences 0 to 5 moves
    // that start. The frames are moved out, so seqs must not be read afterwards.
    for (int s : {0, 1, 2, 3, 4, 5, 7, 6})
        for (SpxFrame& f : seqs[s]) indices[s].push_back(a.addFrame(std::move(f)));
    // Sequences are registered in numeric order although their frames are not stored so; adding
    // them in the loop above would swap the numbers of 6 and 7.
    for (int s = 0; s < 8; ++s) a.addSequence(indices[s]);
    return a;
}

// --- knocked out ----------------------------------------------------------

SpxAnimation knockedOut()
{
    SpxAnimation a("member_death_oldwoman");
    a.addSequenceOf(loop(
        8, 170,
        [](Canvas& c, float t) {
            c.scale(kHeroScale);
            c.push();
            // The dropped gun lies beside her at an angle, and is drawn first so that she covers
            // any overlap.
            c.translate(8, 26);
            c.rotate(-25);
            drawBubbleGun(c);
            c.pop();
            WomanPose pose;
            // Her arms hang at her sides, so the pose's reach and spread defaults have no effect.
            pose.armsForward = false;
            pose.dizzy = true;
            drawOldWoman(c, pose);
            // Her soul drifts up and stars circle her head.
            float up = 18 * t;
            // Head and tail are joined before filling, so the translucent white is even where they
            // overlap. The soul has drifted 15.75 each way by the last frame, when its alpha is
            // down to about 0.09.
            c.fill(Shape::circle(-6 - up, -22 - up, 7) | Shape::capsule(-6 - up, -22 - up, 2 - up, -14 - up, 5, 1),
                   RGBA(1, 1, 1, 0.7f * (1 - t)));
            for (int i = 0; i < 3; ++i) {
                // Three stars 120 degrees apart make one turn per loop on an ellipse of 17 by 14.
                float ang = rad(t * 360 + i * 120);
                drawSparkle(c, 2 + 17 * std::cos(ang), 14 * std::sin(ang), 5, RGBA::hex(0xFFE040));
            }
        },
        character()));
    return a;
}

}  // namespace

void addHeroRecipes(assetgen::Catalog& catalog)
{
    // Registering draws nothing; the animation is built when the recipe is run. The folder appears
    // in both the key and the save call, and the key's last part repeats the name inside the
    // builder function, so a rename has to touch each of them.
    catalog.add("affect/affect_BBgun", [](Package& p) { save(p, "affect", bubbleGun()); });
    catalog.add("affect/affect_hedanjiqiang", [](Package& p) { save(p, "affect", nuclearCannon()); });
    catalog.add("affect/affect_diyutanke", [](Package& p) { save(p, "affect", hellTank()); });
    catalog.add("affect/affect_gelinjiqiang", [](Package& p) { save(p, "affect", gatling()); });
    catalog.add("member/member_death_oldwoman", [](Package& p) { save(p, "member", knockedOut()); });
}

}  // namespace demo_art
