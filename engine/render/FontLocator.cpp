/*
 * Turns a font name into the path of a regular file and keeps every answer in a process-wide map.
 * pathForFont asks the map first and runs lookUp only on a miss. lookUp tries a package file, then
 * the system's match, then kFallbackFont, and gives "" when none of them is a regular file.
 */
#include "engine/render/FontLocator.h"

#include <sys/stat.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SystemFontMatch.h"

namespace engine {

namespace {

std::map<std::string, std::string>& cache()
{
    static std::map<std::string, std::string> c;
    return c;
}

bool isReadableFile(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link to a font file counts, while a directory does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool looksLikeFontFile(const std::string& name)
{
    auto endsWith = [&](const char* ext) {
        std::string e(ext);
        if (name.size() < e.size()) return false;
        for (size_t i = 0; i < e.size(); ++i) {
            char c = name[name.size() - e.size() + i];
            // Only the name is lowered, so the extensions passed in must be lower case; "A.TTF"
            // then matches ".ttf".
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != e[i]) return false;
        }
        return true;
    };
    return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc");
}

}  // namespace

std::string FontLocator::pathForFont(const std::string& fontName)
{
    auto it = cache().find(fontName);
    // An empty result is remembered too, so a name that failed is neither searched nor logged
    // again until purgeCache().
    if (it != cache().end()) return it->second;
    std::string path = lookUp(fontName);
    cache()[fontName] = path;
    return path;
}

void FontLocator::purgeCache() { cache().clear(); }

std::string FontLocator::lookUp(const std::string& fontName)
{
    if (looksLikeFontFile(fontName)) {
        std::string inPackage = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (isReadableFile(inPackage)) return inPackage;
    }
    // A file name that is not in the package is still a useful family hint
    // ("fonts/Marker Felt.ttf" -> "Marker Felt").
    std::string family = fontName;
    size_t slash = family.find_last_of('/');
    if (slash != std::string::npos) family = family.substr(slash + 1);
    // All accepted extensions are four characters long. A bare ".ttf" leaves an empty family,
    // which skips the system match.
    if (looksLikeFontFile(family)) family = family.substr(0, family.size() - 4);

    std::string matched = family.empty() ? "" : systemFontMatch(family);
    if (isReadableFile(matched)) return matched;
    if (isReadableFile(kFallbackFont)) {
        log("font", "no font matches \"%s\"; using %s", fontName.c_str(), kFallbackFont);
        return kFallbackFont;
    }
    log("font", "no font matches \"%s\" and %s is missing", fontName.c_str(), kFallbackFont);
    return "";
}

}  // namespace engine
