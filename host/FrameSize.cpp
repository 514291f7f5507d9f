/*
 * Turns text such as "854x480" into two ints and back. Both sides are parsed into locals first,
 * and the outputs are written only when both pass.
 */
#include "host/FrameSize.h"

#include <cerrno>
#include <cstdlib>

namespace host {

namespace {

bool parseSide(const std::string& text, long& out)
{
    // strtol itself would skip a leading space and accept a sign, so these are refused beforehand.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > kMaxFrameSide) return false;
    out = value;
    return true;
}

}  // namespace

bool parseFrameSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x. "10x20x30" leaves "20x30" as the height, where strtol stops at the
    // second x and the size is refused.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long w = 0;
    long h = 0;
    if (!parseSide(text.substr(0, x), w) || !parseSide(text.substr(x + 1), h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::string formatFrameSize(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace host
