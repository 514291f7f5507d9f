// Text drawn with FreeType from a font file: single glyphs with their
// metrics (for bitmap fonts) and whole lines (for pictures with words).
// One renderer per thread: FreeType libraries are not shared.
#pragma once

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The fonts every recipe uses (Debian's fonts-dejavu-core).
std::string fontPath(const char* file);
inline std::string boldFont() { return fontPath("DejaVuSans-Bold.ttf"); }
inline std::string plainFont() { return fontPath("DejaVuSans.ttf"); }

struct Glyph {
    Canvas coverage;   // white, alpha = coverage
    int bearingX = 0;  // pen to the picture's left edge
    int bearingY = 0;  // baseline to the picture's top edge (up positive)
    int advance = 0;
};

class TextRenderer {
public:
    explicit TextRenderer(const std::string& fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return m_Face != nullptr; }
    const std::string& problem() const { return m_Problem; }

    void setSize(int pixels);
    int ascender() const;   // pixels above the baseline
    int descender() const;  // pixels below it (positive)
    int lineHeight() const;

    Glyph glyph(char32_t code);
    int measure(const std::string& utf8);
    // Draws the line with its baseline at y, starting at x; ignores the
    // canvas transform.
    void draw(Canvas& canvas, const std::string& utf8, float x, float y, const Paint& paint);

private:
    void* m_Library = nullptr;  // FT_Library
    void* m_Face = nullptr;     // FT_Face
    std::string m_Problem;
};

// A line of text as its own picture: fill, then an outline around it.
Canvas textPicture(TextRenderer& text, const std::string& utf8, int size, const Paint& fill, RGBA outline,
                   float outlineWidth);

}  // namespace assetgen
