// Finds the font file for a system-font name: a font file in the package
// when the name is one, else whatever the system matches for the name
// (fontconfig resolves "Arial" to its configured substitute), else DejaVu
// Sans.
#pragma once

#include <string>

namespace engine {

class FontLocator {
public:
    // The font every lookup falls back to (Debian's fonts-dejavu-core).
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // A readable font file path, or "" when not even the fallback exists.
    // Results are remembered per name.
    static std::string pathForFont(const std::string& fontName);
    static void purgeCache();

private:
    static std::string lookUp(const std::string& fontName);
};

}  // namespace engine
