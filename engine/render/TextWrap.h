// Breaks text into lines: at every '\n', and greedily after the last space
// that keeps a line within maxWidth (inside a word that alone is wider).
// maxWidth <= 0 breaks only at '\n'. Both label kinds lay out with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth,
                                     const std::function<float(const std::u32string&)>& widthOf);

}  // namespace engine
