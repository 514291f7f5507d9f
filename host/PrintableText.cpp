/*
 * Escapes bytes one at a time, so the result is plain ASCII.
 */
#include "host/PrintableText.h"

#include <cstdio>

namespace host {

std::string printableText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        // Doubled, so a typed \x0a stays distinct from an escaped newline.
        if (c == '\\') {
            out += "\\\\";
            continue;
        }
        // Four characters and the terminating NUL.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

}  // namespace host
