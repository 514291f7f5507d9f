// Writes SPX animation files (".sprite"): the tile table cut from the atlas
// picture, frames of placed tiles with collision rectangles and reference
// points, and sequences of frame indices, little-endian, in the layout the
// SPX reader expects. Used by the asset generator; needs nothing but the
// standard library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SPXWriter {
public:
    // A rectangle of the atlas picture, in pixels (origin top-left).
    struct Tile {
        int16_t x = 0, y = 0, width = 0, height = 0;
    };
    // A tile placed in a frame: its top-left corner in editor coordinates
    // (y down, origin = the sprite's position) and its transform 0..7.
    struct TileRef {
        int16_t tile = 0, x = 0, y = 0, transform = 0;
    };
    struct Box {
        int16_t x = 0, y = 0, width = 0, height = 0;
    };
    struct Point {
        int16_t x = 0, y = 0;
    };
    struct Frame {
        // Editor coordinates: top < bottom, left < right.
        int16_t top = 0, bottom = 0, left = 0, right = 0;
        std::vector<TileRef> tiles;
        std::vector<Box> collisions;
        std::vector<Point> points;
    };
    struct Sequence {
        // Frame indices; with the pair layout (frame, second value) pairs.
        std::vector<int16_t> entries;
        bool pairs = false;
        int32_t extra = 0;  // the unused 32-bit value of the record
    };

    // The most entries a sequence can hold (its length is read as a
    // signed byte).
    static constexpr int kMaxSequenceLength = 127;

    int addTile(const Tile& tile);
    int addFrame(const Frame& frame);
    int addSequence(const Sequence& sequence);
    int addSequence(const std::vector<int16_t>& frames);

    // Sets the frame's bounds to the box around its placed tiles (a tile
    // drawn with transform 4..7 is turned, so its width and height swap).
    void fitBounds(Frame& frame) const;

    void setHeader(int32_t word, int8_t byte)
    {
        m_HeaderWord = word;
        m_HeaderByte = byte;
    }

    int tileCount() const { return static_cast<int>(m_Tiles.size()); }
    int frameCount() const { return static_cast<int>(m_Frames.size()); }
    int sequenceCount() const { return static_cast<int>(m_Sequences.size()); }

    // The whole file. False (with a reason) when something cannot be
    // written so that the reader gets it back: a sequence longer than 127
    // entries or of odd length in the pair layout, a count beyond 16 bits,
    // a tile index outside the table, a transform outside 0..7, a frame
    // index outside the frame table (in the pair layout also a second value
    // among the first L stored values, which a sprite steps into).
    bool encode(std::vector<unsigned char>& out, std::string* error = nullptr) const;
    bool writeFile(const std::string& path, std::string* error = nullptr) const;

private:
    bool check(std::string* error) const;

    int32_t m_HeaderWord = 0x00585053;  // "SPX\0"
    int8_t m_HeaderByte = 34;           // format 3.4
    std::vector<Tile> m_Tiles;
    std::vector<Frame> m_Frames;
    std::vector<Sequence> m_Sequences;
};
