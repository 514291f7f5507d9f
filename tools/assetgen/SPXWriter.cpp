/*
 * Collects tiles, frames and sequences in three tables and serialises them in one pass. The tables
 * refer to each other by index, and the add functions return the index of the new entry.
 * References are checked when encoding, so a frame may be added before its tiles, but fitBounds
 * needs the tiles to be there already. Nothing is written until the check has passed.
 */
#include "tools/assetgen/SPXWriter.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Appends integers low byte first, whatever the byte order of the machine. Values are cut to their
// low bits without a range check, so that is left to SPXWriter::check and the field types.
class ByteSink {
public:
    explicit ByteSink(std::vector<unsigned char>& out) : m_Out(out) {}
    void int8(int v) { m_Out.push_back(static_cast<unsigned char>(v & 0xFF)); }
    void int16(int v)
    {
        // The low byte goes first: 0x1234 is stored as 34 12, and -2 as FE FF.
        int8(v);
        int8(v >> 8);
    }
    void int32(int32_t v)
    {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) m_Out.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFF));
    }

private:
    std::vector<unsigned char>& m_Out;
};

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(std::string* error, const std::string& why)
{
    if (error) *error = why;
    return false;
}

// 32767: indices are stored as signed 16-bit values, so a larger table would have entries that
// nothing could name.
constexpr size_t kMax16 = static_cast<size_t>(std::numeric_limits<int16_t>::max());

}  // namespace

int SPXWriter::addTile(const Tile& tile)
{
    m_Tiles.push_back(tile);
    return tileCount() - 1;
}

// Stores a copy, so bounds and lists must be complete before the call; later changes to the
// caller's frame have no effect here.
int SPXWriter::addFrame(const Frame& frame)
{
    m_Frames.push_back(frame);
    return frameCount() - 1;
}

int SPXWriter::addSequence(const Sequence& sequence)
{
    m_Sequences.push_back(sequence);
    return sequenceCount() - 1;
}

int SPXWriter::addSequence(const std::vector<int16_t>& frames)
{
    Sequence s;
    s.entries = frames;
    return addSequence(s);
}

// Call it after the frame's tiles have been added to the writer and before addFrame copies the
// frame. References outside the tile table are skipped here, since check rejects them later; with
// none left, all four bounds become 0.
void SPXWriter::fitBounds(Frame& frame) const
{
    bool any = false;
    int top = 0, bottom = 0, left = 0, right = 0;
    for (const TileRef& ref : frame.tiles) {
        if (ref.tile < 0 || ref.tile >= tileCount()) continue;
        const Tile& t = m_Tiles[ref.tile];
        // A 20 x 10 tile at (-5, 3) with transform 5 covers 10 x 20, so its right edge is 5 and
        // its bottom edge 23.
        bool turned = ref.transform >= 4 && ref.transform <= 7;
        int w = turned ? t.height : t.width;
        int h = turned ? t.width : t.height;
        // The first tile sets the box. Growing it from the zeros above would pull the origin in: a
        // lone tile at x 50..60 would get left = 0.
        if (!any) {
            left = ref.x;
            top = ref.y;
            right = ref.x + w;
            bottom = ref.y + h;
            any = true;
        } else {
            left = std::min(left, static_cast<int>(ref.x));
            top = std::min(top, static_cast<int>(ref.y));
            right = std::max(right, ref.x + w);
            bottom = std::max(bottom, ref.y + h);
        }
    }
    // The edges are worked out in int because ref.x + w can pass 32767; the final values must fit
    // 16 bits.
    frame.top = static_cast<int16_t>(top);
    frame.bottom = static_cast<int16_t>(bottom);
    frame.left = static_cast<int16_t>(left);
    frame.right = static_cast<int16_t>(right);
}

