#include "host/ScreenshotWriter.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

#include "engine/render/Image.h"

namespace host {

bool ScreenshotWriter::write(const std::string& path, int width, int height, std::string& error)
{
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "reading the framebuffer for '" + path + "' failed (GL error " + std::to_string(glError) + ")";
        return false;
    }
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row],
                    row);
    }
    // The framebuffer's alpha is blending residue, not what the screen shows.
    for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    if (!engine::Image::savePixelsToPNG(path, topDown.data(), width, height)) {
        error = "cannot write the screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace host
