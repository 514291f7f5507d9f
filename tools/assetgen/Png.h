// PNG files of canvases (8-bit straight RGBA) through libpng.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Encodes the canvas; false with a reason on failure.
bool encodePng(const Canvas& canvas, std::vector<unsigned char>& out, std::string* error);
// Reads a PNG back into a canvas (tests and the contact sheet).
bool decodePng(const std::vector<unsigned char>& bytes, Canvas& out, std::string* error);
// The 8-bit straight RGBA the PNG will hold, row by row.
std::vector<unsigned char> toRgba8(const Canvas& canvas);

}  // namespace assetgen