// Stops at the first problem and names the frame or sequence by its index.
bool SPXWriter::check(std::string* error) const
{
    if (m_Tiles.size() > kMax16) return fail(error, "too many tiles");
    if (m_Frames.size() > kMax16) return fail(error, "too many frames");
    for (size_t f = 0; f < m_Frames.size(); ++f) {
        const Frame& frame = m_Frames[f];
        std::string where = "frame " + std::to_string(f) + ": ";
        if (frame.tiles.size() > kMax16 || frame.collisions.size() > kMax16 || frame.points.size() > kMax16)
            return fail(error, where + "a count beyond 16 bits");
        for (const TileRef& ref : frame.tiles) {
            if (ref.tile < 0 || ref.tile >= tileCount()) return fail(error, where + "tile index outside the table");
            if (ref.transform < 0 || ref.transform > 7) return fail(error, where + "transform outside 0..7");
        }
    }
    for (size_t s = 0; s < m_Sequences.size(); ++s) {
        const Sequence& seq = m_Sequences[s];
        std::string where = "sequence " + std::to_string(s) + ": ";
        // In the pair layout the length counts pairs: 8 values have length 4.
        size_t length = seq.pairs ? seq.entries.size() / 2 : seq.entries.size();
        if (seq.pairs && seq.entries.size() % 2 != 0) return fail(error, where + "odd number of pair values");
        if (length > static_cast<size_t>(kMaxSequenceLength)) return fail(error, where + "longer than 127 entries");
        // Visits the frame slots, which are values 0, 2, 4 and so on in the pair layout.
        for (size_t i = 0; i < seq.entries.size(); i += seq.pairs ? 2 : 1) {
            if (seq.entries[i] < 0 || seq.entries[i] >= frameCount())
                return fail(error, where + "frame index outside the table");
        }
        // A sprite steps through the first `length` stored values, so in the
        // pair layout second values are shown as frames too.
        for (size_t i = 0; i < length; ++i) {
            // With the pairs (3, 9) and (4, 7) the length is 2, so 3 and 9 are tested here; 7 is
            // never stepped into and may be any value.
            if (seq.entries[i] < 0 || seq.entries[i] >= frameCount())
                return fail(error, where + "a value a sprite steps into names no frame");
        }
    }
    return true;
}

bool SPXWriter::encode(std::vector<unsigned char>& out, std::string* error) const
{
    // Checked before out is cleared, so a refused file leaves the caller's bytes as they were.
    if (!check(error)) return false;
    out.clear();
    ByteSink sink(out);
    sink.int32(m_HeaderWord);
    sink.int8(m_HeaderByte);
    sink.int8(0);  // flags: the tile table follows
    sink.int32(tileCount());
    for (const Tile& t : m_Tiles) {
        sink.int16(t.x);
        sink.int16(t.y);
        sink.int16(t.width);
        sink.int16(t.height);
    }
    sink.int32(frameCount());
    for (const Frame& f : m_Frames) {
        // The three counts come first because nothing else marks where the lists end. A frame with
        // 2 tiles, 1 box and 1 point takes 12 + 8 + 16 + 8 + 4 = 48 bytes.
        sink.int32(static_cast<int32_t>(f.tiles.size()));
        sink.int32(static_cast<int32_t>(f.collisions.size()));
        sink.int32(static_cast<int32_t>(f.points.size()));
        sink.int16(f.top);
        sink.int16(f.bottom);
        sink.int16(f.left);
        sink.int16(f.right);
        for (const TileRef& r : f.tiles) {
            sink.int16(r.tile);
            sink.int16(r.x);
            sink.int16(r.y);
            sink.int16(r.transform);
        }
        for (const Box& b : f.collisions) {
            sink.int16(b.x);
            sink.int16(b.y);
            sink.int16(b.width);
            sink.int16(b.height);
        }
        for (const Point& p : f.points) {
            sink.int16(p.x);
            sink.int16(p.y);
        }
    }
    sink.int32(sequenceCount());
    for (const Sequence& s : m_Sequences) {
        // The stored length counts pairs, but both values of each pair follow: 3 pairs give length
        // 3 and then 6 values.
        int32_t length = static_cast<int32_t>(s.pairs ? s.entries.size() / 2 : s.entries.size());
        sink.int32(length);
        sink.int8(s.pairs ? 1 : 0);
        sink.int32(s.extra);
        for (int16_t v : s.entries) sink.int16(v);
    }
    return true;
}

bool SPXWriter::writeFile(const std::string& path, std::string* error) const
{
    std::vector<unsigned char> bytes;
    // Encoded before the file is opened, because opening it for writing would empty an existing
    // file even if the check then failed.
    if (!encode(bytes, error)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail(error, "cannot open " + path + " for writing");
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f);
    bool closed = std::fclose(f) == 0;
    if (written != bytes.size() || !closed) return fail(error, "cannot write " + path);
    return true;
}
