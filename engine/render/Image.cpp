#include "engine/render/Image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* kTag = "Image";

// Larger than any texture a GL ES device takes; a header claiming more is
// damaged or hostile, and decoding it would only exhaust memory.
constexpr unsigned kMaxSide = 16384;

void premultiply(unsigned char* rgba, size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255) continue;
        rgba[0] = static_cast<unsigned char>((rgba[0] * a + 127) / 255);
        rgba[1] = static_cast<unsigned char>((rgba[1] * a + 127) / 255);
        rgba[2] = static_cast<unsigned char>((rgba[2] * a + 127) / 255);
    }
}

struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info)
{
    auto* err = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, err->message);
    longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Decodes into a malloc'd RGBA buffer. Plain C data only: a libjpeg error
// jumps back here and must not skip any destructor.
unsigned char* decodeJpegRgba(const unsigned char* data, size_t length, int* width, int* height, char* error)
{
    jpeg_decompress_struct info;
    JpegError err;
    unsigned char* volatile pixels = nullptr;
    unsigned char* volatile row = nullptr;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = jpegErrorExit;
    err.manager.emit_message = jpegSilence;
    if (setjmp(err.jump)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        std::free(row);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > kMaxSide || info.image_height > kMaxSide) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%ux%u pixels is more than %u a side", info.image_width,
                      info.image_height, kMaxSide);
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const unsigned w = info.output_width;
    const unsigned h = info.output_height;
    pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
    row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * 3));
    if (!pixels || !row) {
        std::snprintf(error, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        std::free(row);
        return nullptr;
    }
    while (info.output_scanline < h) {
        unsigned y = info.output_scanline;
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        unsigned char* out = pixels + static_cast<size_t>(y) * w * 4;
        for (unsigned x = 0; x < w; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            out[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(row);
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return pixels;
}
}  // namespace

Image* Image::create()
{
    auto* image = new Image();
    image->autorelease();
    return image;
}

Image::Format Image::detectFormat(const unsigned char* data, size_t length)
{
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && length >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::Png;
    if (data && length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

void Image::clear()
{
    m_pixels.clear();
    m_width = m_height = 0;
    m_hasAlpha = false;
    m_format = Format::Unknown;
}

bool Image::initWithImageData(const unsigned char* data, size_t length)
{
    clear();
    switch (detectFormat(data, length)) {
    case Format::Png:
        return decodePng(data, length);
    case Format::Jpeg:
        return decodeJpeg(data, length);
    default:
        log(kTag, "data is neither PNG nor JPEG (%zu bytes)", length);
        return false;
    }
}

bool Image::initWithImageFile(const std::string& path)
{
    std::vector<unsigned char> bytes = FileUtils::instance().getFileData(path, "rb");
    if (bytes.empty()) {
        clear();
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        log(kTag, "cannot decode \"%s\"", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height, bool premultiplied)
{
    clear();
    if (!rgba || width <= 0 || height <= 0) {
        log(kTag, "raw pixels of size %dx%d rejected", width, height);
        return false;
    }
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    m_pixels.assign(rgba, rgba + count * 4);
    if (!premultiplied) premultiply(m_pixels.data(), count);
    m_width = width;
    m_height = height;
    m_hasAlpha = true;
    m_format = Format::Raw;
    return true;
}

bool Image::decodePng(const unsigned char* data, size_t length)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) {
        log(kTag, "PNG header unreadable: %s", png.message);
        return false;
    }
    if (png.width > kMaxSide || png.height > kMaxSide) {
        log(kTag, "PNG of %ux%u pixels refused (more than %u a side)", png.width, png.height, kMaxSide);
        png_image_free(&png);
        return false;
    }
    bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        log(kTag, "PNG data damaged: %s", png.message);
        png_image_free(&png);
        return false;
    }
    m_width = static_cast<int>(png.width);
    m_height = static_cast<int>(png.height);
    m_pixels.swap(pixels);
    premultiply(m_pixels.data(), static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    m_hasAlpha = alpha;
    m_format = Format::Png;
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t length)
{
    char error[JMSG_LENGTH_MAX] = {0};
    int w = 0, h = 0;
    unsigned char* rgba = decodeJpegRgba(data, length, &w, &h, error);
    if (!rgba) {
        log(kTag, "JPEG data damaged: %s", error);
        return false;
    }
    m_pixels.assign(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::free(rgba);
    m_width = w;
    m_height = h;
    m_hasAlpha = false;
    m_format = Format::Jpeg;
    return true;
}

bool Image::saveToPNG(const std::string& path) const
{
    if (m_pixels.empty()) {
        log(kTag, "nothing to save to \"%s\"", path.c_str());
        return false;
    }
    return savePixelsToPNG(path, m_pixels.data(), m_width, m_height);
}

bool Image::savePixelsToPNG(const std::string& path, const unsigned char* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0) {
        log(kTag, "nothing to save to \"%s\"", path.c_str());
        return false;
    }
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<unsigned char> straight(rgba, rgba + count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = &straight[i * 4];
        unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = a ? static_cast<unsigned char>(std::min(255u, (p[c] * 255u + a / 2) / a)) : 0;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr)) {
        log(kTag, "cannot write \"%s\": %s", path.c_str(), png.message);
        return false;
    }
    return true;
}

}  // namespace engine
