// Decodes a plain PNG (8-bit RGBA, not interlaced, sRGB or no colour space)
// a few rows at a time, premultiplied as Image decodes it, so a large
// picture can reach GL without a whole decoded copy beside the texture.
// Anything else is left to Image, which decodes it whole.
#pragma once

#include <cstddef>

#include <memory>
#include <string>

namespace engine {

class PngRowReader {
public:
    PngRowReader();
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // Reads the header. False when the data is not a plain PNG this reader
    // takes, or its header is damaged (Image then decodes or reports it).
    // The data must outlive the reader.
    bool open(const unsigned char* data, size_t length);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The next `rows` rows (width * 4 bytes each) into `out`, premultiplied.
    // False, with error(), for damaged data, reading past the last row or
    // any read after a failure.
    bool readRows(unsigned char* out, int rows);
    // After the last row: false, with error(), unless every row was read.
    bool finish();
    // Every alpha read so far was 255.
    bool opaqueSoFar() const { return m_opaque; }
    const std::string& error() const { return m_error; }

    // libpng's side of it (opaque outside the reader).
    struct State;

private:
    std::unique_ptr<State> m_state;
    int m_width = 0;
    int m_height = 0;
    int m_rowsRead = 0;
    bool m_opaque = true;
    // libpng's state is undefined after an error: nothing more is read.
    bool m_failed = false;
    std::string m_error;
};

}  // namespace engine
