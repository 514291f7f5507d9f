#include "script/Variant.h"

void Variant::setViaPtr(Variant* key, Variant* value)
{
    // Ownership passes in, so what is not stored is freed.
    delete key;
    delete value;
}
