/*
 * Compares type tags first, so values are compared only between two integers or two strings.
 */
#include "script/VariantLess.h"

#include <cstring>

#include "script/Variant.h"

bool VariantLess::operator()(const Variant* a, const Variant* b) const
{
    if (a->getType() != b->getType()) return a->getType() < b->getType();
    if (a->getType() == Variant::Type_Int) return a->getInt() < b->getInt();
    if (a->getType() == Variant::Type_String) return std::strcmp(a->getString(), b->getString()) < 0;
    // To a std::map, two such keys are the same key.
    return false;
}
