// Breaks text into lines: at every '\n', and greedily after the last space
// that keeps a line within maxWidth (inside a word that alone is wider).
// maxWidth <= 0 breaks only at '\n'. Both label kinds lay out with it.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The width of a line grown one character at a time. The wrap appends each
// character once (and re-measures only the word it carries over to a new
// line), so wrapping stays linear in the text, whatever the font lacks.
class LineMeasure {
public:
    virtual ~LineMeasure() = default;
    // Starts an empty line.
    virtual void clear() = 0;
    // Appends cp; the width of the line so far.
    virtual float append(char32_t cp) = 0;

    // The width of a whole line.
    float widthOf(const std::u32string& line);
};

std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth, LineMeasure& measure);

}  // namespace engine
