/*
 * Formats the integer as decimal text kept by an autoreleased string object.
 */
#include "script/VariantInt.h"

#include <cstdio>

#include "engine/base/StringObject.h"

const char* VariantInt::getString()
{
    // The longest value, -2147483648, needs 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_Value);
    engine::StringObject* s = engine::StringObject::create(text);
    return s->getCString();
}
