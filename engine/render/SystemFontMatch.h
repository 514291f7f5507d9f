// The platform's font matching, chosen by the build: fontconfig on the
// desktop; none in the browser, where only the package's fonts (and the
// fallback face it brings) exist.
#pragma once

#include <string>

namespace engine {

// The font file the system offers for a family name, or "".
std::string systemFontMatch(const std::string& family);

}  // namespace engine
