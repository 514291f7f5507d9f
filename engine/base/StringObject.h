// A counted string, the value type of property lists and script reads.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class StringObject : public Ref {
public:
    static StringObject* create(const std::string& text);

    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    size_t length() const { return m_text.size(); }
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true"/"yes"/non-zero number read as true.
    bool boolValue() const;
    bool isEqual(const StringObject* other) const { return other && other->m_text == m_text; }

private:
    explicit StringObject(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

}  // namespace engine
