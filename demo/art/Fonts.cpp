// The bitmap fonts, as AngelCode text ".fnt" files with one page picture
// each: glyphs rendered with FreeType, filled with a gradient and outlined.
// Two counter fonts for the in-round display, and the menus' two: a white
// text face (labels tint it) and a gold title face.
#include <sstream>

#include "demo/art/Art.h"
#include "demo/art/Recipes.h"
#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/TextRenderer.h"

namespace demo_art {

namespace {

struct FontStyle {
    const char* name;  // package path without extension
    int size;
    RGBA top, bottom, outline;
    float outlineWidth;
    const char* characters;
};

// Digits first; then what counters and timers may show.
const char kCounterCharacters[] = "0123456789w+-x/:%. ";
// Printable ASCII: every text of the menus.
const char kTextCharacters[] =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// Kill counter, coin counter, menu text, menu titles.
const FontStyle kFonts[] = {
    {"number/yxz_count-export", 28, RGBA::hex(0xFFF4C0), RGBA::hex(0xFF6A1A), RGBA::hex(0x3A0A0A), 2.5f,
     kCounterCharacters},
    {"number/rwwc_count1-export", 24, RGBA::hex(0xFFFBD0), RGBA::hex(0xF0B020), RGBA::hex(0x4A2A00), 2.2f,
     kCounterCharacters},
    {"fonts/ui_text", 22, RGBA::hex(0xFFFFFF), RGBA::hex(0xE4E4E4), RGBA::hex(0x2B1D1A), 2.0f, kTextCharacters},
    {"fonts/ui_title", 44, RGBA::hex(0xFFF6C0), RGBA::hex(0xFF9A1A), RGBA::hex(0x5A1A0A), 3.5f, kTextCharacters},
};

void makeFont(Package& package, const FontStyle& style)
{
    assetgen::TextRenderer text(assetgen::boldFont());
    if (!text.ok()) {
        package.fail(std::string(style.name) + ": " + text.problem());
        return;
    }
    text.setSize(style.size);
    int pad = static_cast<int>(std::ceil(style.outlineWidth)) + 1;
    int ascent = text.ascender(), line = text.lineHeight();
    struct Cell {
        char32_t code;
        Canvas picture;
        int xOffset, yOffset, advance;
    };
    std::vector<Cell> cells;
    for (const char* p = style.characters; *p; ++p) {
        assetgen::Glyph g = text.glyph(static_cast<unsigned char>(*p));
        Cell cell{static_cast<char32_t>(*p), Canvas(g.coverage.width() + 2 * pad, g.coverage.height() + 2 * pad),
                  g.bearingX - pad, ascent - g.bearingY - pad, g.advance + 1};
        float h = static_cast<float>(std::max(1, g.coverage.height()));
        // Gradient fill through the glyph's coverage, then the outline.
        for (int y = 0; y < g.coverage.height(); ++y)
            for (int x = 0; x < g.coverage.width(); ++x) {
                float a = g.coverage.at(x, y).a;
                RGBA col = mix(style.top, style.bottom, y / h);
                cell.picture.at(x + pad, y + pad) = RGBA(col.r * a, col.g * a, col.b * a, a);
            }
        cell.picture.outline(style.outlineWidth, style.outline);
        cells.push_back(std::move(cell));
    }
    std::vector<assetgen::AtlasPacker::Item> items(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        items[i].width = cells[i].picture.width();
        items[i].height = cells[i].picture.height();
    }
    int w = 0, h = 0;
    if (!assetgen::AtlasPacker(1).pack(items, 1024, w, h)) {
        package.fail(std::string(style.name) + ": glyphs do not fit");
        return;
    }
    Canvas page(w, h);
    for (size_t i = 0; i < cells.size(); ++i) page.draw(cells[i].picture, items[i].x, items[i].y);

    std::string base = style.name;
    std::string pageFile = base.substr(base.find('/') + 1) + ".png";
    std::ostringstream fnt;
    fnt << "info face=\"DejaVu Sans Bold\" size=" << style.size
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    fnt << "common lineHeight=" << line << " base=" << ascent << " scaleW=" << w << " scaleH=" << h
        << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageFile << "\"\n";
    fnt << "chars count=" << cells.size() << "\n";
    for (size_t i = 0; i < cells.size(); ++i)
        fnt << "char id=" << static_cast<uint32_t>(cells[i].code) << " x=" << items[i].x << " y=" << items[i].y
            << " width=" << items[i].width << " height=" << items[i].height << " xoffset=" << cells[i].xOffset
            << " yoffset=" << cells[i].yOffset << " xadvance=" << cells[i].advance << " page=0 chnl=15\n";
    package.writePicture(base + ".png", page);
    package.writeText(base + ".fnt", fnt.str());
}

}  // namespace

void addFontRecipes(assetgen::Catalog& catalog)
{
    for (const FontStyle& style : kFonts) {
        const FontStyle* s = &style;
        catalog.add(std::string(style.name) + ".fnt", [s](Package& p) { makeFont(p, *s); });
    }
}

}  // namespace demo_art
