/*
 * Loads a font through FreeType and turns UTF-8 text into pixels. Strings are decoded to code
 * points, each code point is rendered as a coverage picture with its metrics, and drawing blends a
 * paint through that coverage while a pen moves along the baseline. The pixel size is state of the
 * open face, so setSize affects every later metric, measurement and drawing. If the font cannot be
 * opened, metrics are 0 and glyphs come out empty.
 */
#include "tools/assetgen/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

namespace assetgen {

namespace {

FT_Face face(void* p) { return static_cast<FT_Face>(p); }

// Decodes UTF-8; bad bytes come out as '?'.
std::u32string decode(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length, and 0 marks a byte that cannot start a
        // character. For example C3 A9 has n = 2, and (3 << 6) | 0x29 gives E9, the letter é.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(v);
        i += n;
    }
    return out;
}

}  // namespace

std::string fontPath(const char* file)
{
    const char* dir = std::getenv("ASSETGEN_FONT_DIR");
    return std::string(dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
}

TextRenderer::TextRenderer(const std::string& fontFile)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        m_Problem = "FreeType did not start";
        return;
    }
    // Stored before the font is opened, so the destructor releases the library even when opening
    // fails.
    m_Library = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &f) != 0) {
        m_Problem = "cannot open font " + fontFile;
        return;
    }
    m_Face = f;
    setSize(32);
}

TextRenderer::~TextRenderer()
{
    // The face goes first: FT_Done_FreeType also destroys the faces of its library, so the handle
    // would be stale afterwards.
    if (m_Face) FT_Done_Face(face(m_Face));
    if (m_Library) FT_Done_FreeType(static_cast<FT_Library>(m_Library));
}

void TextRenderer::setSize(int pixels)
{
    // A width of 0 tells FreeType to use the same value as the height.
    if (m_Face) FT_Set_Pixel_Sizes(face(m_Face), 0, static_cast<FT_UInt>(pixels));
}

// FreeType metrics are in 1/64 pixel, so the shift by 6 gives whole pixels.
int TextRenderer::ascender() const { return m_Face ? static_cast<int>(face(m_Face)->size->metrics.ascender >> 6) : 0; }

int TextRenderer::descender() const
{
    // Shifting before negating rounds the depth up: -470 >> 6 is -8, giving 8 pixels, where 470 >>
    // 6 would give only 7.
    return m_Face ? static_cast<int>(-(face(m_Face)->size->metrics.descender >> 6)) : 0;
}

int TextRenderer::lineHeight() const { return m_Face ? static_cast<int>(face(m_Face)->size->metrics.height >> 6) : 0; }

Glyph TextRenderer::glyph(char32_t code)
{
    Glyph g;
    if (!m_Face) return g;
    FT_Face f = face(m_Face);
    if (FT_Load_Char(f, code, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.bearingX = slot->bitmap_left;
    g.bearingY = slot->bitmap_top;
    g.advance = static_cast<int>(slot->advance.x >> 6);
    // The pixels are copied out because FreeType reuses the glyph slot on the next load.
    g.coverage = Canvas(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            float a = bm.buffer[y * bm.pitch + x] / 255.0f;
            g.coverage.at(x, y) = RGBA(a, a, a, a);
        }
    return g;
}

int TextRenderer::measure(const std::string& utf8)
{
    int w = 0;
    for (char32_t c : decode(utf8)) w += glyph(c).advance;
    return w;
}

void TextRenderer::draw(Canvas& canvas, const std::string& utf8, float x, float y, const Paint& paint)
{
    float pen = x;
    for (char32_t c : decode(utf8)) {
        Glyph g = glyph(c);
        int left = static_cast<int>(pen) + g.bearingX, top = static_cast<int>(y) - g.bearingY;
        for (int j = 0; j < g.coverage.height(); ++j)
            for (int i = 0; i < g.coverage.width(); ++i) {
                float a = g.coverage.at(i, j).a;
                int px = left + i, py = top + j;
                if (a <= 0 || px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) continue;
                RGBA col = paint(static_cast<float>(px), static_cast<float>(py));
                // Paint alpha times glyph coverage. The colour is multiplied by it as it is
                // blended in, so the canvas holds premultiplied colour.
                float ca = col.a * a;
                RGBA& d = canvas.at(px, py);
                d.r = col.r * ca + d.r * (1 - ca);
                d.g = col.g * ca + d.g * (1 - ca);
                d.b = col.b * ca + d.b * (1 - ca);
                d.a = ca + d.a * (1 - ca);
            }
        // The same advances that measure adds up, so a measured width matches what is drawn.
        pen += g.advance;
    }
}

Canvas textPicture(TextRenderer& text, const std::string& utf8, int size, const Paint& fill, RGBA outline,
                   float outlineWidth)
{
    text.setSize(size);
    // Room on each side for the outline plus two pixels: a width of 3 gives pad 5 and adds 10 to
    // both dimensions.
    int pad = static_cast<int>(outlineWidth) + 2;
    int w = text.measure(utf8) + 2 * pad, h = text.ascender() + text.descender() + 2 * pad;
    Canvas c(w, h);
    text.draw(c, utf8, static_cast<float>(pad), static_cast<float>(pad + text.ascender()), fill);
    if (outlineWidth > 0) c.outline(outlineWidth, outline);
    return c;
}

}  // namespace assetgen
