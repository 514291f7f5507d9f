// A signed 32-bit script value (type tag 1).
#pragma once

#include "script/Variant.h"

class VariantInt : public Variant {
public:
    explicit VariantInt(int value = 0) : Variant(Type_Int), m_Value(value) {}

    int getInt() const override { return m_Value; }
    void setInt(int value) override { m_Value = value; }
    // The value in decimal, owned by the automatic release (valid until the
    // end of the frame).
    const char* getString() const override;
    Variant* clone() const override { return new VariantInt(m_Value); }

private:
    int m_Value;
};
