/*
 * Answers every font lookup with an empty string, whatever is asked.
 */
#include "engine/render/SystemFontMatch.h"

namespace engine {

std::string systemFontMatch(const std::string&) { return ""; }

}  // namespace engine
