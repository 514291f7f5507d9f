// "WIDTHxHEIGHT" frame sizes, as --frame and a recording's header write them.
#pragma once

#include <string>

namespace host {

constexpr int kMaxFrameSide = 8192;

// Each side 1 to kMaxFrameSide; false leaves width and height as they were.
bool parseFrameSize(const std::string& text, int& width, int& height);
std::string formatFrameSize(int width, int height);

}  // namespace host
