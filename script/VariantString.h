// A byte-string script value (type tag 2); the text is owned.
#pragma once

#include <string>

#include "script/Variant.h"

class VariantString : public Variant {
public:
    explicit VariantString(const char* text = "") : Variant(Type_String), m_Text(text ? text : "") {}

    const char* getString() const override { return m_Text.c_str(); }
    void setString(const char* text) override { m_Text = text ? text : ""; }
    Variant* clone() const override { return new VariantString(m_Text.c_str()); }

private:
    std::string m_Text;
};
