/*
 * Turns UTF-8 text into a white, premultiplied bitmap in two passes over the same glyphs. layout()
 * fetches the face, sets its size, wraps and measures the lines, and when asked to draw copies
 * glyph coverage into the pixels. A GlyphSet made for the call serves both passes, so a code point
 * is loaded from FreeType once and drawing uses the advances and kerning that were measured. Faces
 * outlive the call and are shared by path, so layout() must set the size again before loading a
 * glyph.
 */
#include "engine/render/FontRasterizer.h"

#include "engine/render/TextWrap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// One glyph of the current call, rendered at most once.
struct GlyphImage {
    // Kept because kerning is looked up by glyph index, not by code point.
    FT_UInt index = 0;
    float advance = 0.f;  // pixels
    int left = 0;         // bitmap offset from the pen, x right
    int top = 0;          // bitmap top above the baseline
    int width = 0;
    int rows = 0;
    // One byte per pixel, top row first, without padding; stays empty when just measuring.
    std::vector<uint8_t> coverage;
};

// Bound to the size the face has when glyphs are loaded: a later size change would leave stale
// entries, so a new set is needed per layout.
class GlyphSet {
public:
    GlyphSet(FT_Face face, bool drawPixels) : m_face(face), m_draw(drawPixels) {}

    // The reference stays valid while further glyphs are added, since unordered_map does not move
    // its elements. A failed load is remembered too, as an empty glyph with no advance.
    const GlyphImage& get(char32_t cp)
    {
        auto it = m_glyphs.find(cp);
        if (it != m_glyphs.end()) return it->second;
        GlyphImage g;
        // Gives 0 for a code point the font lacks; glyph 0, the font's missing-glyph shape, is
        // then measured and drawn.
        g.index = FT_Get_Char_Index(m_face, cp);
        FT_Int32 flags = m_draw ? FT_LOAD_RENDER : FT_LOAD_DEFAULT;
        if (FT_Load_Glyph(m_face, g.index, flags) == 0) {
            FT_GlyphSlot slot = m_face->glyph;
            // FreeType counts in 1/64 pixel: 640 becomes 10 pixels.
            g.advance = static_cast<float>(slot->advance.x) / 64.f;
            if (m_draw && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && slot->bitmap.buffer) {
                const FT_Bitmap& bm = slot->bitmap;
                g.left = slot->bitmap_left;
                g.top = slot->bitmap_top;
                g.width = static_cast<int>(bm.width);
                g.rows = static_cast<int>(bm.rows);
                // Copied because the face has a single glyph slot, which the next FT_Load_Glyph
                // overwrites.
                g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
                const int pitch = std::abs(bm.pitch);
                for (int y = 0; y < g.rows; ++y) {
                    // A negative pitch stores the rows bottom first.
                    int srcRow = bm.pitch >= 0 ? y : g.rows - 1 - y;
                    std::copy_n(bm.buffer + static_cast<size_t>(srcRow) * static_cast<size_t>(pitch), g.width,
                                g.coverage.begin() + static_cast<long>(y) * g.width);
                }
            }
        }
        return m_glyphs.emplace(cp, std::move(g)).first->second;
    }

    // Pixels to add between two glyphs, often negative; a previous of 0 means the start of a line
    // and gives none.
    float kerning(char32_t previous, char32_t current)
    {
        if (!FT_HAS_KERNING(m_face) || previous == 0) return 0.f;
        FT_Vector delta;
        if (FT_Get_Kerning(m_face, get(previous).index, get(current).index, FT_KERNING_DEFAULT, &delta) != 0) return 0.f;
        return static_cast<float>(delta.x) / 64.f;
    }

private:
    FT_Face m_face;
    bool m_draw;
    std::unordered_map<char32_t, GlyphImage> m_glyphs;
};

// A line's width: the sum of the advances and kerning of its glyphs.
class GlyphLineMeasure : public LineMeasure {
public:
    // Holds a reference, so the GlyphSet must outlive the measure.
    explicit GlyphLineMeasure(GlyphSet& glyphs) : m_glyphs(glyphs) {}

    void clear() override
    {
        m_width = 0.f;
        // Otherwise the first glyph would be kerned against the end of the line before.
        m_prev = 0;
    }

    // Returns the width of the line so far, not of cp alone: advances 10 and 8 with kerning -1
    // give 10, then 17.
    float append(char32_t cp) override
    {
        m_width += m_glyphs.kerning(m_prev, cp) + m_glyphs.get(cp).advance;
        m_prev = cp;
        return m_width;
    }

private:
    GlyphSet& m_glyphs;
    float m_width = 0.f;
    char32_t m_prev = 0;
};

}  // namespace

FontRasterizer* FontRasterizer::getInstance()
{
    static FontRasterizer rasterizer;
    return &rasterizer;
}

FontRasterizer::~FontRasterizer()
{
    // Faces belong to the library, so they are closed before it is.
    purge();
    if (m_library) FT_Done_FreeType(m_library);
}

void FontRasterizer::purge()
{
    for (auto& f : m_faces) FT_Done_Face(f.second);
    m_faces.clear();
}

