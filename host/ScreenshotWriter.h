// Writes the frame just drawn (the current framebuffer) as a PNG.
#pragma once

#include <string>

namespace host {

class ScreenshotWriter {
public:
    // Reads width x height pixels of the bound framebuffer; the picture is
    // opaque, as the screen shows it. False with a message on failure.
    static bool write(const std::string& path, int width, int height, std::string& error);
};

}  // namespace host
