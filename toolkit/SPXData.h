// One SPX animation: the tiles cut from its atlas picture, frames composed of
// placed tiles with collision rectangles and reference points, and sequences
// of frame indices. Every frame is turned into ready-to-draw triangle lists
// once at load time; the data is shared by all sprites that play it.
//
// Coordinates handed out are engine ones (y up, one unit per picture pixel);
// the file's origin is the point a sprite places at its position.
//
// Damaged files never read or write out of bounds: a truncated file loads as
// far as it can be read, references outside the tile or frame tables draw
// nothing, and one line naming the file goes to the log. A sequence length
// byte of 128 or more rejects the whole file (empty data).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {
class Texture2D;
}
class DataInputStream;

class SPXData : public engine::Ref {
public:
    // Frame record: [0] total values, [1] C tile refs, [2] N rects, [3] R
    // points, [4..7] bounds top, bottom, left, right, then 4 values per tile
    // ref (tile, x, y, transform), 4 per rect (x, y, w, h), 2 per point.
    static constexpr int kFrameHeader = 8;
    // Sequence record: [0] total values, [1] L, [2] layout (1 = pairs),
    // [3] the unused 32-bit value kept as 16 bits, then the entries.
    static constexpr int kSequenceHeader = 4;
    static constexpr int kPairLayout = 1;
    // Flag bit: no tile table in the file.
    static constexpr int kFlagNoTileTable = 2;
    static constexpr int kHeaderWord = 0x00585053;  // "SPX\0"

    static SPXData* create();  // autoreleased, empty
    SPXData();
    ~SPXData() override;

    // Retains texture (when not null), reads path, builds the draw arrays.
    // Returns false when the file was damaged or rejected (logged).
    bool readSpxFile(const std::string& path, engine::Texture2D* texture);
    // The same from bytes in memory; name is what a log line calls the file.
    bool readSpxBytes(const unsigned char* bytes, size_t length, engine::Texture2D* texture,
                      const std::string& name);
    // Everything after the header word and byte.
    void read3_4(DataInputStream* stream);
    // Builds vertices, mirrored vertices and texture coordinates per frame.
    void init();

    engine::Texture2D* getTexture2D() const { return m_Texture; }
    int getTotalFrameCount() const { return m_FrameCount; }
    int getActionCount() const { return m_SequenceCount; }
    int getTileTableCount() const { return m_TileCount; }

    // Per frame; a frame outside the table has no tiles, rects or points.
    int getTileCount(int frame) const;
    int getCollisionCount(int frame) const;
    int getReferencePointCount(int frame) const;
    // 12 floats (6 vertices) per tile ref; null for a frame outside the table.
    const float* getFrameVertices(int frame, bool mirror) const;
    const float* getFrameTexCoords(int frame) const;
    // The largest tile-reference count of any frame.
    int getMaxTileCount() const { return m_MaxTileCount; }

    // Origin (left, -bottom), size (right - left, bottom - top). False (and
    // rect untouched) for a frame outside the table.
    bool getFrameBounds(int frame, engine::Rect& rect) const;
    bool getCollision(int frame, int i, engine::Rect& rect) const;
    bool getReferencePoint(int frame, int i, engine::Vec2& point) const;

    // L; 0 for a sequence outside the table.
    int getSequenceLength(int sequence) const;
    // Value 4 + k of the sequence record (for pairs it steps through frame
    // index, second value, ...); -1 outside the record.
    int getSequenceFrame(int sequence, int k) const;

    // The raw records (empty vectors outside the tables).
    const std::vector<int16_t>& getFrameRecord(int frame) const;
    const std::vector<int16_t>& getSequenceRecord(int sequence) const;
    // x, y, width, height of tile i inside the picture; false outside.
    bool getTile(int i, int16_t out[4]) const;

    // Bytes held by the records and draw arrays (the texture not counted).
    size_t getMemoryBytes() const;

    // True when the last read found the file damaged or rejected it.
    bool isDamaged() const { return !m_Problem.empty(); }
    const std::string& getProblem() const { return m_Problem; }

private:
    // `logged`: the file layer has already given the file's one log line.
    bool readStream(DataInputStream* stream, engine::Texture2D* texture, const std::string& name, bool logged = false);
    void clear();
    void noteProblem(const char* what);
    // The three tables read3_4 reads in turn; each is false once the read
    // has stopped (a problem noted).
    bool readTiles(DataInputStream* stream);
    bool readFrames(DataInputStream* stream);
    bool readSequences(DataInputStream* stream);

    std::vector<std::vector<float>> m_FrameVertices;
    std::vector<std::vector<float>> m_FrameTexCoords;
    std::vector<std::vector<float>> m_FrameMirrorVertices;
    engine::Texture2D* m_Texture = nullptr;
    std::vector<std::vector<int16_t>> m_Sequences;
    int32_t m_SequenceCount = 0;
    std::vector<std::vector<int16_t>> m_Frames;
    int32_t m_FrameCount = 0;
    std::vector<int16_t> m_Tiles;  // 4 per tile
    int32_t m_TileCount = 0;

    int m_MaxTileCount = 0;
    std::string m_Problem;  // first damage found by the last read
};
