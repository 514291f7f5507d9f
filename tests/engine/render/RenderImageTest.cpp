// Picture decoding: PNG and JPEG told apart by their bytes, 8-bit RGBA out,
// alpha premultiplied; damaged data fails with a log line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Straight-alpha RGBA encoded by libpng itself, independent of Image.
std::vector<unsigned char> encodePng(const std::vector<unsigned char>& rgba, int w, int h, bool withAlpha = true)
{
    png_image png;
    // The simplified libpng interface expects a zeroed struct with its version set before the
    // first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = w;
    png.height = h;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<unsigned char> src;
    if (withAlpha) {
        src = rgba;
    } else {
        // Drops each fourth byte, the alpha, so the file really has three channels.
        for (size_t i = 0; i < rgba.size(); i += 4) src.insert(src.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    png_alloc_size_t size = 0;
    // With no buffer this call just reports the size needed; the second one writes and sets size
    // to the bytes used.
    png_image_write_to_memory(&png, nullptr, &size, 0, src.data(), 0, nullptr);
    std::vector<unsigned char> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, src.data(), 0, nullptr));
    out.resize(size);
    return out;
}

std::vector<unsigned char> encodeJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler must be in place before jpeg_create_compress, which can itself report
    // errors. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and leaves it to the caller, so it is copied and freed
    // at the end.
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, or the
    // defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    // One row serves for the whole picture. A single flat colour also survives lossy compression
    // nearly unchanged, so tests can compare pixels within a small tolerance.
    for (int x = 0; x < w; ++x) row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what is still buffered; mem and size are final only after this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> out(mem, mem + size);
    std::free(mem);
    return out;
}

// A copy of `jpeg` whose frame header claims w x h pixels.
std::vector<unsigned char> withJpegSize(std::vector<unsigned char> jpeg, unsigned w, unsigned h)
{
    // Starts past the two-byte start marker and looks for the baseline frame marker FF C0. After
    // it come two bytes of length and one of precision, then height and width, high byte first:
    // 16384 is stored as 0x40, 0x00.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<unsigned char>(h >> 8), jpeg[i + 6] = static_cast<unsigned char>(h);
            jpeg[i + 7] = static_cast<unsigned char>(w >> 8), jpeg[i + 8] = static_cast<unsigned char>(w);
            return jpeg;
        }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

// Where the entropy-coded data begins: just past the start-of-scan header.
size_t scanStart(const std::vector<unsigned char>& jpeg)
{
    // The segment's length field counts its own two bytes, so the data starts at i + 2 + length.
    // With three components the length is 12 and the scan begins at i + 14.
    for (size_t i = 2; i + 3 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]);
    ADD_FAILURE() << "no start of scan";
    return jpeg.size();
}

// A copy of `png` whose header claims w x h pixels (its checksum fixed).
std::vector<unsigned char> withPngSize(std::vector<unsigned char> png, unsigned w, unsigned h)
{
    // Eight signature bytes, a four-byte length and the four-byte type put the width at 16 and the
    // height at 20, both high byte first.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    // The checksum covers the type and the 13 data bytes, 17 in all from offset 12, and is stored
    // behind them at 29. Without the new value a decoder would stop at the checksum and never
    // judge the size.
    uLong crc = crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    return png;
}

class RenderImageTest : public testsupport::EngineFixture {};

TEST_F(RenderImageTest, PngDecodesToPremultipliedRgbaRowsFromTheTop)
{
    // 2x2: opaque red, half-transparent white, transparent green, 25% blue.
    std::vector<unsigned char> straight = {255, 0, 0, 255, 255, 255, 255, 128, 0, 255, 0, 0, 0, 0, 255, 64};
    std::vector<unsigned char> bytes = encodePng(straight, 2, 2);
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image->getFormat(), Image::Format::Png);
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getBitsPerComponent(), 8);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_FALSE(image->isOpaque());
    // Each colour is multiplied by alpha / 255: white at 128 becomes 128, blue at 64 becomes 64.
    // Fully transparent green turns to zeros, so its colour cannot be recovered.
    engine::MappedBytes expected = {255, 0, 0, 255, 128, 128, 128, 128, 0, 0, 0, 0, 0, 0, 64, 64};
    EXPECT_EQ(image->pixels(), expected);
}

