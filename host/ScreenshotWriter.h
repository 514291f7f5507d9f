// Writes the frame just drawn (the current framebuffer) as a PNG.
#pragma once

#include <string>

namespace host {

class ScreenshotWriter {
public:
    // Reads width x height pixels of the bound framebuffer; the picture is
    // opaque, as the screen shows it. False with a message on failure.
    static bool write(const std::string& path, int width, int height, std::string& error);
    // Whether a screenshot could be written at path (an existing writable
    // file, or a new one in a writable directory), so a bad path is
    // reported before the run rather than after it. False with a message.
    static bool checkWritable(const std::string& path, std::string& error);
};

}  // namespace host
