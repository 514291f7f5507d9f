/*
 * Splits a text into paragraphs at newlines and wraps them greedily, one character at a time,
 * against widths reported by the caller's LineMeasure. That measure is shared, mutable state: it
 * is cleared and refilled for the lines as they grow, so whatever it held before a call is lost.
 */
#include "engine/render/TextWrap.h"

namespace engine {

namespace {

// Looks only at the first length characters; a stretch of nothing but spaces gives an empty line.
std::u32string withoutTrailingSpaces(const std::u32string& s, size_t length)
{
    while (length > 0 && s[length - 1] == U' ') --length;
    return s.substr(0, length);
}

void wrapParagraph(const std::u32string& paragraph, float maxWidth, LineMeasure& measure,
                   std::vector<std::u32string>& lines)
{
    if (maxWidth <= 0.f) {
        lines.push_back(paragraph);
        return;
    }
    std::u32string current;
    size_t lastSpace = std::u32string::npos;
    measure.clear();
    for (char32_t cp : paragraph) {
        const float width = measure.append(cp);
        // A space never breaks: trailing spaces do not count.
        if (current.empty() || cp == U' ' || width <= maxWidth) {
            if (cp == U' ') lastSpace = current.size();
            current.push_back(cp);
            continue;
        }
        // Leading spaces are no break point. In "  abc" the last space is at 1 and the first
        // letter at 2, so the word itself is split and the indent stays.
        const bool wordBefore = lastSpace != std::u32string::npos && current.find_first_not_of(U' ') < lastSpace;
        if (wordBefore) {
            // The word in progress moves to the next line.
            lines.push_back(withoutTrailingSpaces(current, lastSpace));
            // With a width of 1 per character and maxWidth 4, "ab cd" overflows at 'd': "ab" is
            // output, "c" is carried over and 'd' joins it.
            current.erase(0, lastSpace + 1);
        } else {
            lines.push_back(withoutTrailingSpaces(current, current.size()));
            current.clear();
        }
        current.push_back(cp);
        lastSpace = std::u32string::npos;  // what is carried over holds none
        measure.clear();
        for (char32_t carried : current) measure.append(carried);
    }
    lines.push_back(withoutTrailingSpaces(current, current.size()));
}

}  // namespace

float LineMeasure::widthOf(const std::u32string& line)
{
    clear();
    float width = 0.f;
    for (char32_t cp : line) width = append(cp);
    return width;
}

std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth, LineMeasure& measure)
{
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    for (char32_t cp : text) {
        if (cp == U'\n') {
            wrapParagraph(paragraph, maxWidth, measure, lines);
            paragraph.clear();
        } else if (cp != U'\r') {
            paragraph.push_back(cp);
        }
    }
    // The last paragraph has no newline after it, so empty text gives one empty line, and so does
    // a final newline.
    wrapParagraph(paragraph, maxWidth, measure, lines);
    return lines;
}

}  // namespace engine
