// The menus' pictures: paper panels and cards in the look of the tutorial
// hints, round buttons in three colours (each with its pressed face),
// progress bars, the ribbon of the banners, the title logo, the gift box of
// the starter pack and the frame of a skill cell. Texts on them are bitmap
// font labels laid over by the scripts, so the pictures carry no words
// except the logo.
#include "demo/art/Art.h"
#include "demo/art/Recipes.h"
#include "tools/assetgen/TextRenderer.h"

namespace demo_art {

namespace {

using assetgen::TextRenderer;

const RGBA kPaperTop = RGBA::hex(0xFFF6DC), kPaperBottom = RGBA::hex(0xF2DCA8);
const RGBA kRed = RGBA::hex(0xB8322A), kBrown = RGBA::hex(0xD89A5A), kInk = RGBA::hex(0x4A2410);

// A sheet of paper with a red edge and a thin brown inner line; corners of
// radius r.
Canvas paper(int w, int h, float r, float edge)
{
    Canvas c(w, h);
    float hw = w * 0.5f - edge - 3, hh = h * 0.5f - edge - 3;
    c.fill(Shape::box(w * 0.5f + 3, h * 0.5f + 5, hw, hh, r), RGBA(0, 0, 0, 0.3f));  // drop shadow
    c.fillOutlined(Shape::box(w * 0.5f, h * 0.5f, hw, hh, r), linear(0, 0, kPaperTop, 0, h, kPaperBottom), kRed, edge);
    float in = 8;
    c.fill(Shape::box(w * 0.5f, h * 0.5f, hw - in, hh - in, r * 0.7f) -
               Shape::box(w * 0.5f, h * 0.5f, hw - in - 2, hh - in - 2, r * 0.7f),
           kBrown);
    for (float x : {in + edge + 6.0f, w - in - edge - 6.0f})  // little knots in the corners
        for (float y : {in + edge + 6.0f, h - in - edge - 6.0f}) c.fill(Shape::circle(x, y, 3), kRed);
    return c;
}

// A mission or result card: lighter paper, brown edge.
Canvas card(int w, int h)
{
    Canvas c(w, h);
    c.fillOutlined(Shape::box(w * 0.5f, h * 0.5f, w * 0.5f - 3, h * 0.5f - 3, 10),
                   linear(0, 0, RGBA::hex(0xFFFBEE), 0, h, RGBA::hex(0xF6E6C0)), kBrown, 2);
    return c;
}

struct ButtonColours {
    uint32_t top, bottom, edge;
};

// A pill button; pressed, it sits lower and darker and loses its shine.
Canvas button(const ButtonColours& k, bool pressed)
{
    const int w = 200, h = 64;
    Canvas c(w, h);
    float dy = pressed ? 3 : 0;
    RGBA top = RGBA::hex(k.top).shade(pressed ? -0.2f : 0), bottom = RGBA::hex(k.bottom).shade(pressed ? -0.2f : 0);
    if (!pressed)
        c.fill(Shape::box(w * 0.5f, h * 0.5f + 5, 94, 25, 25), RGBA::hex(k.edge).withAlpha(0.9f));  // the button's side
    c.fillOutlined(Shape::box(w * 0.5f, h * 0.5f + dy, 94, 25, 25), linear(0, 6, top, 0, h - 6, bottom),
                   RGBA::hex(k.edge), 2.5f);
    if (!pressed) c.fill(Shape::box(w * 0.5f, h * 0.5f - 10, 82, 8, 8), RGBA(1, 1, 1, 0.28f));
    return c;
}

const ButtonColours kGreen{0x8AE05A, 0x2E9A36, 0x174A12};
const ButtonColours kRedButton{0xFF8A6A, 0xC8322A, 0x5A120A};
const ButtonColours kBlue{0x8ACDF0, 0x3A72B8, 0x142E5A};
// A button that can do nothing now (a skill at its top level, too few coins).
const ButtonColours kGreyButton{0xC8C8C0, 0x8A8A84, 0x4A4A46};

Canvas barBack()
{
    Canvas c(300, 20);
    c.fillOutlined(Shape::box(150, 10, 147, 8, 8), RGBA::hex(0x5A3A24), RGBA::hex(0x2B1D1A), 1.5f);
    return c;
}

Canvas barFill()
{  // anchored left and scaled along x by the scripts
    Canvas c(300, 20);
    c.fill(Shape::box(150, 10, 146, 6.5f, 6), linear(0, 0, RGBA::hex(0xFFE23A), 300, 0, RGBA::hex(0x3ADB4A)));
    c.fill(Shape::box(150, 7, 140, 2, 2), RGBA(1, 1, 1, 0.45f));
    return c;
}

// A white square: dims, flashes and plain rectangles, tinted and stretched.
Canvas pixel()
{
    Canvas c(8, 8);
    c.clear(RGBA(1, 1, 1, 1));
    return c;
}

// The red ribbon behind banners: folded tails at both ends.
Canvas ribbon()
{
    const int w = 640, h = 110;
    Canvas c(w, h);
    const RGBA red = RGBA::hex(0xC8322A), dark = RGBA::hex(0x7A1A14);
    for (float s : {-1.0f, 1.0f}) {
        float x = w * 0.5f + s * 270;
        c.fillOutlined(Shape::polygon({{x, 30}, {x + s * 46, 30}, {x + s * 30, 58}, {x + s * 46, 86}, {x, 86}}), dark,
                       RGBA::hex(0x3A0A0A), 2);
    }
    c.fillOutlined(Shape::box(w * 0.5f, 52, 262, 34, 4), linear(0, 18, red.shade(0.25f), 0, 86, red.shade(-0.15f)),
                   RGBA::hex(0x3A0A0A), 2.5f);
    c.fill(Shape::box(w * 0.5f, 24, 255, 2), RGBA::hex(0xFFD070, 0.9f));
    c.fill(Shape::box(w * 0.5f, 80, 255, 2), RGBA::hex(0xFFD070, 0.9f));
    return c;
}

Canvas logo()
{
    Canvas c(640, 170);
    TextRenderer bold(assetgen::boldFont());
    Canvas name = assetgen::textPicture(
        bold, "OLD WOMAN", 66, linear(0, 0, RGBA::hex(0xFFF6C0), 0, 80, RGBA::hex(0xFF8A1A)), RGBA::hex(0x5A1A0A), 5);
    Canvas sub = assetgen::textPicture(bold, "and the monster waves", 24, solid(RGBA::hex(0xFFFFFF)),
                                       RGBA::hex(0x2B1D1A), 3);
    c.draw(name, 120 + (520 - name.width()) / 2, 22);
    c.draw(sub, 120 + (520 - sub.width()) / 2, 112);
    Canvas hero(120, 120);
    hero.push();
    hero.translate(60, 64);
    hero.rotate(-90);  // she walks up the screen
    hero.scale(1.5f);
    WomanPose pose;
    pose.step = 0.25f;
    drawOldWoman(hero, pose);
    hero.pop();
    hero.outline(2, ink::outline);
    hero.shadow(3, 4, 5, ink::shadow);
    c.draw(hero, 0, 24);
    return c;
}

Canvas gift()
{
    Canvas c(140, 140);
    c.push();
    c.translate(70, 78);
    c.fillOutlined(Shape::box(0, 12, 46, 36, 4), linear(0, -24, RGBA::hex(0xE0504A), 0, 48, RGBA::hex(0x9A1E22)),
                   ink::outline, 2);
    c.fillOutlined(Shape::box(0, -28, 52, 10, 3), RGBA::hex(0xF0605A), ink::outline, 2);
    c.fill(Shape::box(0, 8, 8, 40), ink::gold);
    c.fill(Shape::box(0, -28, 8, 10), ink::gold);
    for (float s : {-1.0f, 1.0f})
        c.fillOutlined(Shape::ellipse(s * 16, -46, 18, 10, s * -25), ink::gold, RGBA::hex(0x6A4A10), 1.5f);
    c.fillOutlined(Shape::circle(0, -42, 7), ink::gold.shade(-0.1f), RGBA::hex(0x6A4A10), 1.5f);
    c.pop();
    drawSparkle(c, 24, 30, 8, RGBA(1, 1, 0.8f, 1));
    drawSparkle(c, 118, 48, 6, RGBA(1, 1, 0.8f, 1));
    return c;
}

// A skill's cell in the shop; selected, it glows gold.
Canvas skillCell(bool selected)
{
    Canvas c(84, 84);
    RGBA edge = selected ? ink::gold : RGBA::hex(0xA07040);
    c.fillOutlined(Shape::box(42, 42, 38, 38, 10), linear(0, 0, RGBA::hex(0xFFFBEE), 0, 84, RGBA::hex(0xEAD6A8)), edge,
                   selected ? 4 : 2);
    if (selected) c.glow(4, RGBA::hex(0xFFE070, 0.8f));
    return c;
}

// A tick for finished missions.
Canvas tick()
{
    Canvas c(40, 40);
    c.fillOutlined(Shape::circle(20, 20, 17), RGBA::hex(0x3AB84A), RGBA::hex(0x14501A), 2);
    c.fill(Shape::capsule(11, 21, 17, 27, 2.6f) | Shape::capsule(17, 27, 29, 13, 2.6f), RGBA(1, 1, 1, 1));
    return c;
}

}  // namespace

void addScreenRecipes(assetgen::Catalog& catalog)
{
    struct Row {
        const char* path;
        Canvas (*make)();
    };
    // One row per picture, by package path.
    static const Row rows[] = {
        {"ui/pixel.png", pixel},
        {"ui/panel.png", [] { return paper(640, 360, 18, 4); }},
        {"ui/panel_big.png", [] { return paper(820, 450, 22, 5); }},
        {"ui/card.png", [] { return card(700, 66); }},
        {"ui/button_green.png", [] { return button(kGreen, false); }},
        {"ui/button_green_on.png", [] { return button(kGreen, true); }},
        {"ui/button_red.png", [] { return button(kRedButton, false); }},
        {"ui/button_red_on.png", [] { return button(kRedButton, true); }},
        {"ui/button_blue.png", [] { return button(kBlue, false); }},
        {"ui/button_blue_on.png", [] { return button(kBlue, true); }},
        {"ui/button_grey.png", [] { return button(kGreyButton, false); }},
        {"ui/bar_back.png", barBack},
        {"ui/bar_fill.png", barFill},
        {"ui/ribbon.png", ribbon},
        {"ui/gift.png", gift},
        {"ui/skill_cell.png", [] { return skillCell(false); }},
        {"ui/skill_cell_on.png", [] { return skillCell(true); }},
        {"ui/tick.png", tick},
    };
    for (const Row& row : rows) {
        auto make = row.make;
        std::string path = row.path;
        catalog.add(path, [make, path](Package& p) { p.writePicture(path, make()); });
    }
    catalog.add("ui/logo.png", [](Package& p) {
        TextRenderer probe(assetgen::boldFont());
        if (!probe.ok()) {
            p.fail("ui/logo.png: " + probe.problem());
            return;
        }
        p.writePicture("ui/logo.png", logo());
    });
}

}  // namespace demo_art