// The face stays owned by m_faces and is valid until purge(). Names that resolve to the same path
// share it.
FT_FaceRec_* FontRasterizer::faceFor(const std::string& fontName)
{
    // A failed start is remembered, so it is tried and logged once.
    if (!m_library && !m_libraryFailed) {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
            m_libraryFailed = true;
            log("font", "FreeType could not be initialised");
        }
    }
    if (!m_library) return nullptr;
    std::string path = FontLocator::pathForFont(fontName);
    if (path.empty()) return nullptr;
    auto it = m_faces.find(path);
    if (it != m_faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, path.c_str(), 0, &face) != 0 || !face) {
        if (!m_reportedFonts[fontName]) log("font", "cannot open font file %s for \"%s\"", path.c_str(), fontName.c_str());
        m_reportedFonts[fontName] = true;
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    m_faces[path] = face;
    return face;
}

bool FontRasterizer::layout(const std::string& text, const std::string& fontName, float pixelSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment,
                            bool drawPixels, TextBitmap& out)
{
    out = TextBitmap();
    FT_Face face = faceFor(fontName);
    if (!face) return false;
    // Negated so that NaN is caught along with zero and negative sizes.
    if (!(pixelSize > 0.f)) pixelSize = 1.f;
    // 26.6 fixed point: 12.5 pixels become 800. At 72 dpi a point equals a pixel, so no further
    // scaling applies.
    const FT_F26Dot6 size26 = static_cast<FT_F26Dot6>(std::lround(std::min(pixelSize, 1024.f) * 64.f));
    if (FT_Set_Char_Size(face, 0, size26, 72, 72) != 0) return false;

    const float ascender = static_cast<float>(face->size->metrics.ascender) / 64.f;
    const float descender = static_cast<float>(face->size->metrics.descender) / 64.f;
    const float lineHeight = static_cast<float>(face->size->metrics.height) / 64.f;

    GlyphSet glyphs(face, drawPixels);
    GlyphLineMeasure measure(glyphs);
    const std::u32string codepoints = utf8ToCodepoints(text);
    std::vector<std::u32string> lines =
        codepoints.empty() ? std::vector<std::u32string>() : wrapText(codepoints, dimensions.width, measure);

    std::vector<float> widths;
    float textWidth = 0.f;
    for (const auto& line : lines) {
        widths.push_back(measure.widthOf(line));
        textWidth = std::max(textWidth, widths.back());
    }
    // The last line adds its glyph extent, not a full line step; descender is normally negative.
    // Three lines with height 20, ascender 15 and descender -4 give 2 * 20 + 19 = 59.
    const float blockHeight =
        lines.empty() ? 0.f : static_cast<float>(lines.size() - 1) * lineHeight + (ascender - descender);

    // Cut in float first: a size beyond int's range cannot be converted.
    auto pixels = [](float v) { return static_cast<int>(std::ceil(std::min(v, static_cast<float>(kMaxEdge) + 1.f))); };
    // Rounds up so that a fractional edge still fits. An oversized value becomes 4097, which is
    // just enough to trigger the cut below.
    int width = pixels(dimensions.width > 0.f ? dimensions.width : textWidth);
    int height = pixels(dimensions.height > 0.f ? dimensions.height : blockHeight);
    if (width > kMaxEdge || height > kMaxEdge) {
        log("font", "text of %dx%d pixels cut to %d", width, height, kMaxEdge);
        width = std::min(width, kMaxEdge);
        height = std::min(height, kMaxEdge);
    }
    out.width = width;
    out.height = height;
    if (!drawPixels || width <= 0 || height <= 0) return true;

    out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    float top = 0.f;
    // Text taller than the bitmap gets a negative top: a block of 59 in a height of 40 starts at
    // -9.5 and loses rows at both ends.
    if (vAlignment == TextVAlignment::Center) top = (static_cast<float>(height) - blockHeight) * 0.5f;
    else if (vAlignment == TextVAlignment::Bottom) top = static_cast<float>(height) - blockHeight;

    for (size_t li = 0; li < lines.size(); ++li) {
        float pen = 0.f;
        if (hAlignment == TextHAlignment::Center) pen = (static_cast<float>(width) - widths[li]) * 0.5f;
        else if (hAlignment == TextHAlignment::Right) pen = static_cast<float>(width) - widths[li];
        const int baseline = static_cast<int>(std::lround(top + ascender + static_cast<float>(li) * lineHeight));
        char32_t prev = 0;
        for (char32_t cp : lines[li]) {
            pen += glyphs.kerning(prev, cp);
            prev = cp;
            const GlyphImage& g = glyphs.get(cp);
            // The pen stays fractional and just the glyph's place is rounded, so rounding errors
            // do not add up along the line.
            const int x0 = static_cast<int>(std::lround(pen)) + g.left;
            // Rows count downwards but g.top counts upwards: baseline 15 and top 12 start at row
            // 3.
            const int y0 = baseline - g.top;
            for (int y = 0; y < g.rows; ++y) {
                const int py = y0 + y;
                if (py < 0 || py >= height) continue;
                for (int x = 0; x < g.width; ++x) {
                    const int px = x0 + x;
                    if (px < 0 || px >= width) continue;
                    const uint8_t c = g.coverage[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)];
                    uint8_t* p = &out.rgba[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4];
                    // Where glyphs overlap the stronger coverage wins, so no sum can overflow.
                    // Four equal channels are white premultiplied by the coverage.
                    if (c > p[3]) p[0] = p[1] = p[2] = p[3] = c;
                }
            }
            pen += g.advance;
        }
    }
    return true;
}

}  // namespace engine
