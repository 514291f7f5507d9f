/*
 * Turns .fnt text into tables of glyphs, pages and kernings, and shares the result between users
 * of the same file. cached() looks up the full path and otherwise calls create(), which reads the
 * text and passes it to createWithString(). That runs parse(), where splitLine() breaks up a line
 * and parseLine() stores its fields according to the tag. Numeric fields go through number(), so a
 * missing or non-numeric one becomes a fallback value rather than an error. Once loaded, glyph()
 * and kerning() are simple hash lookups.
 */
#include "engine/render/BMFontConfiguration.h"

#include <algorithm>
#include <cstdlib>

#include <map>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

using Fields = std::unordered_map<std::string, std::string>;

// A function-local static is built on first call, so the cache does not depend on the order in
// which globals are initialised.
std::map<std::string, RefPtr<BMFontConfiguration>>& cache()
{
    static std::map<std::string, RefPtr<BMFontConfiguration>> c;
    return c;
}

// Counting '\r' as space keeps the carriage return of a CRLF file out of the last unquoted value
// on a line.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits `tag key=value key="quoted value" ...` into the tag and its fields.
std::string splitLine(const std::string& line, Fields& fields)
{
    // parse() reuses one map for the whole file; without clearing, a field missing from this line
    // would show the previous line's value.
    fields.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && isSpace(line[i])) ++i;
    size_t start = i;
    while (i < n && !isSpace(line[i])) ++i;
    std::string tag = line.substr(start, i - start);
    while (i < n) {
        while (i < n && isSpace(line[i])) ++i;
        if (i >= n) break;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && !isSpace(line[i])) ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                // Quotes let a value contain spaces, as in face="Marker Felt". If the closing
                // quote is missing, the rest of the line becomes the value.
                size_t close = line.find('"', i + 1);
                if (close == std::string::npos) close = n;
                value = line.substr(i + 1, close - i - 1);
                i = close < n ? close + 1 : n;
            } else {
                size_t valueStart = i;
                while (i < n && !isSpace(line[i])) ++i;
                value = line.substr(valueStart, i - valueStart);
            }
        }
        // A word without '=' is stored with an empty value, which number() treats as missing. A
        // stray "=5" has no key and is dropped. When a key is repeated, the last value wins.
        if (!key.empty()) fields[key] = value;
    }
    return tag;
}

long number(const Fields& fields, const char* key, long fallback = 0)
{
    auto it = fields.find(key);
    if (it == fields.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // strtol leaves end at the start when it finds no digits, so "abc" gives the fallback while
    // "12px" gives 12.
    return end == it->second.c_str() ? fallback : v;
}

// Glyph rectangles are pixels of a page picture; a damaged file's huge
// numbers are cut to what a picture can hold, so they stay exact in float
// and convert back to int.
constexpr long kMaxPagePixels = 1L << 16;

float pagePixels(const Fields& fields, const char* key)
{
    // A value of -5 becomes 0 and 70000 becomes 65536; a missing field counts as 0.
    return static_cast<float>(std::min(std::max(number(fields, key), 0L), kMaxPagePixels));
}

uint64_t pairKey(char32_t first, char32_t second)
{
    // The first character fills the upper half, so (A, V) and (V, A) are different keys: 'A'
    // (0x41) then 'V' (0x56) gives 0x0000004100000056. The cast must come before the shift,
    // because shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(first) << 32) | static_cast<uint64_t>(second);
}

}  // namespace

BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntFile);
    std::string text = FileUtils::getInstance()->getStringFromFile(fullPath);
    if (text.empty()) {
        log("font", "cannot read font \"%s\"", fntFile.c_str());
        return nullptr;
    }
    BMFontConfiguration* config = createWithString(text, FileUtils::directoryOf(fullPath));
    if (!config) log("font", "\"%s\" is not a usable .fnt file", fntFile.c_str());
    return config;
}

BMFontConfiguration* BMFontConfiguration::createWithString(const std::string& text, const std::string& directory)
{
    auto* config = new BMFontConfiguration();
    return autoreleased(config, config->parse(text, directory));
}

BMFontConfiguration* BMFontConfiguration::cached(const std::string& fntFile)
{
    // Keying by the resolved path lets two spellings that lead to the same file share one
    // configuration.
    std::string key = FileUtils::getInstance()->fullPathForFilename(fntFile);
    auto it = cache().find(key);
    // The caller gets a plain pointer and must hold its own reference if it needs the font beyond
    // removeFromCache() or purgeCache().
    if (it != cache().end()) return it->second.get();
    BMFontConfiguration* config = create(fntFile);
    // Failures are not cached so a file that appears later still loads.
    if (config) cache()[key] = config;
    return config;
}

