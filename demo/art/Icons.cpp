// The skill icons (one design per prop group; the three ids of a group
// differ only in their level pips), the shop's flat icon of every skill
// and the spinning coin.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"

namespace demo_art {

namespace {

// Draws one arm along the x axis and repeats it six times, 60 degrees apart. r is the distance
// from the centre to the end of an arm, before the rounding. With r = 17 the barbs branch off at
// 7.65 and 12.75 and end at x = 11.39 and 16.49, so they stay within the arm's length.
void snowflake(Canvas& c, float r, RGBA colour)
{
    for (int i = 0; i < 6; ++i) {
        // The saved transform makes each rotation start from the caller's axes. Without it the
        // angles would add up to 0, 60, 180, 360 and so on, and arms would fall on top of each
        // other.
        c.push();
        c.rotate(i * 60.0f);
        c.fill(Shape::capsule(0, 0, r, 0, 1.8f), colour);
        for (float k : {0.45f, 0.75f}) {
            c.fill(Shape::capsule(r * k, 0, r * k + r * 0.22f, -r * 0.2f, 1.3f), colour);
            c.fill(Shape::capsule(r * k, 0, r * k + r * 0.22f, r * 0.2f, 1.3f), colour);
        }
        c.pop();
    }
}

void bellFront(Canvas& c, float r)
{
    // Corners run in order around the outline: flat top, down the right side to the flared rim,
    // then back up the left.
    std::vector<Vec> bell = {{-r * 0.35f, -r * 0.6f}, {r * 0.35f, -r * 0.6f}, {r * 0.55f, r * 0.3f},
                             {r * 0.8f, r * 0.55f},   {-r * 0.8f, r * 0.55f}, {-r * 0.55f, r * 0.3f}};
    // The dome is joined to the body before painting, so one outline runs round both with no seam.
    // Its radius equals half the width of the flat top, so it meets the two corners there.
    c.fillOutlined(Shape::polygon(bell) | Shape::circle(0, -r * 0.6f, r * 0.35f),
                   linear(-r, 0, RGBA::hex(0xFFF0A0), r, 0, RGBA::hex(0xC88A10)), ink::outline, 1.3f);
    c.fillOutlined(Shape::circle(0, r * 0.62f, r * 0.14f), RGBA::hex(0xC88A10), ink::outline, 1);
    c.fill(Shape::box(0, r * 0.1f, r * 0.55f, r * 0.05f), RGBA::hex(0xA06A10));
}

void book(Canvas& c, float r)
{
    c.fillOutlined(Shape::box(0, 0, r * 0.6f, r * 0.75f, 2), RGBA::hex(0x3A6AC8), ink::outline, 1.3f);
    c.fill(Shape::box(-r * 0.45f, 0, r * 0.08f, r * 0.72f), RGBA::hex(0xE8D8A0));
    c.fillOutlined(Shape::box(r * 0.1f, -r * 0.1f, r * 0.28f, r * 0.4f, 1), RGBA::hex(0xF5EED8), ink::outline, 0.8f);
    // Three text lines centred on the page, whose middle is at -0.1r. With r = 20 they lie at y =
    // -6, -2 and 2.
    for (int i = 0; i < 3; ++i) c.fill(Shape::box(r * 0.1f, -r * 0.3f + i * r * 0.2f, r * 0.18f, 0.8f), ink::black);
}

// A tank seen from above, pointing along +x, in fixed sizes rather than scaled by a radius. The
// order of painting matters: the hull covers the inner edges of the tracks, and the turret covers
// the root of the barrel.
void miniTank(Canvas& c)
{
    c.fillOutlined(Shape::box(0, -11, 15, 4, 2), RGBA::hex(0x23262A), ink::outline, 1);
    c.fillOutlined(Shape::box(0, 11, 15, 4, 2), RGBA::hex(0x23262A), ink::outline, 1);
    c.fillOutlined(Shape::box(0, 0, 13, 9, 3), RGBA::hex(0x8A1A22), ink::outline, 1.2f);
    c.fillOutlined(Shape::box(13, 0, 9, 2, 1), RGBA::hex(0x8A929A), ink::outline, 1);
    c.fillOutlined(Shape::circle(0, 0, 6.5f), RGBA::hex(0xB8323C), ink::outline, 1.1f);
}

void gatlingIcon(Canvas& c)
{
    // Five barrels 3.4 apart, from y = -6.8 to 6.8. The housing is painted afterwards to hide
    // their rear ends, and the muzzle flash last to lie over their front ends.
    for (int i = -2; i <= 2; ++i)
        c.fillOutlined(Shape::box(4, i * 3.4f, 14, 1.4f, 1), RGBA::hex(0xC8CED6), ink::outline, 0.8f);
    c.fillOutlined(Shape::box(-12, 0, 6, 9, 2.5f), RGBA::hex(0x7A828A), ink::outline, 1.2f);
    c.fill(Shape::star(20, 0, 6, 3, 7, 0), RGBA::hex(0xFFD050));
}

// The symbol of a prop group, drawn in about a 44-pixel circle.
void symbol(Canvas& c, int group)
{
    // Some cases rotate, scale or move the canvas and leave it that way, so a caller must wrap the
    // call in push and pop. Symbols are drawn about the origin. A group outside 0 to 22 draws
    // nothing, which leaves a bare badge.
    switch (group) {
    case 0: snowflake(c, 17, RGBA::hex(0xE8FAFF)); break;
    case 1: drawFlower(c, 17, 6, RGBA::hex(0xFF6FAE), RGBA::hex(0xFFE060)); break;
    case 2:
        c.fill(Shape::star(0, 0, 12, 12, 20, 0), RGBA::hex(0xFFB020));
        c.fillOutlined(Shape::circle(0, 0, 11), radial(-3, -3, 14, RGBA::hex(0xFFF6A0), RGBA::hex(0xFF7A10)),
                       ink::outline, 1);
        break;
    case 3:
        c.rotate(-45);
        c.fillOutlined(Shape::capsule(-19, 0, 19, 0, 3.2f), RGBA::hex(0x3FCF7A), ink::outline, 1.2f);
        // Bands at x = -14, -7, 0, 7 and 14. Their 3.2 matches the radius of the staff, so they
        // reach its edges without sticking out.
        for (int i = -2; i <= 2; ++i) c.fill(Shape::box(i * 7.0f, 0, 0.9f, 3.2f), RGBA::hex(0x1F7A4A));
        break;
    case 4:
        c.fill(Shape::circle(0, 0, 15), RGBA::hex(0xFFE040));
        // Three blades of 60 degrees with gaps of the same size: -120 to -60, 0 to 60 and 120 to
        // 180.
        for (int i = 0; i < 3; ++i) c.fill(Shape::arc(0, 0, 9, 5.5f, -120.0f + i * 120, -60.0f + i * 120), ink::black);
        c.fill(Shape::circle(0, 0, 2.6f), ink::black);
        break;
    case 5:
        // Subtracting a smaller disc shifted to the upper right leaves a crescent.
        c.fill(Shape::circle(0, 0, 16) - Shape::circle(7, -4, 13), RGBA::hex(0xFFF0A0));
        c.fill(Shape::ellipse(6, 6, 6, 2.4f, -60), RGBA(1, 1, 1, 1));
        c.fill(Shape::ellipse(10, 4, 6, 2.4f, -40), RGBA(1, 1, 1, 1));
        break;
    case 6:
        // Eight spikes with their tips at radius 19. Their bases sit at radius 11, inside the ball
        // of radius 12 that is painted afterwards and hides them.
        for (int i = 0; i < 8; ++i) {
            float a = rad(i * 45.0f);
            c.fill(Shape::polygon({{11 * std::cos(a - 0.3f), 11 * std::sin(a - 0.3f)},
                                   {19 * std::cos(a), 19 * std::sin(a)},
                                   {11 * std::cos(a + 0.3f), 11 * std::sin(a + 0.3f)}}),
                   RGBA::hex(0xD8DEE6));
        }
        c.fillOutlined(Shape::circle(0, 0, 12), radial(-4, -4, 16, RGBA::hex(0x9AA2AC), RGBA::hex(0x25292E)),
                       ink::outline, 1.2f);
        break;
    case 7: bellFront(c, 19); break;
    case 8:
        c.fillOutlined(Shape::box(0, 0, 9, 18, 1), RGBA::hex(0xF5DC5A), ink::outline, 1.1f);
        c.fill(Shape::ring(0, -8, 4, 1), RGBA::hex(0xC81E1E));
        c.fill(Shape::capsule(0, -2, 0, 14, 1), RGBA::hex(0xC81E1E));
        c.fill(Shape::capsule(-5, 4, 5, 4, 1), RGBA::hex(0xC81E1E));
        break;
    case 9:
        c.rotate(-40);
        drawSword(c, 44, RGBA::hex(0xC8DCF0), RGBA::hex(0x7FD8FF));
        break;
    case 10:
        c.rotate(-30);
        c.fillOutlined(Shape::ellipse(0, 0, 19, 8), RGBA::hex(0xF2E8D8), ink::outline, 1.2f);
        // The intersection keeps the red part inside the outline of the whole shape.
        c.fill(Shape::ellipse(7, 0, 12, 7) & Shape::ellipse(0, 0, 19, 8), RGBA::hex(0xD8243A));
        c.fill(Shape::circle(8, 0, 2.5f), RGBA::hex(0xFFE060));
        break;
    case 11: {
        const RGBA green = RGBA::hex(0x2FB86A);
        // The body is a chain of discs painted from the tail forward, so each thicker disc
        // overlaps the thinner one behind it. i = 8 gives angle -40 and radius 2.8; i = 0 gives
        // angle 200 and radius 6, next to where the head is then painted.
        for (int i = 8; i >= 0; --i) {
            float a = rad(200 - i * 30.0f);
            c.fillOutlined(Shape::circle(11 * std::cos(a), 11 * std::sin(a), 6 - i * 0.4f), green, ink::outline, 1);
        }
        c.fillOutlined(Shape::ellipse(-9, -6, 7, 5.5f, -30), green.shade(0.2f), ink::outline, 1.1f);
        c.fill(Shape::circle(-10, -8, 1.6f), RGBA::hex(0xFFF070));
        break;
    }
    case 12:
        c.rotate(-40);
        c.fillOutlined(Shape::capsule(-18, 0, 12, 0, 1.6f), RGBA::hex(0x8A5A2A), ink::outline, 1);
        c.fillOutlined(Shape::polygon({{12, -5}, {21, 0}, {12, 5}}), RGBA::hex(0xD8DCE0), ink::outline, 1);
        c.fillOutlined(Shape::polygon({{-18, 0}, {-23, -6}, {-13, -1}}), RGBA::hex(0xE03030), ink::outline, 0.8f);
        c.fillOutlined(Shape::polygon({{-18, 0}, {-23, 6}, {-13, 1}}), RGBA::hex(0xE03030), ink::outline, 0.8f);
        c.fill(Shape::circle(8, -4, 3), RGBA::hex(0xFFB030));
        break;
    case 13:
        c.fill(Shape::arc(0, 8, 16, 2.5f, 200, 340), RGBA::hex(0x8AD8FF));
        drawPalm(c, 30, solid(RGBA::hex(0xFFD040)));
        break;
    case 14:
        // Six rays fan out from (0, 12) at -150 to -30 degrees in steps of 24. The first ends near
        // (-17.3, 0). The disc painted last covers their common root.
        for (int i = 0; i < 6; ++i) {
            float a = rad(-150 + i * 24.0f);
            c.fill(Shape::capsule(0, 12, 20 * std::cos(a), 12 + 24 * std::sin(a), 2.2f, 0.8f), RGBA::hex(0x9AF6FF));
        }
        c.fillOutlined(Shape::circle(0, 12, 5), ink::skin, ink::outline, 1);
        break;
    case 15:
        drawFlower(c, 17, 10, RGBA::hex(0xFFD23A), RGBA::hex(0x8A4A1A));
        c.fill(Shape::capsule(-14, 14, 14, -14, 1), RGBA::hex(0xF0F4FF));
        break;
    case 16:
        // The coordinates below are twice the final size: the beak tip at x = 38 ends up at 19.
        c.scale(0.5f);
        c.fill(Shape::ellipse(0, 0, 24, 10), RGBA::hex(0x8AD8FF));
        // s mirrors the same wing to both sides of the body.
        for (float s : {-1.0f, 1.0f})
            c.fillOutlined(Shape::polygon({{6, s * 6}, {-16, s * 34}, {-30, s * 30}, {-14, s * 10}}),
                           RGBA::hex(0xE8F8FF), RGBA::hex(0x1A4A8A), 2);
        c.fillOutlined(Shape::polygon({{22, -5}, {38, 0}, {22, 5}}), ink::gold, RGBA::hex(0x1A4A8A), 2);
        break;
    case 17:
        for (int arm = 0; arm < 3; ++arm)
            for (int i = 0; i < 12; ++i) {
                // Along an arm k runs from 0 to 11/12, so the dots move out to radius 16.5, turn
                // by about 257 degrees and grow from 1 to about 3.3. All three arms start at the
                // centre, under the dark disc.
                float k = i / 12.0f, a = rad(arm * 120 + k * 280);
                c.fill(Shape::circle(18 * k * std::cos(a), 18 * k * std::sin(a), 1 + 2.5f * k), RGBA::hex(0xE8C0FF));
            }
        c.fill(Shape::circle(0, 0, 3), RGBA::hex(0x140A24));
        break;
    case 18: gatlingIcon(c); break;
    case 19: book(c, 20); break;
    case 20:
        // A golden palm on a dark badge, outlined, so it reads at icon size.
        for (int i = 0; i < 12; ++i) {
            c.push();
            c.rotate(i * 30.0f);
            c.fill(Shape::capsule(0, -13, 0, -20, 1.4f, 0.4f), RGBA::hex(0xFFE070, 0.85f));
            c.pop();
        }
        // This shift comes after the loop so that the rays stay centred on the badge and just the
        // palm moves.
        c.translate(1, 2);
        c.fillOutlined(palmShape(46), radial(0, -4, 18, RGBA::hex(0xFFF8D0), RGBA::hex(0xE09A18)), ink::outline, 1.3f);
        break;
    case 21: {
        c.fillOutlined(Shape::circle(0, 0, 16), RGBA::hex(0x1E1E28), ink::outline, 1);
        // The light part is the upper half, plus a disc on the right, minus a disc on the left.
        // Both discs have half the big radius, so they touch at the centre and form the S-shaped
        // border. The subtraction must come last, or the left bite would be filled in again.
        Shape half = Shape::circle(0, 0, 16) & Shape::box(0, -8, 16, 8);
        c.fill((half | Shape::circle(8, 0, 8)) - Shape::circle(-8, 0, 8), RGBA::hex(0xFAFAF0));
        c.fill(Shape::circle(-8, 0, 2.4f), RGBA::hex(0xFAFAF0));
        c.fill(Shape::circle(8, 0, 2.4f), RGBA::hex(0x1E1E28));
        break;
    }
    case 22: miniTank(c); break;
    default: break;
    }
}

// Badge colours as 0xRRGGBB, indexed by prop group. The entries must keep the order of the cases
// in symbol(), and a new group needs one here as well.
const uint32_t kBadge[23] = {0x2A7AC8, 0xD0508A, 0xE0601A, 0x2A8A4A, 0x6A8A1A, 0x4A4AA8, 0x5A5A66, 0xC8901A,
                             0x3A8AB8, 0x4A6A9A, 0xA8283A, 0x1F8A5A, 0xB8402A, 0x8A6A2A, 0x2AA8B8, 0xC87A1A,
                             0x2A5AC8, 0x6A2AA8, 0x6A6A6A, 0x3A5A9A, 0x7A2A6A, 0x3A3A4A, 0x7A1A22};

SpxAnimation skillIcons()
{
    SpxAnimation a("skill_Icon");
    // Sequences are added in id order. Id 50, for example, gives group 16 and level 2, which is
    // the bird with three pips.
    for (int id = 0; id <= 68; ++id) {
        int group = id / 3, level = id % 3;
        RGBA badge = RGBA::hex(kBadge[group]);
        // The drawing function refers to group, level and badge of this pass of the loop, so it
        // must not be called after the pass ends.
        a.addSequenceOf(loop(
            2, 80,
            [&](Canvas& c, float t) {
                c.fill(Shape::circle(0, 0, 31), radial(0, 0, 31, RGBA(1, 1, 1, 0.5f), RGBA(1, 1, 1, 0)));
                c.fillOutlined(Shape::circle(0, 0, 26), radial(-8, -8, 34, badge.shade(0.45f), badge.shade(-0.35f)),
                               ink::outline, 1.6f);
                c.fill(Shape::ring(0, 0, 23.5f, 1.6f), ink::gold.withAlpha(0.9f));
                // The highlight's opacity is the one thing that depends on t, so the icon glints
                // while the rest stays still.
                c.fill(Shape::arc(0, 0, 20, 2.5f, 200, 250), RGBA(1, 1, 1, 0.35f + 0.25f * t));
                // Keeps the transform a symbol leaves behind from turning or shrinking the pips
                // drawn next.
                c.push();
                symbol(c, group);
                c.pop();
                for (int k = 0; k <= level; ++k) {  // level pips
                    // Centres the row for any number of pips: x = 0 for level 0, -3.5 and 3.5 for
                    // level 1, and -7, 0 and 7 for level 2.
                    float x = (k - level * 0.5f) * 7;
                    drawSparkle(c, x, 21, 3.6f, RGBA::hex(0xFFF070));
                }
            },
            character()));
    }
    return a;
}

// A gold cash coin with a square hole, turning about its vertical axis.
SpxAnimation coin()
{
    SpxAnimation a("jinbi");
    a.addSequenceOf(loop(
        8, 48,
        [](Canvas& c, float t) {
            // The cosine is the visible width of a turning disc, with one full turn as t goes from
            // 0 to 1. The sign is dropped for the width, so both sides of the coin look alike. The
            // floor of 0.12 keeps the face 1.8 wide from its centre when edge-on instead of
            // letting it vanish.
            float turn = std::cos(t * 2 * kPi);
            float w = std::max(0.12f, std::fabs(turn));
            const RGBA gold = ink::gold;
            float r = 15;
            // The extra 2.2 is not scaled by w, so the dark edge stands out more as the coin
            // narrows: 4.0 against a face of 1.8 at the thinnest.
            c.fillOutlined(Shape::ellipse(0, 0, r * w + 2.2f, r + 0.5f), gold.shade(-0.35f), RGBA::hex(0x6A4A10),
                           1.1f);  // edge
            Shape face = Shape::ellipse(turn >= 0 ? 0.0f : 0.0f, 0, r * w, r);
            c.fill(face, linear(-r * w, -r, gold.shade(0.55f), r * w, r, gold.shade(-0.15f)));
            c.fill(Shape::ellipse(0, 0, r * w * 0.8f, r * 0.8f) - Shape::ellipse(0, 0, r * w * 0.72f, r * 0.72f),
                   gold.shade(-0.25f));
            // The hole is painted in a dark colour, not cut out. It narrows with the face and is
            // dropped when the coin is nearly edge-on; the shine goes earlier, at half width.
            if (w > 0.3f) c.fill(Shape::box(0, 0, 4.2f * w, 4.2f), RGBA::hex(0x6A4A10));
            if (w > 0.5f)
                c.fill(Shape::ellipse(-r * w * 0.35f, -r * 0.45f, r * w * 0.2f, r * 0.12f, -30), RGBA(1, 1, 1, 0.75f));
        },
        glowing(RGBA::hex(0xFFE070, 0.5f), 4)));
    return a;
}

// The shop's icon of skill n ("JiNeng_n_Lv"): the badge of its prop group;
// the skills that never lie on the field get a symbol of their own on a
// badge of their own colour. Column meaning: skill number, prop group
// whose symbol it shows (-1: drawn below), badge colour.
struct ShopIcon {
    int skill;
    int group;
    // 0 means the colour of the group in kBadge. A row with group -1 must set a colour here,
    // because it has no entry in that table.
    uint32_t badge;
};
const ShopIcon kShopIcons[] = {
    {1, -1, 0x3AA84A}, {2, 0, 0},         {3, 1, 0},          {4, 2, 0},   {5, 3, 0},   {6, -1, 0x8A5AC8}, {7, 4, 0},
    {8, 5, 0},         {9, 6, 0},         {10, -1, 0x2A8AD8}, {11, 7, 0},  {12, 8, 0},  {13, 9, 0},        {14, 10, 0},
    {15, 11, 0},       {16, 12, 0},       {17, 13, 0},        {18, 14, 0}, {19, 15, 0}, {20, 16, 0},       {21, 17, 0},
    {22, 18, 0},       {23, 3, 0xC8901A}, {24, 19, 0x8A3A1A}, {25, 20, 0}, {26, 21, 0}, {27, 22, 0},
};

void ownSymbol(Canvas& c, int skill)
{
    // May leave the canvas moved, like symbol(), so the caller restores it. A skill without a case
    // draws nothing.
    switch (skill) {
    case 1:  // a stamina refill: the lightning of the stamina bar
        c.fill(Shape::polygon({{5, -19}, {-9, 3}, {0, 3}, {-5, 19}, {10, -4}, {1, -4}}), RGBA(1, 1, 1, 1));
        break;
    case 6:  // the old woman's bubble gun
        c.translate(-10, 2);
        drawBubbleGun(c);
        break;
    case 10:  // the dash: speed lines behind a foot
        for (int i = 0; i < 3; ++i)
            c.fill(Shape::capsule(-20, -8 + i * 8.0f, -4, -8 + i * 8.0f, 2), RGBA(1, 1, 1, 0.9f));
        c.fillOutlined(Shape::ellipse(8, 0, 11, 7), RGBA::hex(0x5A3826), ink::outline, 1.3f);
        break;
    default: break;
    }
}

Canvas shopIcon(const ShopIcon& icon)
{
    // The symbols are drawn about the origin, so it is moved to the middle of the 64 by 64
    // picture.
    Canvas c(64, 64);
    RGBA badge = RGBA::hex(icon.badge ? icon.badge : kBadge[icon.group]);
    c.push();
    c.translate(32, 32);
    c.fillOutlined(Shape::circle(0, 0, 28), radial(-8, -8, 36, badge.shade(0.45f), badge.shade(-0.35f)), ink::outline,
                   1.6f);
    c.fill(Shape::ring(0, 0, 25.5f, 1.6f), ink::gold.withAlpha(0.9f));
    c.push();
    if (icon.group >= 0) symbol(c, icon.group);
    else ownSymbol(c, icon.skill);
    c.pop();
    // Drawn after the inner pop, since the staff symbol leaves the canvas rotated by -45 degrees
    // and would tilt this arc too.
    if (icon.skill == 23)  // two staffs circling: the staff symbol and a ring
        c.fill(Shape::arc(0, 0, 21, 2, 20, 160), RGBA(1, 1, 1, 0.8f));
    c.pop();
    return c;
}

}  // namespace

void addIconRecipes(assetgen::Catalog& catalog)
{
    catalog.add("affect/skill_Icon", [](Package& p) { save(p, "affect", skillIcons()); });
    catalog.add("ui/jinbi", [](Package& p) { save(p, "ui", coin()); });
    for (const ShopIcon& icon : kShopIcons) {
        // Points at the table row itself, which lives as long as the program, so the recipe can
        // run after this loop has ended. The path is copied into the recipe for the same reason,
        // and serves as both catalog key and output name, such as ui/jineng_23.png.
        const ShopIcon* i = &icon;
        std::string path = "ui/jineng_" + std::to_string(icon.skill) + ".png";
        catalog.add(path, [i, path](Package& p) { p.writePicture(path, shopIcon(*i)); });
    }
}

}  // namespace demo_art
