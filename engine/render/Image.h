// A decoded picture: 8 bits per component, RGBA rows from the top, alpha
// premultiplied. PNG (libpng) and JPEG (libjpeg) are told apart by the
// data's first bytes, not by the file name.
#pragma once

#include <cstddef>

#include <string>
#include <vector>

#include "engine/base/MappedAllocator.h"
#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg, Raw };

    // Decoded pixels outside any Image: what decoding off the main thread
    // produces (an Image, being a Ref, is made on the main thread only).
    struct Decoded {
        MappedBytes pixels;
        int width = 0, height = 0;
        bool hasAlpha = false, opaque = false;
        Format format = Format::Unknown;
    };

    static Image* create();
    // Decodes PNG or JPEG bytes without logging; false with the reason in
    // `error`. Safe on any thread.
    static bool decode(const unsigned char* data, size_t length, Decoded& out, std::string& error);
    // Takes decoded pixels over (false when there are none).
    bool initWithDecoded(Decoded&& decoded);
    // The format the data's magic bytes announce.
    static Format detectFormat(const unsigned char* data, size_t length);
    // A PNG's or JPEG's pixel size from its header alone, without decoding;
    // false when the header is not one of those or is damaged.
    static bool readSize(const unsigned char* data, size_t length, int& width, int& height);
    // A PNG file's size from its header alone, without decoding it. False
    // for a file that is missing, unreadable or not a PNG.
    static bool readPngSize(const std::string& path, int& width, int& height);

    // Decodes PNG or JPEG bytes. False (and a log line) for anything else
    // or for damaged data; the image is left empty then.
    bool initWithImageData(const unsigned char* data, size_t length);
    // Reads the file through FileUtils, then initWithImageData.
    bool initWithImageFile(const std::string& path);
    // Copies width x height RGBA8 pixels (rows from the top). Straight
    // alpha is premultiplied unless `premultiplied` says it already is.
    bool initWithRawData(const unsigned char* rgba, int width, int height, bool premultiplied = true);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getBitsPerComponent() const { return 8; }
    const unsigned char* getData() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    size_t getDataLength() const { return m_pixels.size(); }
    const MappedBytes& pixels() const { return m_pixels; }
    // Whether the source had an alpha channel (JPEG never has one).
    bool hasAlpha() const { return m_hasAlpha; }
    bool hasPremultipliedAlpha() const { return true; }
    // Every alpha is 255 (always for JPEG).
    bool isOpaque() const { return m_opaque; }
    static bool allOpaque(const unsigned char* rgba, size_t pixels);
    // Premultiplies straight-alpha RGBA in place, as decoding does; true
    // when every alpha was 255.
    static bool premultiply(unsigned char* rgba, size_t pixels);
    // Whether a picture of this size may be decoded at all (a few header
    // bytes can claim any size).
    static bool sizeAllowed(unsigned width, unsigned height);
    // Gives the pixels back (the image becomes empty): for callers done
    // with it before the autorelease pool would free it.
    void releaseData() { clear(); }
    Format getFormat() const { return m_format; }
    bool empty() const { return m_pixels.empty(); }

    // Writes an RGBA PNG (alpha un-premultiplied back). False and a log
    // line when the file cannot be written or the image is empty.
    bool saveToPNG(const std::string& path) const;
    // The same for any premultiplied RGBA8 buffer (rows from the top).
    static bool savePixelsToPNG(const std::string& path, const unsigned char* rgba, int width, int height);

private:
    Image() = default;
    void clear();

    MappedBytes m_pixels;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_opaque = false;
    Format m_format = Format::Unknown;
};

}  // namespace engine