void BMFontConfiguration::removeFromCache(const std::string& fntFile)
{
    cache().erase(FileUtils::getInstance()->fullPathForFilename(fntFile));
}

void BMFontConfiguration::purgeCache() { cache().clear(); }

bool BMFontConfiguration::parse(const std::string& text, const std::string& directory)
{
    Fields fields;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string tag = splitLine(text.substr(pos, eol - pos), fields);
        if (!tag.empty()) parseLine(tag, fields, directory);
        // For a last line without a newline, eol is the text size, so this steps past the end and
        // stops the loop.
        pos = eol + 1;
    }
    // Checked after the whole text is read, so the order of page and char lines does not matter. A
    // font lacking either kind is rejected.
    if (m_glyphs.empty() || m_pages.empty()) return false;
    if (m_lineHeight <= 0) {
        // Some exporters leave the common line out; the tallest glyph will do.
        for (const auto& g : m_glyphs) m_lineHeight = std::max(m_lineHeight, static_cast<int>(g.second.rect.size.height));
    }
    return true;
}

void BMFontConfiguration::parseLine(const std::string& tag, const Fields& fields, const std::string& directory)
{
    if (tag == "info") {
        auto face = fields.find("face");
        if (face != fields.end()) m_faceName = face->second;
        m_fontSize = static_cast<int>(number(fields, "size"));
    } else if (tag == "common") {
        m_lineHeight = static_cast<int>(number(fields, "lineHeight"));
        m_base = static_cast<int>(number(fields, "base"));
        m_scaleW = static_cast<int>(number(fields, "scaleW"));
        m_scaleH = static_cast<int>(number(fields, "scaleH"));
    } else if (tag == "page") {
        long id = number(fields, "id", -1);
        auto file = fields.find("file");
        // The upper limit keeps a damaged id from growing the page list enormously; the -1
        // fallback makes a missing id fail the same test.
        if (id < 0 || id > 255 || file == fields.end() || file->second.empty()) {
            log("font", "page line without id or file skipped");
            return;
        }
        // Pages may come out of order: if id 2 is first, the list grows to three entries, and 0
        // and 1 stay empty until their own lines arrive.
        if (m_pages.size() <= static_cast<size_t>(id)) m_pages.resize(static_cast<size_t>(id) + 1);
        const std::string& name = file->second;
        m_pages[static_cast<size_t>(id)] =
            (directory.empty() || FileUtils::getInstance()->isAbsolutePath(name)) ? name : directory + "/" + name;
    } else if (tag == "char") {
        long id = number(fields, "id", -1);
        // 0x10FFFF is the last Unicode code point. A missing id reads as -1 and is skipped here
        // too.
        if (id < 0 || id > 0x10FFFF) return;
        BMFontGlyph g;
        g.id = static_cast<char32_t>(id);
        g.rect = Rect(pagePixels(fields, "x"), pagePixels(fields, "y"), pagePixels(fields, "width"),
                      pagePixels(fields, "height"));
        g.xOffset = static_cast<int>(number(fields, "xoffset"));
        g.yOffset = static_cast<int>(number(fields, "yoffset"));
        g.xAdvance = static_cast<int>(number(fields, "xadvance"));
        g.page = static_cast<int>(number(fields, "page"));
        // A later char line with the same id replaces the earlier glyph.
        m_glyphs[g.id] = g;
    } else if (tag == "kerning") {
        long first = number(fields, "first", -1);
        long second = number(fields, "second", -1);
        if (first < 0 || second < 0) return;
        int amount = static_cast<int>(number(fields, "amount"));
        // Zero amounts are not stored, since kerning() already returns 0 for a pair it cannot
        // find.
        if (amount != 0)
            m_kernings[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
    }
    // "chars" and "kernings" only carry counts; other tags are exporter extras.
}

const BMFontGlyph* BMFontConfiguration::glyph(char32_t id) const
{
    auto it = m_glyphs.find(id);
    // The pointer leads into the map, which is not changed after parse(), so it stays valid as
    // long as the configuration lives.
    return it == m_glyphs.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerning(char32_t first, char32_t second) const
{
    // Fonts without kerning skip building and hashing a key for each pair of characters.
    if (m_kernings.empty()) return 0;
    auto it = m_kernings.find(pairKey(first, second));
    return it == m_kernings.end() ? 0 : it->second;
}

}  // namespace engine
