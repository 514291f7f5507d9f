/*
 * Hands out a PNG's pixels in row batches through libpng, reading from bytes the caller keeps in
 * memory. open() sets up libpng, reads the header and turns down every file whose decode would
 * need more than copying samples; readRows() then decodes and premultiplies straight into the
 * caller's buffer, and finish() checks the row count. State carries the read position and the last
 * error text between libpng's callbacks and the reader. An error raised inside libpng jumps back
 * to the setjmp in readHeader or readRowsInto, which turns it into a false return.
 */
#include "engine/render/PngRowReader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

#include "engine/render/Image.h"

namespace engine {

// Plain C data only: a libpng error jumps out of the calls below.
struct PngRowReader::State {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const unsigned char* data = nullptr;
    size_t length = 0;
    size_t pos = 0;
    char error[256] = {0};
};

namespace {

void readFromMemory(png_structp png, png_bytep out, png_size_t n)
{
    auto* s = static_cast<PngRowReader::State*>(png_get_io_ptr(png));
    // pos never passes length, so the subtraction cannot wrap, whereas pos + n could overflow.
    if (n > s->length - s->pos) png_error(png, "Not enough image data");
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
}

void failWith(png_structp png, png_const_charp message)
{
    auto* s = static_cast<PngRowReader::State*>(png_get_error_ptr(png));
    std::snprintf(s->error, sizeof s->error, "%s", message);
    // libpng does not allow an error handler to return; the 1 is what setjmp then yields.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// What Image's whole decode does to such a file is nothing but copying its
// samples: no gamma to convert (none, or sRGB's), no palette, no expansion.
bool plain(png_structp png, png_infop info)
{
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_iCCP))
        return false;
    if (png_get_valid(png, info, PNG_INFO_sRGB)) return true;
    // Fixed point in units of 1/100000: a file gamma of 0.45455 reads as 45455 and passes, a
    // linear 1.0 reads as 100000 and is refused.
    png_fixed_point gamma = 0;
    if (!png_get_gAMA_fixed(png, info, &gamma)) return true;
    // libpng's own tolerance for "sRGB's gamma".
    return gamma >= 44500 && gamma <= 46500;
}

bool readHeader(PngRowReader::State* s, png_uint_32* width, png_uint_32* height, bool* isPlain)
{
    if (setjmp(png_jmpbuf(s->png))) return false;
    png_read_info(s->png, s->info);
    *width = png_get_image_width(s->png, s->info);
    *height = png_get_image_height(s->png, s->info);
    *isPlain = plain(s->png, s->info);
    return true;
}

bool readRowsInto(PngRowReader::State* s, unsigned char* out, size_t stride, int rows)
{
    // Set anew on each call, because readHeader's jump target died when that function returned.
    if (setjmp(png_jmpbuf(s->png))) return false;
    for (int y = 0; y < rows; ++y) png_read_row(s->png, out + stride * static_cast<size_t>(y), nullptr);
    return true;
}

}  // namespace

PngRowReader::PngRowReader() : m_state(std::make_unique<State>()) {}

PngRowReader::~PngRowReader()
{
    if (m_state->png) png_destroy_read_struct(&m_state->png, m_state->info ? &m_state->info : nullptr, nullptr);
}

bool PngRowReader::open(const unsigned char* data, size_t length)
{
    // The signature is only peeked at: pos stays 0 and libpng reads those 8 bytes again. Once png
    // exists, a second open() is refused.
    if (m_state->png || !data || length < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    State* s = m_state.get();
    s->data = data;
    s->length = length;
    s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, s, failWith, ignoreWarning);
    if (!s->png) return false;
    s->info = png_create_info_struct(s->png);
    if (!s->info) return false;
    png_set_read_fn(s->png, s, readFromMemory);
    png_uint_32 w = 0, h = 0;
    bool isPlain = false;
    // On refusal m_width stays 0, which readRows() and finish() take as "not open".
    if (!readHeader(s, &w, &h, &isPlain) || !isPlain || !Image::sizeAllowed(w, h) || w == 0 || h == 0) return false;
    m_width = static_cast<int>(w);
    m_height = static_cast<int>(h);
    return true;
}

bool PngRowReader::readRows(unsigned char* out, int rows)
{
    if (m_failed) return false;
    // With 100 rows and 96 read, 4 more are allowed and 5 refused. This refusal leaves m_failed
    // unset, so a smaller request can still succeed.
    if (!m_width || rows < 0 || rows > m_height - m_rowsRead) {
        m_error = "rows asked for past the picture's end";
        return false;
    }
    const size_t stride = static_cast<size_t>(m_width) * 4;
    if (!readRowsInto(m_state.get(), out, stride, rows)) {
        m_error = std::string("PNG data damaged: ") + m_state->error;
        m_failed = true;
        return false;
    }
    m_rowsRead += rows;
    if (!Image::premultiply(out, static_cast<size_t>(m_width) * static_cast<size_t>(rows))) m_opaque = false;
    return true;
}

bool PngRowReader::finish()
{
    if (m_failed) return false;
    if (!m_width || m_rowsRead != m_height) {
        m_error = "the picture was not read to its last row";
        return false;
    }
    // What follows the pixels is not read: the whole decode takes a file
    // whose end chunk is missing too.
    return true;
}

}  // namespace engine
