// Little-endian byte tables for reader tests, and a builder of small SPX
// files whose every byte the test controls.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

// Appends integers low byte first; each call returns the object so that fields chain in file
// order.
struct Bytes {
    std::vector<unsigned char> b;
    Bytes& i8(int v) { b.push_back(static_cast<unsigned char>(v & 0xff)); return *this; }
    // Only the low 16 bits are kept, so a negative value comes out in two's complement: -30
    // becomes E2 FF.
    Bytes& i16(int v) { i8(v); i8(v >> 8); return *this; }
    Bytes& i32(int64_t v) { for (int k = 0; k < 4; ++k) i8(static_cast<int>(v >> (8 * k))); return *this; }
};

struct TileRef { int tile, x, y, transform; };
struct Box { int x, y, w, h; };
struct Pt { int x, y; };
struct Frame {
    int top = 0, bottom = 0, left = 0, right = 0;
    std::vector<TileRef> refs;
    std::vector<Box> rects;
    std::vector<Pt> points;
};
struct Sequence {
    std::vector<int> entries;  // frame indices, or flattened pairs
    int layout = 0;            // 1 = pairs
    // A value of 0 or more is written as it stands, so a test can claim more or fewer entries than
    // follow.
    int64_t length = -1;       // written length field; -1 = the entry count
};
struct File {
    int64_t header = 0x00585053;  // "SPX\0"
    int flags = 0;
    std::vector<Box> tiles;  // x, y, w, h
    int64_t tileCount = -1;  // -1 = tiles.size()
    std::vector<Frame> frames;
    std::vector<Sequence> sequences;

    std::vector<unsigned char> encode() const
    {
        Bytes o;
        o.i32(header).i8(34).i8(flags);
        o.i32(tileCount >= 0 ? tileCount : static_cast<int64_t>(tiles.size()));
        // Flag value 2 leaves the tile table out, but the count before it is still written.
        if (!(flags & 2))
            for (const Box& t : tiles) o.i16(t.x).i16(t.y).i16(t.w).i16(t.h);
        o.i32(static_cast<int64_t>(frames.size()));
        for (const Frame& f : frames) {
            // The three counts stand ahead of the edges and the lists, so a reader knows each
            // list's length before reaching it.
            o.i32(static_cast<int64_t>(f.refs.size())).i32(static_cast<int64_t>(f.rects.size()));
            o.i32(static_cast<int64_t>(f.points.size()));
            o.i16(f.top).i16(f.bottom).i16(f.left).i16(f.right);
            for (const TileRef& r : f.refs) o.i16(r.tile).i16(r.x).i16(r.y).i16(r.transform);
            for (const Box& r : f.rects) o.i16(r.x).i16(r.y).i16(r.w).i16(r.h);
            for (const Pt& p : f.points) o.i16(p.x).i16(p.y);
        }
        o.i32(static_cast<int64_t>(sequences.size()));
        for (const Sequence& s : sequences) {
            // With pairs the length counts pairs: entries {0, 5, 1, 5} give 2, though four 16-bit
            // values follow.
            int64_t n = s.layout == 1 ? static_cast<int64_t>(s.entries.size() / 2) : static_cast<int64_t>(s.entries.size());
            o.i32(s.length >= 0 ? s.length : n).i8(s.layout).i32(0x1234);
            for (int e : s.entries) o.i16(e);
        }
        return o.b;
    }
};

}  // namespace testsupport
