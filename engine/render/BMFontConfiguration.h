// A bitmap font read from the text AngelCode ".fnt" format: glyph
// rectangles on one or more page pictures, line metrics and kerning pairs.
// Configurations are shared through a cache keyed by the file's full path.
#pragma once

#include <cstdint>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

// One character of the font, in the page picture's pixels (origin top-left).
struct BMFontGlyph {
    char32_t id = 0;
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    // Reads and parses the file through FileUtils; null (and a log line)
    // when it cannot be read or holds no usable font. Autoreleased.
    static BMFontConfiguration* create(const std::string& fntFile);
    // Parses text already in memory; page files are taken relative to
    // `directory` ("" = as written). Autoreleased, null on failure.
    static BMFontConfiguration* createWithString(const std::string& text, const std::string& directory);

    // The shared configuration of a file, loaded on first use.
    static BMFontConfiguration* cached(const std::string& fntFile);
    static void removeFromCache(const std::string& fntFile);
    static void purgeCache();

    const BMFontGlyph* glyph(char32_t id) const;
    // Extra advance between the pair, 0 when the font lists none.
    int kerning(char32_t first, char32_t second) const;

    const std::string& getFaceName() const { return m_faceName; }
    int getFontSize() const { return m_fontSize; }
    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    int getScaleW() const { return m_scaleW; }
    int getScaleH() const { return m_scaleH; }
    // Page picture paths, by page id, resolved against the .fnt's directory.
    const std::vector<std::string>& getPages() const { return m_pages; }
    size_t glyphCount() const { return m_glyphs.size(); }
    size_t kerningCount() const { return m_kernings.size(); }

private:
    BMFontConfiguration() = default;
    bool parse(const std::string& text, const std::string& directory);
    void parseLine(const std::string& tag, const std::unordered_map<std::string, std::string>& fields,
                   const std::string& directory);

    std::string m_faceName;
    int m_fontSize = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    int m_scaleW = 0;
    int m_scaleH = 0;
    std::vector<std::string> m_pages;
    std::unordered_map<char32_t, BMFontGlyph> m_glyphs;
    std::unordered_map<uint64_t, int> m_kernings;
};

}  // namespace engine
