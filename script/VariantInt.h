// A signed 32-bit script value (type tag 1).
#pragma once

#include "script/Variant.h"

class VariantInt : public Variant {
public:
    explicit VariantInt(int value = 0) : Variant(Type_Int), m_Value(value) {}

    int getInt() const override { return m_Value; }
    void setInt(int value) override { m_Value = value; }
    // The value in decimal, owned by the automatic release (valid until the
    // end of the frame). Not an override: through a Variant& the base's
    // answer ("") is given, and a const VariantInt gives it too.
    using Variant::getString;
    const char* getString();
    Variant* clone() const override { return new VariantInt(m_Value); }

private:
    int m_Value;
};
