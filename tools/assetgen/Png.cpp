/*
 * Converts canvases to PNG bytes and back in memory, with callbacks in place of libpng's file
 * access. Both directions go through an 8-bit RGBA buffer and a table of pointers to its rows.
 * Encoding stores the values pixel() gives, while decoding multiplies colour by alpha before
 * storing it through at(). A libpng error jumps back to the setjmp, which frees the libpng
 * structures and returns false.
 */
#include "tools/assetgen/Png.h"

#include <png.h>

#include <cmath>
#include <cstring>

namespace assetgen {

namespace {

struct WriteState {
    std::vector<unsigned char>* out;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->out->insert(state->out->end(), data, data + length);
}

// Memory needs no flushing, but with a null flush function libpng would use its own, which treats
// the io pointer as a FILE.
void flushNothing(png_structp) {}

struct ReadState {
    const std::vector<unsigned char>* in;
    size_t position;
};

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // png_error does not return: it jumps to the setjmp in decodePng, so the copy below cannot run
    // past the input.
    if (state->position + length > state->in->size()) png_error(png, "truncated PNG");
    std::memcpy(data, state->in->data() + state->position, length);
    state->position += length;
}

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5, stored as 128.
unsigned char toByte(float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

std::vector<unsigned char> toRgba8(const Canvas& canvas)
{
    std::vector<unsigned char> rgba(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
    size_t i = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            RGBA c = canvas.pixel(x, y);
            unsigned char a = toByte(c.a);
            // An alpha that rounds to 0 (below 0.5 / 255) clears the colour as well, so invisible
            // pixels are all the same four zero bytes.
            rgba[i++] = a ? toByte(c.r) : 0;
            rgba[i++] = a ? toByte(c.g) : 0;
            rgba[i++] = a ? toByte(c.b) : 0;
            rgba[i++] = a;
        }
    return rgba;
}

bool encodePng(const Canvas& canvas, std::vector<unsigned char>& out, std::string* error)
{
    if (canvas.empty()) {
        if (error) *error = "empty picture";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // The destroy call accepts null contents, so this covers a failure of either create call.
        png_destroy_write_struct(&png, &info);
        if (error) *error = "libpng could not start";
        return false;
    }
    std::vector<unsigned char> rgba = toRgba8(canvas);
    std::vector<png_bytep> rows(canvas.height());
    // The rows point into rgba, which must be neither resized nor freed before the image is
    // written.
    for (int y = 0; y < canvas.height(); ++y) rows[y] = rgba.data() + static_cast<size_t>(y) * canvas.width() * 4;
    out.clear();
    WriteState state{&out};
    // libpng reports errors by long jump; nothing with a destructor is
    // created between here and the end of the write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error) *error = "libpng failed to encode";
        return false;
    }
    png_set_write_fn(png, &state, writeBytes, flushNothing);
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Speed over size: the whole package is written at every build.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool decodePng(const std::vector<unsigned char>& bytes, Canvas& out, std::string* error)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error) *error = "libpng could not start";
        return false;
    }
    ReadState state{&bytes, 0};
    // Declared ahead of the setjmp, so a long jump does not skip the creation or destruction of
    // these buffers.
    std::vector<unsigned char> rgba;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error) *error = "not a readable PNG";
        return false;
    }
    png_set_read_fn(png, &state, readBytes);
    png_read_info(png, info);
    // These settings bring the various PNG formats to 8-bit RGBA: palettes, low-depth gray and
    // transparency chunks are expanded, 16 bits become 8, gray becomes RGB, and pictures without
    // alpha get an opaque one. The row size of w * 4 below depends on that.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    int w = static_cast<int>(png_get_image_width(png, info)), h = static_cast<int>(png_get_image_height(png, info));
    rgba.resize(static_cast<size_t>(w) * h * 4);
    rows.resize(h);
    for (int y = 0; y < h; ++y) rows[y] = rgba.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    out = Canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            float a = p[3] / 255.0f;
            // Bytes 255, 0, 0 with alpha 51 give a = 0.2 and are stored as 0.2, 0, 0, 0.2; a fully
            // transparent pixel becomes all zero.
            out.at(x, y) = RGBA(p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a);
        }
    return true;
}

}  // namespace assetgen
