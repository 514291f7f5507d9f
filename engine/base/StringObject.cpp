/*
 * Creates counted strings and parses their text as numbers or flags on each call, without caching
 * the result.
 */
#include "engine/base/StringObject.h"

#include <cstdlib>
#include <strings.h>

namespace engine {

StringObject* StringObject::create(const std::string& text)
{
    return autoreleased(new StringObject(text));
}

// Parsing stops at the first character that does not fit: "12px" gives 12, "3.9" gives 3 and "abc"
// gives 0.
int StringObject::intValue() const { return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10)); }

float StringObject::floatValue() const { return std::strtof(m_text.c_str(), nullptr); }

double StringObject::doubleValue() const { return std::strtod(m_text.c_str(), nullptr); }

bool StringObject::boolValue() const
{
    if (m_text.empty()) return false;
    // The words are matched in any letter case; other text must parse to a non-zero number, so
    // "0.5" is true and "no" is false.
    if (strcasecmp(m_text.c_str(), "true") == 0 || strcasecmp(m_text.c_str(), "yes") == 0) return true;
    return doubleValue() != 0.0;
}

}  // namespace engine
