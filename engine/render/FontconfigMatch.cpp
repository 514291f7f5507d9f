/*
 * Asks fontconfig for the file of the font nearest to a family name. The result is "" when
 * fontconfig cannot start, the name does not parse or the match names no file.
 */
#include <fontconfig/fontconfig.h>

#include "engine/render/SystemFontMatch.h"

namespace engine {

std::string systemFontMatch(const std::string& family)
{
    static bool initialised = FcInit() == FcTrue;
    if (!initialised) return "";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return "";
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match pattern, so it is copied before that pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace engine
