// Lays out and draws text with FreeType into a premultiplied RGBA bitmap
// of white glyphs (a sprite's colour then tints it). Fonts are found by
// FontLocator; faces stay open for the process.
#pragma once

#include <cstdint>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/TextAlignment.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// The result of a layout: its pixel size and, when drawn, the pixels
// (rows top first, 4 bytes each, alpha premultiplied).
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class FontRasterizer {
public:
    // Edge limit of a bitmap; wider or taller text is cut off there.
    static constexpr int kMaxEdge = 4096;

    static FontRasterizer* getInstance();
    ~FontRasterizer();

    // Lays out `text` ('\n' breaks lines) in the named font at `pixelSize`.
    // A non-zero dimensions width fixes the bitmap width and wraps lines at
    // spaces (inside a word when it alone is too wide); a non-zero height
    // fixes the bitmap height. Zero means "fit the text". With `drawPixels`
    // false only the size is worked out. False when no font could be used.
    bool layout(const std::string& text, const std::string& fontName, float pixelSize, const Size& dimensions,
                TextHAlignment hAlignment, TextVAlignment vAlignment, bool drawPixels, TextBitmap& out);

    // Closes every face (they reopen on demand).
    void purge();

private:
    FontRasterizer() = default;
    FT_FaceRec_* faceFor(const std::string& fontName);

    FT_LibraryRec_* m_library = nullptr;
    bool m_libraryFailed = false;
    std::map<std::string, FT_FaceRec_*> m_faces;  // by file path
    std::map<std::string, bool> m_reportedFonts;   // names already logged as unusable
};

}  // namespace engine
