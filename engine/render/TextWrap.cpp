#include "engine/render/TextWrap.h"

namespace engine {

namespace {
std::u32string trimTrailingSpaces(std::u32string s)
{
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}
}  // namespace

std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth,
                                     const std::function<float(const std::u32string&)>& widthOf)
{
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    auto flushParagraph = [&]() {
        if (maxWidth <= 0.f) {
            lines.push_back(paragraph);
            return;
        }
        std::u32string current;
        for (char32_t cp : paragraph) {
            std::u32string candidate = current + cp;
            if (!current.empty() && cp != U' ' && widthOf(trimTrailingSpaces(candidate)) > maxWidth) {
                size_t space = current.find_last_of(U' ');
                if (space != std::u32string::npos && !trimTrailingSpaces(current.substr(0, space)).empty()) {
                    lines.push_back(trimTrailingSpaces(current.substr(0, space)));
                    current = current.substr(space + 1) + cp;
                } else {
                    lines.push_back(trimTrailingSpaces(current));
                    current = std::u32string(1, cp);
                }
            } else {
                current = candidate;
            }
        }
        lines.push_back(trimTrailingSpaces(current));
    };
    for (char32_t cp : text) {
        if (cp == U'\n') {
            flushParagraph();
            paragraph.clear();
        } else if (cp != U'\r') {
            paragraph.push_back(cp);
        }
    }
    flushParagraph();
    return lines;
}

}  // namespace engine
