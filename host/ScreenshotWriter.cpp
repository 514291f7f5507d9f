/*
 * Turns the bound framebuffer into an opaque PNG, and can test beforehand whether a path looks
 * writable. The test only looks at the file system and creates nothing, so write can still fail
 * later. Writing needs a current GL context with the wanted framebuffer bound.
 */
#include "host/ScreenshotWriter.h"

#include <GLES2/gl2.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "host/PrintableText.h"

namespace host {

bool ScreenshotWriter::checkWritable(const std::string& path, std::string& error)
{
    const std::string shown = "cannot write the screenshot '" + printableText(path) + "': ";
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = shown + "it is a directory";
            return false;
        }
        // An existing file needs only its own write permission, so its directory is not looked at.
        if (access(path.c_str(), W_OK) != 0) {
            error = shown + "the file is not writable";
            return false;
        }
        return true;
    }
    std::string dir = engine::FileUtils::directoryOf(path);
    // With no directory part the file belongs in the root or the current directory.
    if (dir.empty()) dir = path[0] == '/' ? "/" : ".";
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = shown + "no directory '" + printableText(dir) + "'";
        return false;
    }
    // Creating an entry in a directory takes both write and search permission.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        error = shown + "the directory '" + printableText(dir) + "' is not writable";
        return false;
    }
    return true;
}

bool ScreenshotWriter::write(const std::string& path, int width, int height, std::string& error)
{
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
    // Rows are packed without padding, matching the stride the buffer was sized with.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "reading the framebuffer for '" + path + "' failed (GL error " + std::to_string(glError) + ")";
        return false;
    }
    std::vector<unsigned char> topDown(bottomUp.size());
    // GL's first row is the bottom one and a PNG's is the top: at height 480, output row 0 comes
    // from row 479.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row],
                    row);
    }
    // The framebuffer's alpha is blending residue, not what the screen shows.
    for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    if (!engine::Image::savePixelsToPNG(path, topDown.data(), width, height)) {
        error = "cannot write the screenshot '" + printableText(path) + "'";
        return false;
    }
    return true;
}

}  // namespace host
