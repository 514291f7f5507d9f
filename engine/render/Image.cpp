/*
 * Turns PNG or JPEG bytes, or raw pixels, into premultiplied RGBA rows, and writes such rows back
 * to PNG. The leading bytes choose the decoder; decode() fills a separate Decoded, which
 * initWithDecoded() then moves into the image. Both decoders check the size limits between reading
 * the header and allocating pixels. Each init method clears the image first, so a failed one
 * leaves it empty. The size readers look at headers only and apply the same limits.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <png.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* const kTag = "texture";

// Larger than any texture a GL ES device takes; a header claiming more is
// damaged or hostile, and decoding it would only exhaust memory. A few
// bytes of header can claim any size, so the total is bounded too, before
// anything of that size is allocated.
constexpr unsigned kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 4096ull * 4096ull;

bool sizeAllowed(unsigned width, unsigned height)
{
    // The side limit alone would admit 16384x16384, so the product is checked as well, in 64 bits
    // so that it cannot wrap. 16384x1024 is exactly kMaxPixels and passes; 16384x1025 does not.
    return width <= kMaxSide && height <= kMaxSide && static_cast<unsigned long long>(width) * height <= kMaxPixels;
}

}  // namespace

bool Image::sizeAllowed(unsigned width, unsigned height) { return engine::sizeAllowed(width, height); }

// Scales r, g and b by alpha in place, rounding to nearest, and returns true when every alpha is
// 255. A value of 200 at alpha 128 gives (25600 + 127) / 255 = 100. Running it twice on the same
// pixels would darken them.
bool Image::premultiply(unsigned char* rgba, size_t pixels)
{
    bool opaque = true;
    for (size_t i = 0; i < pixels; ++i, rgba += 4) {
        unsigned a = rgba[3];
        if (a == 255) continue;
        opaque = false;
        rgba[0] = static_cast<unsigned char>((rgba[0] * a + 127) / 255);
        rgba[1] = static_cast<unsigned char>((rgba[1] * a + 127) / 255);
        rgba[2] = static_cast<unsigned char>((rgba[2] * a + 127) / 255);
    }
    return opaque;
}

namespace {

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and jpegErrorExit
    // casts it to the whole JpegError.
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted into the JpegError
// first, because decodeJpegRgba reads it after the jump.
void jpegErrorExit(j_common_ptr info)
{
    auto* err = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, err->message);
    longjmp(err->jump, 1);
}

// libjpeg only warns about corrupt or truncated data and fills in grey:
// for us such a picture is damaged. Trace messages (level >= 1) are not.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0) jpegErrorExit(info);
}

// Where the decoded rows go: sized once the header is known, by the caller
// (a C++ vector must not live in a frame libjpeg may longjmp out of).
struct JpegTarget {
    unsigned char* (*allocate)(void* owner, size_t bytes);
    void* owner;
};

// Decodes straight into the target as RGBA. Plain C data only: a libjpeg
// error jumps back here and must not skip any destructor.
bool decodeJpegRgba(const unsigned char* data, size_t length, const JpegTarget& target, int* width, int* height,
                    char* error)
{
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = jpegErrorExit;
    err.manager.emit_message = jpegMessage;
    // Armed before the first libjpeg call that can fail. setjmp gives 0 on the way in; a later
    // longjmp arrives here with 1, and this block releases what libjpeg holds.
    if (setjmp(err.jump)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%ux%u pixels refused (more than %llu pixels or %u a side)",
                      info.image_width, info.image_height, kMaxPixels, kMaxSide);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // A libjpeg-turbo extension that writes 255 as every alpha. It has to be set after the header
    // is read, which fills in default settings, and before decompression starts.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const unsigned w = info.output_width;
    const unsigned h = info.output_height;
    const size_t stride = static_cast<size_t>(w) * 4;
    unsigned char* pixels = target.allocate(target.owner, stride * h);
    if (!pixels) {
        std::snprintf(error, JMSG_LENGTH_MAX, "out of memory for %ux%u pixels", w, h);
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < h) {
        // libjpeg advances output_scanline as it delivers rows, so the target address is worked
        // out afresh for each one.
        JSAMPROW rows[1] = {pixels + static_cast<size_t>(info.output_scanline) * stride};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// Sizes the MappedBytes behind `owner`. bad_alloc ends here and becomes null, so each decoder can
// release its library's state and report an ordinary failure.
unsigned char* allocateInto(void* owner, size_t bytes)
{
    auto* pixels = static_cast<MappedBytes*>(owner);
    try {
        pixels->resize(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return pixels->data();
}
}  // namespace

Image* Image::create() { return autoreleased(new Image()); }

// Goes by the leading bytes, not by a file name. Null or too short data is Unknown.
Image::Format Image::detectFormat(const unsigned char* data, size_t length)
{
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && length >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::Png;
    if (data && length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

void Image::clear()
{
    // Given back, not kept as capacity: a failed decode may have sized it.
    MappedBytes().swap(m_pixels);
    m_width = m_height = 0;
    m_hasAlpha = false;
    m_opaque = false;
    m_format = Format::Unknown;
}

// Used for raw pixels that arrive premultiplied, where premultiply() would scale them a second
// time.
bool Image::allOpaque(const unsigned char* rgba, size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

namespace {

// Most significant byte first: 0x01 0x00 gives 256. Up to four bytes fit the result.
unsigned bigEndian(const unsigned char* p, int bytes)
{
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The frame header of a JPEG: after the start-of-image marker, segments
// until one of the start-of-frame markers, which holds height and width.
bool readJpegSize(const unsigned char* data, size_t length, int& width, int& height)
{
    // Skips the two-byte start-of-image marker, which detectFormat() has already matched.
    size_t at = 2;
    while (at + 4 <= length) {
        if (data[at] != 0xFF) return false;
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // therefore ends at 2 + 2 + 16 = 20, where the next marker is expected.
        const size_t size = bigEndian(data + at + 2, 2);
        // C4, C8 and CC lie inside the start-of-frame range but do not begin a frame: they are
        // Huffman tables, a reserved marker and arithmetic coding settings.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (size < 7 || at + 9 > length) return false;
            // Marker (2), length (2) and sample precision (1) come before the height, hence offset
            // 5, with the width at 7. The last byte read is at + 8, which the check above covers.
            height = static_cast<int>(bigEndian(data + at + 5, 2));
            width = static_cast<int>(bigEndian(data + at + 7, 2));
            return width > 0 && height > 0 && sizeAllowed(static_cast<unsigned>(width), static_cast<unsigned>(height));
        }
        if (size < 2) return false;
        at += 2 + size;
    }
    return false;
}

}  // namespace

// Gives the size without decoding any pixels. Use width and height only after true: a JPEG whose
// size is refused has already written them.
bool Image::readSize(const unsigned char* data, size_t length, int& width, int& height)
{
    switch (detectFormat(data, length)) {
    case Format::Png: {
        // Signature, then the IHDR chunk: length, type, width, height.
        if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
        const unsigned w = bigEndian(data + 16, 4), h = bigEndian(data + 20, 4);
        // The decoder's own limits: what it would refuse gets no size here.
        if (w == 0 || h == 0 || !sizeAllowed(w, h)) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    case Format::Jpeg: return readJpegSize(data, length, width, height);
    default: return false;
    }
}

bool Image::initWithImageData(const unsigned char* data, size_t length)
{
    clear();
    Decoded decoded;
    std::string error;
    if (!decode(data, length, decoded, error)) {
        log(kTag, "%s", error.c_str());
        return false;
    }
    return initWithDecoded(std::move(decoded));
}

bool Image::initWithImageFile(const std::string& path)
{
    // A missing or empty file returns false without a log line from here, whereas a failed decode
    // logs both its reason and the path.
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getFileData(path, "rb");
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
    // Both branches yield the opaque flag; only straight pixels are changed, and only in this
    // image's copy.
    m_opaque = premultiplied ? allOpaque(m_pixels.data(), count) : Image::premultiply(m_pixels.data(), count);
    m_width = width;
    m_height = height;
    // Set for raw pixels whatever their alpha values; m_opaque tells whether any pixel is actually
    // translucent.
    m_hasAlpha = true;
    m_format = Format::Raw;
    return true;
}

namespace {
// The attribute lets the compiler check arguments against the format. Results longer than 511
// characters are cut off.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    char line[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    return line;
}

bool decodePngInto(const unsigned char* data, size_t length, Image::Decoded& out, std::string& error)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng checks this field before reading, so it must follow the memset and precede the first
    // call.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) {
        error = format("PNG header unreadable: %s", png.message);
        return false;
    }
    if (!sizeAllowed(png.width, png.height)) {
        error = format("PNG of %ux%u pixels refused (more than %llu pixels or %u a side)", png.width, png.height,
                       kMaxPixels, kMaxSide);
        png_image_free(&png);
        return false;
    }
    // Read before the next line overwrites the format; afterwards the file's own alpha flag would
    // be lost.
    bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on png.format, so RGBA must already be set for it to give four bytes
    // per pixel.
    if (!allocateInto(&out.pixels, PNG_IMAGE_SIZE(png))) {
        error = format("out of memory for a PNG of %ux%u pixels", png.width, png.height);
        png_image_free(&png);
        return false;
    }
    // Row stride 0 means tightly packed rows. No background colour is needed because the output
    // keeps its alpha channel.
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
        error = format("PNG data damaged: %s", png.message);
        png_image_free(&png);
        return false;
    }
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.opaque = Image::premultiply(out.pixels.data(),
                                    static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Describes the file's format, while `opaque` describes its pixels: a PNG with an alpha
    // channel full of 255 has both true.
    out.hasAlpha = alpha;
    out.format = Image::Format::Png;
    return true;
}

bool decodeJpegInto(const unsigned char* data, size_t length, Image::Decoded& out, std::string& error)
{
    char message[JMSG_LENGTH_MAX] = {0};
    if (!decodeJpegRgba(data, length, JpegTarget{allocateInto, &out.pixels}, &out.width, &out.height, message)) {
        error = format("JPEG data damaged: %s", message);
        return false;
    }
    out.hasAlpha = false;
    // No pixel scan or premultiplying is needed, since the JPEG decoder wrote alpha 255
    // everywhere.
    out.opaque = true;
    out.format = Image::Format::Jpeg;
    return true;
}
}  // namespace

// Works only on its arguments and touches no Image member. `out` is reset at the start and again
// on failure, so the caller never sees half-decoded pixels; `error` is written only on failure.
bool Image::decode(const unsigned char* data, size_t length, Decoded& out, std::string& error)
{
    out = Decoded();
    bool ok = false;
    switch (detectFormat(data, length)) {
    case Format::Png: ok = decodePngInto(data, length, out, error); break;
    case Format::Jpeg: ok = decodeJpegInto(data, length, out, error); break;
    default: error = format("data is neither PNG nor JPEG (%zu bytes)", length); break;
    }
    if (!ok) out = Decoded();
    return ok;
}

bool Image::initWithDecoded(Decoded&& decoded)
{
    clear();
    // The Decoded left by a failed decode has no pixels and is refused here, with the image
    // already cleared.
    if (decoded.pixels.empty()) return false;
    m_pixels = std::move(decoded.pixels);
    m_width = decoded.width;
    m_height = decoded.height;
    m_hasAlpha = decoded.hasAlpha;
    m_opaque = decoded.opaque;
    m_format = decoded.format;
    // Resets the size and flags that the move left behind, so passing the same Decoded again
    // returns false.
    decoded = Decoded();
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
    // The division below works on a copy, leaving the caller's premultiplied pixels as they were.
    std::vector<unsigned char> straight(rgba, rgba + count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = &straight[i * 4];
        unsigned a = p[3];
        if (a == 255) continue;
        // Undoes premultiply() approximately: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
        // where the straight value may have been 200. The cap handles a colour larger than its
        // alpha, and alpha 0 gives black instead of dividing by zero.
        for (int c = 0; c < 3; ++c)
            p[c] = a ? static_cast<unsigned char>(std::min(255u, (p[c] * 255u + a / 2) / a)) : 0;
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

// Opens the path exactly as given, without FileUtils. A file shorter than 24 bytes or of another
// format returns false; JPEG is left out because its frame header has no fixed position.
bool Image::readPngSize(const std::string& path, int& width, int& height)
{
    // The signature and the IHDR chunk with the size are the first 24 bytes.
    unsigned char head[24];
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    return read && detectFormat(head, sizeof head) == Format::Png && readSize(head, sizeof head, width, height);
}

}  // namespace engine
