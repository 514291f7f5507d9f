// Row-at-a-time PNG decoding: for the files it takes, the same premultiplied
// rows as Image's whole decode; everything else is left to Image.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

#include "engine/render/Image.h"
#include "engine/render/PngRowReader.h"

using namespace engine;

namespace {

// Collects the encoded file in memory; libpng carries a pointer to it as its io pointer.
struct Written {
    std::vector<unsigned char> bytes;
};

// libpng calls this repeatedly with successive pieces of the file, so they are appended in order.
void appendBytes(png_structp png, png_bytep data, png_size_t n)
{
    auto* out = static_cast<Written*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + n);
}

// Nothing is buffered outside the vector. A null flush callback would select libpng's default,
// which takes the io pointer for a FILE*.
void noFlush(png_structp) {}

// The defaults describe a picture the row reader takes: 8-bit RGBA, not interlaced, no colour
// chunks. Cases depart from them one trait at a time.
struct Encoding {
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    double gamma = 0;  // 0: no gAMA chunk
    bool srgb = false;
};

// `w` x `h` pixels of a fixed pattern (alpha from 0 to 255 across the rows
// unless opaque), written by libpng's full interface so the test chooses
// the chunks.
std::vector<unsigned char> encode(int w, int h, const Encoding& e, bool opaque = false)
{
    Written out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. ADD_FAILURE records the failure without
    // returning, so it works in a function with a return value, where ASSERT macros do not
    // compile.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test picture";
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, w, h, e.bitDepth, e.colourType, e.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (e.gamma > 0) png_set_gAMA(png, info, e.gamma);
    if (e.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    const int channels = e.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
    const int bytesPerSample = e.bitDepth / 8;
    std::vector<unsigned char> row(static_cast<size_t>(w) * channels * bytesPerSample);
    // Seven passes for Adam7, otherwise one. Whole rows are supplied in every pass, and libpng
    // picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The casts wrap at 256. At x = 5, y = 3 the pixel is 188, 33, 6 with alpha 35 +
                // 39 = 74.
                const unsigned char px[4] = {static_cast<unsigned char>(x * 37 + y), static_cast<unsigned char>(y * 11),
                                             static_cast<unsigned char>(x ^ y),
                                             static_cast<unsigned char>(opaque ? 255 : (x * 7 + y * 13) % 256)};
                // A 16-bit sample gets the same value in both bytes, so byte order does not
                // matter.
                for (int c = 0; c < channels; ++c)
                    for (int b = 0; b < bytesPerSample; ++b)
                        row[(static_cast<size_t>(x) * channels + c) * bytesPerSample + b] = px[c];
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out.bytes;
}

std::vector<unsigned char> firstBytes(const std::vector<unsigned char>& bytes, size_t n)
{
    // n must not exceed the size, or the range would run past the end.
    return std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(n));
}

// The rows read `stripe` at a time; empty when a read fails.
std::vector<unsigned char> readInStripes(const std::vector<unsigned char>& bytes, int stripe, bool& opaque)
{
    PngRowReader reader;
    if (!reader.open(bytes.data(), bytes.size())) return {};
    std::vector<unsigned char> rows(static_cast<size_t>(reader.width()) * reader.height() * 4);
    for (int y = 0; y < reader.height(); y += stripe) {
        // The last stripe may be short: 23 rows by 5 are read as 5, 5, 5, 5 and 3.
        const int n = std::min(stripe, reader.height() - y);
        if (!reader.readRows(&rows[static_cast<size_t>(y) * reader.width() * 4], n)) return {};
    }
    // Damage after the last row, such as a missing end chunk, can show up only here, so the rows
    // count as good once finish has agreed.
    if (!reader.finish()) return {};
    // Asked after the last row, when the answer covers the whole picture; on failure the caller's
    // value stays untouched.
    opaque = reader.opaqueSoFar();
    return rows;
}

TEST(PngRowReaderTest, PlainPicturesReadInStripesAsTheWholeDecodeHasThem)
{
    const struct {
        const char* name;
        Encoding encoding;
        bool opaque;
    } cases[] = {
        {"no colour chunks", {}, false},
        {"opaque", {}, true},
        {"sRGB chunk", {PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, 0, true}, false},
        {"gAMA of sRGB", {PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, 1 / 2.2, false}, false},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned char> png = encode(37, 23, c.encoding, c.opaque);
        Image::Decoded whole;
        std::string error;
        ASSERT_TRUE(Image::decode(png.data(), png.size(), whole, error)) << c.name << ": " << error;
        const std::vector<unsigned char> expected(whole.pixels.begin(), whole.pixels.end());
        // Single rows, a stripe that does not divide the height, the exact height, and more than
        // the height: the stripe size must not affect the result.
        for (int stripe : {1, 5, 23, 64}) {
            bool opaque = false;
            EXPECT_EQ(readInStripes(png, stripe, opaque), expected) << c.name << ", " << stripe << " rows at a time";
            EXPECT_EQ(opaque, whole.opaque) << c.name;
        }
    }
}

TEST(PngRowReaderTest, LeavesOtherPicturesToTheWholeDecode)
{
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"RGB", encode(8, 8, {PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, 0, false})},
        {"16 bits", encode(8, 8, {PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE, 0, false})},
        {"interlaced", encode(8, 8, {PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, 0, false})},
        // The whole decode converts this gamma to sRGB's.
        {"linear gAMA", encode(8, 8, {PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, 1.0, false})},
        {"not a PNG", std::vector<unsigned char>(64, 'x')},
        {"header cut", firstBytes(encode(8, 8, {}), 20)},
    };
    for (const auto& c : cases) {
        // Refusal comes from open, before any row is delivered, so a caller can still turn to the
        // whole decode.
        PngRowReader reader;
        EXPECT_FALSE(reader.open(c.bytes.data(), c.bytes.size())) << c.name;
    }
}

TEST(PngRowReaderTest, DamagedDataFailsWhereTheWholeDecodeFails)
{
    const std::vector<unsigned char> png = encode(40, 60, {});
    // Cut inside the pixel data, and with the end chunk gone.
    for (size_t keep : {png.size() / 2, png.size() - 12}) {
        // The end chunk is 12 bytes: length, type and checksum of 4 each, with no data.
        const std::vector<unsigned char> cut = firstBytes(png, keep);
        Image::Decoded whole;
        std::string error;
        // The whole decode's verdict is the reference, so the two decoders are held to agree
        // instead of to a fixed answer.
        const bool decodes = Image::decode(cut.data(), cut.size(), whole, error);
        bool opaque = false;
        EXPECT_EQ(!readInStripes(cut, 16, opaque).empty(), decodes) << keep << " bytes of " << png.size();
    }
    PngRowReader reader;
    const std::vector<unsigned char> cut = firstBytes(png, png.size() / 2);
    // Opening needs just the header, which half the file still has; the damage shows when the rows
    // are read.
    ASSERT_TRUE(reader.open(cut.data(), cut.size()));
    std::vector<unsigned char> rows(40 * 60 * 4);
    EXPECT_FALSE(reader.readRows(rows.data(), 60));
    EXPECT_NE(reader.error().find("PNG data damaged"), std::string::npos) << reader.error();
    // After a failure libpng's state is gone: nothing more is read.
    EXPECT_FALSE(reader.readRows(rows.data(), 1));
    EXPECT_FALSE(reader.finish());
}

}  // namespace