TEST_F(RenderImageTest, OpaqueRgbPngGetsFullAlpha)
{
    std::vector<unsigned char> straight = {10, 20, 30, 255, 40, 50, 60, 255};
    // Written without alpha: the decoder has to supply the 255s that the comparison expects.
    std::vector<unsigned char> bytes = encodePng(straight, 2, 1, false);
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_TRUE(image->isOpaque());
    EXPECT_EQ(image->pixels(), engine::MappedBytes(straight.begin(), straight.end()));
}

TEST_F(RenderImageTest, JpegDecodesOpaqueWhateverTheFileIsCalled)
{
    std::vector<unsigned char> bytes = encodeJpeg(16, 8, 200, 40, 90);
    // The process id keeps test runs in parallel from sharing a file.
    std::string path = std::string(TEST_BINARY_DIR) + "/render_image_test_jpeg_" + std::to_string(::getpid()) + ".png";  // misleading name on purpose
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageFile(path));
    EXPECT_EQ(image->getFormat(), Image::Format::Jpeg);
    EXPECT_TRUE(image->isOpaque());
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    // Pixel x = 5 in row 3: (3 * 16 + 5) * 4 = byte 212.
    const unsigned char* p = image->getData() + (3 * 16 + 5) * 4;
    // JPEG is lossy, so the colours may be off by a few steps; alpha is filled in by the decoder
    // and must be exact.
    EXPECT_NEAR(p[0], 200, 4);
    EXPECT_NEAR(p[1], 40, 4);
    EXPECT_NEAR(p[2], 90, 4);
    EXPECT_EQ(p[3], 255);
    std::filesystem::remove(path);
}

// A host that never draws reads a picture's size from its header alone:
// the decoder's size, and nothing for what the decoder would refuse.
TEST_F(RenderImageTest, SizeFromTheHeaderAloneIsTheDecodedSize)
{
    const std::vector<unsigned char> png = encodePng(std::vector<unsigned char>(5 * 3 * 4, 255), 5, 3);
    const std::vector<unsigned char> jpeg = encodeJpeg(24, 9, 1, 2, 3);
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    // Column meaning: name, bytes, whether a size is read, its width and height.
    const struct {
        const char* name;
        // The PNG cut to 20 bytes still has its width but no height; the JPEG cut to 4 ends long
        // before its frame header.
        std::vector<unsigned char> bytes;
        bool read;
        int width, height;
    } cases[] = {{"png", png, true, 5, 3},
                 {"jpeg", jpeg, true, 24, 9},
                 {"png too large", withPngSize(png, 16384, 16384), false, 0, 0},
                 {"jpeg too large", withJpegSize(jpeg, 16384, 16384), false, 0, 0},
                 {"png cut in its header", std::vector<unsigned char>(png.begin(), png.begin() + 20), false, 0, 0},
                 {"jpeg cut before its frame", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 4), false, 0, 0},
                 {"gif", gif, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        ASSERT_EQ(c.read, Image::readSize(c.bytes.data(), c.bytes.size(), w, h));
        // For refused data there is no size to compare.
        if (!c.read) continue;
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.height, h);
        // The full decode confirms the size, so header reading and decoding cannot drift apart
        // unnoticed.
        Image* decoded = Image::create();
        ASSERT_TRUE(decoded->initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(decoded->getWidth(), w);
        EXPECT_EQ(decoded->getHeight(), h);
    }
}

TEST_F(RenderImageTest, BadDataFailsWithALogLineAndLeavesTheImageEmpty)
{
    std::vector<unsigned char> png = encodePng({1, 2, 3, 255}, 1, 1);
    // Signature and header chunk take 33 bytes, so 40 leave a valid header and a piece of the next
    // chunk.
    std::vector<unsigned char> truncatedPng(png.begin(), png.begin() + 40);
    std::vector<unsigned char> jpeg = encodeJpeg(8, 8, 1, 2, 3);
    // Twenty bytes hold the start marker and the JFIF segment, and nothing of the frame header.
    std::vector<unsigned char> truncatedJpeg(jpeg.begin(), jpeg.begin() + 20);
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    // Valid headers claiming more pixels than a texture can hold (a side
    // too long, or 1 GiB in all): refused before any allocation of that size.
    std::vector<unsigned char> huge = withPngSize(png, 100000, 100000);
    // Neither side is extreme here; the total is what counts: 16384 * 16384 * 4 bytes is 1 GiB.
    std::vector<unsigned char> hugeSquarePng = withPngSize(png, 16384, 16384);
    // The header's size with no scan after it, the scan cut short: libjpeg
    // only warns and fills in grey.
    std::vector<unsigned char> bigJpeg = encodeJpeg(64, 64, 200, 100, 50);
    // Keeps two bytes of coded data, so every header is intact and the damage lies in the scan
    // alone.
    std::vector<unsigned char> cutScanJpeg(bigJpeg.begin(), bigJpeg.begin() + scanStart(bigJpeg) + 2);
    std::vector<unsigned char> hugeJpeg = withJpegSize(jpeg, 16384, 16384);
    // Cut right after the scan header, so the expected "refused" message can come only from the
    // claimed size, not from damaged pixel data.
    hugeJpeg.resize(scanStart(hugeJpeg));
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* logged;
    } cases[] = {{"truncated png", truncatedPng, "PNG"},
                 {"truncated jpeg", truncatedJpeg, "JPEG"},
                 {"jpeg cut inside its scan", cutScanJpeg, "JPEG data damaged"},
                 {"gif", gif, "neither PNG nor JPEG"},
                 {"huge png", huge, "100000x100000 pixels refused"},
                 {"png of 16384x16384", hugeSquarePng, "16384x16384 pixels refused"},
                 {"jpeg of 16384x16384 without its scan", hugeJpeg, "16384x16384 pixels refused"},
                 {"empty", {}, "neither PNG nor JPEG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in every round, since the count below must be of this case's lines alone.
        logLines.clear();
        Image* image = Image::create();
        image->initWithRawData(png.data(), 1, 1);  // something to lose
        // The empty case passes a null pointer with length 0, which must fail like any other bad
        // data.
        EXPECT_FALSE(image->initWithImageData(c.bytes.empty() ? nullptr : c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(image->empty());
        EXPECT_EQ(image->getWidth(), 0);
        // Exactly one line: a failure is neither silent nor reported twice.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.logged), std::string::npos) << logLines[0];
    }
    logLines.clear();
    EXPECT_FALSE(Image::create()->initWithImageFile("/nonexistent/picture.png"));
    EXPECT_FALSE(logLines.empty());
}

TEST_F(RenderImageTest, SaveToPngWritesStraightAlphaThatDecodesBack)
{
    Image* image = Image::create();
    std::vector<unsigned char> straight = {255, 0, 0, 255, 0, 0, 255, 128};
    // The false marks the data as straight alpha, so the image premultiplies it on the way in.
    ASSERT_TRUE(image->initWithRawData(straight.data(), 2, 1, false));
    EXPECT_EQ(image->pixels()[4 + 2], 128);  // blue premultiplied by 128/255
    std::string path = std::string(TEST_BINARY_DIR) + "/render_image_test_save_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(image->saveToPNG(path));

    // Read back with libpng directly: the file holds straight alpha.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // The first step reads just the header. The output format has to be set before PNG_IMAGE_SIZE,
    // which works out the buffer from it.
    ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> file(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, file.data(), 0, nullptr));
    // Saving divides the alpha out again: the stored blue of 128 at alpha 128 returns to 255.
    // These values survive the round trip exactly; small alphas in general would lose precision.
    EXPECT_EQ(file, straight);
    std::filesystem::remove(path);

    logLines.clear();
    // A new image has no pixels, so there is nothing to write and saving returns false, whatever
    // the path.
    EXPECT_FALSE(Image::create()->saveToPNG(path));
    EXPECT_FALSE(Image::create()->saveToPNG("/nonexistent/dir/x.png"));
    EXPECT_FALSE(logLines.empty());
}

}  // namespace
