/*
 * Parses a binary animation stream into int16 records and expands them into vertex and texture
 * coordinate arrays ready for drawing. The tile table, the frames and the sequences are read in
 * that order, each stage starting where the previous one left the stream; init then builds the
 * geometry from whatever was kept. The first problem met is remembered and makes the read return
 * false, yet entries completed before it usually stay usable. The getters are range-checked
 * lookups into these tables. Stored y values grow downward and reported ones upward, so y is
 * negated on the way out.
 */
#include "toolkit/SPXData.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "toolkit/DataInputStream.h"

namespace {

// The record getters return a reference, so a bad index needs an empty vector that outlives the
// call.
const std::vector<int16_t> kEmptyRecord;

// Which texture corner each quad corner takes, per transform: bottom-left,
// bottom-right, top-left, top-right; each as (u right?, v bottom?).
struct Corner {
    bool uRight;
    bool vBottom;
};
// In rows 4 to 7 a step along the quad's bottom edge changes v instead of u. The axes are
// exchanged, which is why init swaps width and height for those transforms.
const Corner kTransformCorners[8][4] = {
    {{false, true}, {true, true}, {false, false}, {true, false}},   // 0 as in the picture
    {{false, false}, {true, false}, {false, true}, {true, true}},   // 1 flipped top to bottom
    {{true, true}, {false, true}, {true, false}, {false, false}},   // 2 flipped left to right
    {{true, false}, {false, false}, {true, true}, {false, true}},   // 3 turned 180
    {{true, false}, {true, true}, {false, false}, {false, true}},   // 4 mirrored, main diagonal
    {{true, true}, {true, false}, {false, true}, {false, false}},   // 5 turned 90 clockwise
    {{false, false}, {false, true}, {true, false}, {true, true}},   // 6 turned 90 counter-clockwise
    {{false, true}, {false, false}, {true, true}, {true, false}},   // 7 mirrored, other diagonal
};

// Quad corner of each of the six vertices: BL, BR, TL, TL, BR, TR.
const int kVertexCorner[6] = {0, 1, 2, 2, 1, 3};

// Keeps the low 16 bits and reads them as signed: 65537 becomes 1, and 40000 becomes -25536, which
// readFrames refuses as a negative count.
int16_t low16(int value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xffff)); }

}  // namespace

SPXData* SPXData::create()
{
    auto* data = new SPXData();
    data->autorelease();
    return data;
}

SPXData::SPXData() = default;

SPXData::~SPXData() { engine::safeRelease(m_Texture); }

// Leaves m_Texture and m_Problem alone, so a read can drop the old tables without losing the
// texture it was just given.
void SPXData::clear()
{
    m_FrameVertices.clear();
    m_FrameTexCoords.clear();
    m_FrameMirrorVertices.clear();
    m_Sequences.clear();
    m_SequenceCount = 0;
    m_Frames.clear();
    m_FrameCount = 0;
    m_Tiles.clear();
    m_TileCount = 0;
    m_MaxTileCount = 0;
}

void SPXData::noteProblem(const char* what)
{
    // The first problem wins, since later ones are often only its consequences.
    if (m_Problem.empty()) m_Problem = what;
}

bool SPXData::readSpxFile(const std::string& path, engine::Texture2D* texture)
{
    std::unique_ptr<DataInputStream> stream(DataInputStream::createDataInputStream(path));
    // A missing file has had its "cannot read" line: one line per file.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const bool missing = stream->getLength() == 0 && !files->isFileExist(files->fullPathForFilename(path));
    // The flag only silences the log line; the result is still false, because readStream records
    // the empty stream as a problem.
    return readStream(stream.get(), texture, path, missing);
}

bool SPXData::readSpxBytes(const unsigned char* bytes, size_t length, engine::Texture2D* texture,
                           const std::string& name)
{
    // Capped before narrowing to 32 bits, or a length of 4294967297 would wrap to 1.
    const uint32_t n = static_cast<uint32_t>(length > 0x7fffffff ? 0x7fffffff : length);
    std::unique_ptr<DataInputStream> stream(DataInputStream::createFromBytes(bytes, n));
    return readStream(stream.get(), texture, name);
}

bool SPXData::readStream(DataInputStream* stream, engine::Texture2D* texture, const std::string& name, bool logged)
{
    if (texture) {
        // Retained before the old one is released: when the same texture is passed again,
        // releasing first could destroy it. A null texture leaves the earlier one in place.
        texture->retain();
        engine::safeRelease(m_Texture);
        m_Texture = texture;
    }
    m_Problem.clear();
    if (stream->getLength() == 0) {
        // An empty stream also discards the tables of an earlier read, so old frames do not
        // linger.
        clear();
        m_Problem = "empty or unreadable";
    } else {
        // Read all the same: only a file that is not SPX at all (zeroed,
        // say) is worth a line.
        const bool wholeWord = stream->size() >= 4;
        // wholeWord had to be taken before this read consumes the bytes. A file shorter than four
        // bytes is reported by readTiles as truncated instead.
        if (stream->readInt() != kHeaderWord && wholeWord) noteProblem("no SPX header");
        stream->next();  // header byte (the format version), not checked
        read3_4(stream);
        // Runs even when the read stopped early, because the geometry arrays must have one entry
        // per kept frame. It also needs m_Texture, set above, for the picture's size.
        init();
    }
    if (m_Problem.empty() || logged) return m_Problem.empty();
    engine::log("toolkit", "SPX file '%s' is damaged (%s); loaded as far as it can be read", name.c_str(),
                m_Problem.c_str());
    return false;
}

void SPXData::read3_4(DataInputStream* s)
{
    // The readers append to the tables, so leftovers of an earlier read would shift every index.
    clear();
    // Every read below first checks that the bytes are there; a count that
    // runs past the end keeps what was complete and stops the whole read.
    if (readTiles(s) && readFrames(s)) readSequences(s);
}

bool SPXData::readTiles(DataInputStream* s)
{
    // One byte of flags and a four-byte tile count.
    if (s->size() < 1 + 4) {
        noteProblem("truncated in the header");
        return false;
    }
    int flags = s->readChar();
    int tileCount = s->readInt();
    if (!(flags & kFlagNoTileTable)) {
        if (tileCount < 0) {
            noteProblem("negative tile count");
            return false;
        }
        for (int i = 0; i < tileCount; ++i) {
            // A tile is four shorts: x, y, width and height. Checking per tile rather than
            // reserving by the stated count keeps a damaged huge count from causing a huge
            // allocation.
            if (s->size() < 8) {
                noteProblem("tile table runs past the end");
                // Counts only the complete tiles: 40 stored values make 10.
                m_TileCount = static_cast<int32_t>(m_Tiles.size() / 4);
                return false;
            }
            for (int k = 0; k < 4; ++k) m_Tiles.push_back(static_cast<int16_t>(s->readShort()));
        }
        m_TileCount = tileCount;
    } else {
        // No tile table: every tile reference is outside it.
        noteProblem("no tile table");
    }
    return true;
}

bool SPXData::readFrames(DataInputStream* s)
{
    if (s->size() < 4) {
        noteProblem("truncated before the frames");
        return false;
    }
    int frameCount = s->readInt();
    if (frameCount < 0) {
        noteProblem("negative frame count");
        return false;
    }
    for (int f = 0; f < frameCount; ++f) {
        // Three four-byte counts and four two-byte bounds.
        if (s->size() < 12 + 8) {
            noteProblem("frame table runs past the end");
            return false;
        }
        int c = low16(s->readInt());
        int n = low16(s->readInt());
        int r = low16(s->readInt());
        if (c < 0 || n < 0 || r < 0) {
            noteProblem("negative count in a frame");
            return false;
        }
        // Slot 0 holds the record length, 1 to 3 the counts of tile references, collision
        // rectangles and reference points, and 4 to 7 the bounds. The three lists follow in that
        // same order.
        std::vector<int16_t> rec(kFrameHeader);
        for (int k = 0; k < 4; ++k) rec[4 + k] = static_cast<int16_t>(s->readShort());
        // Lists cut short by the end of the file keep their complete entries.
        bool cut = false;
        int got[3] = {0, 0, 0};
        const int counts[3] = {c, n, r};
        // Shorts per entry: a tile reference and a rectangle take four, a point two.
        const int widths[3] = {4, 4, 2};
        for (int part = 0; part < 3 && !cut; ++part) {
            for (int i = 0; i < counts[part]; ++i) {
                if (s->size() < widths[part] * 2) {
                    cut = true;
                    break;
                }
                for (int k = 0; k < widths[part]; ++k) rec.push_back(static_cast<int16_t>(s->readShort()));
                ++got[part];
            }
        }
        // Built from the entries actually read, not the counts the file states, because the
        // getters find each list by skipping the ones before it. With 2 tile references, 1
        // rectangle and 3 points, 8 + 4 + 6 = 18 values follow the header.
        rec[0] = low16(kFrameHeader + 4 * got[0] + 4 * got[1] + 2 * got[2]);
        rec[1] = static_cast<int16_t>(got[0]);
        rec[2] = static_cast<int16_t>(got[1]);
        rec[3] = static_cast<int16_t>(got[2]);
        // Stored before the cut is reported, so a frame that ends early still keeps its complete
        // entries. The count is updated along with it and stays right on an early return.
        m_Frames.push_back(std::move(rec));
        m_FrameCount = static_cast<int32_t>(m_Frames.size());
        if (got[0] > m_MaxTileCount) m_MaxTileCount = got[0];
        if (cut) {
            noteProblem("a frame runs past the end");
            return false;
        }
    }
    return true;
}

bool SPXData::readSequences(DataInputStream* s)
{
    if (s->size() < 4) {
        noteProblem("truncated before the sequences");
        return false;
    }
    int sequenceCount = s->readInt();
    if (sequenceCount < 0) {
        noteProblem("negative sequence count");
        return false;
    }
    for (int a = 0; a < sequenceCount; ++a) {
        // A four-byte length, a layout byte and a four-byte value.
        if (s->size() < 4 + 1 + 4) {
            noteProblem("sequence table runs past the end");
            return false;
        }
        // Only the low byte counts, read as signed: 300 gives 44, while 200 gives -56 and is
        // refused.
        int length = static_cast<int8_t>(static_cast<uint8_t>(s->readInt() & 0xff));
        if (length < 0) {
            // Outside what the format can hold: the whole file is refused.
            clear();
            // Assigned directly, since noteProblem would keep an earlier, lesser problem and hide
            // the rejection.
            m_Problem = "a sequence length byte of 128 or more; file rejected";
            return false;
        }
        int layout = s->readChar();
        int value = s->readInt();
        // In the pair layout the length counts pairs, so a length of 5 means 10 shorts.
        int entries = layout == kPairLayout ? 2 * length : length;
        std::vector<int16_t> rec(kSequenceHeader);
        int got = 0;
        for (; got < entries && s->size() >= 2; ++got) rec.push_back(static_cast<int16_t>(s->readShort()));
        bool cut = got < entries;
        // If 7 of 10 shorts were there, the last is dropped and 3 whole pairs remain.
        if (cut && layout == kPairLayout && (got & 1)) {
            rec.pop_back();  // half a pair
            --got;
        }
        int kept = layout == kPairLayout ? got / 2 : got;
        // Slot 0 covers all stored values while slot 1 counts steps, so in the pair layout the two
        // differ by more than the header.
        rec[0] = static_cast<int16_t>(kSequenceHeader + got);
        rec[1] = static_cast<int16_t>(kept);
        rec[2] = static_cast<int16_t>(layout);
        rec[3] = low16(value);
        m_Sequences.push_back(std::move(rec));
        m_SequenceCount = static_cast<int32_t>(m_Sequences.size());
        if (cut) {
            noteProblem("a sequence runs past the end");
            return false;
        }
    }
    return true;
}

void SPXData::init()
{
    // A size of 1 stands in when there is no texture or it reports no size, which keeps the
    // divisions below from dividing by zero.
    float W = 1.f, H = 1.f;
    if (m_Texture) {
        if (m_Texture->getPixelsWide() > 0) W = static_cast<float>(m_Texture->getPixelsWide());
        if (m_Texture->getPixelsHigh() > 0) H = static_cast<float>(m_Texture->getPixelsHigh());
    }
    const size_t frames = m_Frames.size();
    m_FrameVertices.assign(frames, {});
    m_FrameTexCoords.assign(frames, {});
    m_FrameMirrorVertices.assign(frames, {});
    bool badTile = false;
    for (size_t f = 0; f < frames; ++f) {
        const std::vector<int16_t>& rec = m_Frames[f];
        const int c = rec[1];
        std::vector<float>& verts = m_FrameVertices[f];
        std::vector<float>& texs = m_FrameTexCoords[f];
        std::vector<float>& mirror = m_FrameMirrorVertices[f];
        // Zero-filled: a reference outside the tile table stays a
        // degenerate quad that draws nothing.
        verts.assign(static_cast<size_t>(12 * c), 0.f);
        // A tile is two triangles, six vertices of two floats each, so tile t starts at index 12 *
        // t in all three arrays.
        texs.assign(static_cast<size_t>(12 * c), 0.f);
        mirror.assign(static_cast<size_t>(12 * c), 0.f);
        for (int t = 0; t < c; ++t) {
            const int16_t* ref = &rec[kFrameHeader + 4 * t];
            // A reference holds the tile index, x, y and the transform.
            const int tile = ref[0];
            if (tile < 0 || tile >= m_TileCount) {
                badTile = true;
                continue;
            }
            const float tx = m_Tiles[4 * tile], ty = m_Tiles[4 * tile + 1];
            const float tw = m_Tiles[4 * tile + 2], th = m_Tiles[4 * tile + 3];
            const float x = ref[1], y = ref[2];
            // Transforms outside 0..7 are drawn as transform 0.
            const int transform = (ref[3] >= 0 && ref[3] <= 7) ? ref[3] : 0;
            const bool swapped = transform >= 4;
            // A 32 by 16 tile under transform 5 covers an area 16 wide and 32 high.
            const float dw = swapped ? th : tw;
            const float dh = swapped ? tw : th;

            // Turns the downward y into an upward one: with y = 10 and a height of 16, the top
            // lies at -10 and the bottom at -26.
            const float left = x, right = x + dw, bottom = -y - dh, top = -y;
            const float cornerX[4] = {left, right, left, right};
            const float cornerY[4] = {bottom, bottom, top, top};

            // Texture coordinates aim at the centres of the outermost texels, half a texel inside
            // the tile, so that filtering does not blend in a neighbouring tile. For tx = 32, tw =
            // 16 and W = 64, uL is 65/128 and uR is 95/128, that is 32.5 and 47.5 texels.
            const float uL = (2.f * tx + 1.f) / (2.f * W);
            const float uR = uL + (2.f * tw - 2.f) / (2.f * W);
            const float vT = (2.f * ty + 1.f) / (2.f * H);
            const float vB = vT + (2.f * th - 2.f) / (2.f * H);

            float* v = &verts[12 * t];
            float* m = &mirror[12 * t];
            float* uv = &texs[12 * t];
            for (int k = 0; k < 6; ++k) {
                const int corner = kVertexCorner[k];
                v[2 * k] = cornerX[corner];
                v[2 * k + 1] = cornerY[corner];
                // The mirrored copy negates x about the frame's origin and shares the texture
                // coordinates, which flips position and picture together. Its triangles wind the
                // other way round.
                m[2 * k] = -cornerX[corner];
                m[2 * k + 1] = cornerY[corner];
                const Corner& tc = kTransformCorners[transform][corner];
                uv[2 * k] = tc.uRight ? uR : uL;
                uv[2 * k + 1] = tc.vBottom ? vB : vT;
            }
        }
    }
    if (badTile) noteProblem("a tile index outside the tile table");

    // The entries a sprite steps through (the first L stored values, also in
    // the pair layout) name frames; one outside the frame table draws nothing.
    for (const std::vector<int16_t>& rec : m_Sequences) {
        const int entries = rec[1];
        for (int k = 0; k < entries && kSequenceHeader + k < static_cast<int>(rec.size()); ++k) {
            const int frame = rec[kSequenceHeader + k];
            if (frame < 0 || frame >= m_FrameCount) {
                noteProblem("a sequence names a frame outside the frame table");
                // One report is enough, as only the first problem is kept.
                return;
            }
        }
    }
}

int SPXData::getTileCount(int frame) const
{
    // A bad index counts as zero entries, so a loop over the count simply does not run.
    return (frame >= 0 && frame < m_FrameCount) ? m_Frames[frame][1] : 0;
}

int SPXData::getCollisionCount(int frame) const
{
    return (frame >= 0 && frame < m_FrameCount) ? m_Frames[frame][2] : 0;
}

int SPXData::getReferencePointCount(int frame) const
{
    return (frame >= 0 && frame < m_FrameCount) ? m_Frames[frame][3] : 0;
}

const float* SPXData::getFrameVertices(int frame, bool mirror) const
{
    if (frame < 0 || static_cast<size_t>(frame) >= m_FrameVertices.size()) return nullptr;
    // Points into this object's own array of 12 floats per tile reference; it is valid until the
    // next read or the object's destruction.
    return mirror ? m_FrameMirrorVertices[frame].data() : m_FrameVertices[frame].data();
}

const float* SPXData::getFrameTexCoords(int frame) const
{
    if (frame < 0 || static_cast<size_t>(frame) >= m_FrameTexCoords.size()) return nullptr;
    return m_FrameTexCoords[frame].data();
}

bool SPXData::getFrameBounds(int frame, engine::Rect& rect) const
{
    if (frame < 0 || frame >= m_FrameCount) return false;
    const std::vector<int16_t>& rec = m_Frames[frame];
    // The lower edge becomes the rectangle's origin. Top -40, bottom 8, left -15 and right 17 give
    // origin (-15, -8) and size 32 by 48.
    const float top = rec[4], bottom = rec[5], left = rec[6], right = rec[7];
    rect = engine::Rect(left, -bottom, right - left, bottom - top);
    return true;
}

bool SPXData::getCollision(int frame, int i, engine::Rect& rect) const
{
    if (frame < 0 || frame >= m_FrameCount) return false;
    const std::vector<int16_t>& rec = m_Frames[frame];
    if (i < 0 || i >= rec[2]) return false;
    // Skips the frame's tile references, four values each, to reach rectangle i.
    const int16_t* r = &rec[kFrameHeader + 4 * rec[1] + 4 * i];
    // The stored y is the upper edge, so the height is subtracted as well: y = 20 with height 10
    // puts the origin at -30.
    rect = engine::Rect(r[0], -r[1] - r[3], r[2], r[3]);
    return true;
}

bool SPXData::getReferencePoint(int frame, int i, engine::Vec2& point) const
{
    if (frame < 0 || frame >= m_FrameCount) return false;
    const std::vector<int16_t>& rec = m_Frames[frame];
    if (i < 0 || i >= rec[3]) return false;
    // Points come after both other lists: with 2 tile references and 1 rectangle, point 3 starts 8
    // + 4 + 6 = 18 values past the header.
    const int16_t* p = &rec[kFrameHeader + 4 * rec[1] + 4 * rec[2] + 2 * i];
    point = engine::Vec2(p[0], -p[1]);
    return true;
}

int SPXData::getSequenceLength(int sequence) const
{
    return (sequence >= 0 && sequence < m_SequenceCount) ? m_Sequences[sequence][1] : 0;
}

int SPXData::getSequenceFrame(int sequence, int k) const
{
    if (sequence < 0 || sequence >= m_SequenceCount) return -1;
    const std::vector<int16_t>& rec = m_Sequences[sequence];
    // The limit is the number of stored values, not getSequenceLength, so with 3 pairs k may run
    // from 0 to 5. The -1 for a bad position is itself refused by the frame getters.
    if (k < 0 || static_cast<size_t>(kSequenceHeader + k) >= rec.size()) return -1;
    return rec[kSequenceHeader + k];
}

const std::vector<int16_t>& SPXData::getFrameRecord(int frame) const
{
    // The reference leads into the live table, so it must not be kept across another read.
    return (frame >= 0 && frame < m_FrameCount) ? m_Frames[frame] : kEmptyRecord;
}

const std::vector<int16_t>& SPXData::getSequenceRecord(int sequence) const
{
    return (sequence >= 0 && sequence < m_SequenceCount) ? m_Sequences[sequence] : kEmptyRecord;
}

bool SPXData::getTile(int i, int16_t out[4]) const
{
    // On false, out is left untouched.
    if (i < 0 || i >= m_TileCount) return false;
    for (int k = 0; k < 4; ++k) out[k] = m_Tiles[4 * i + k];
    return true;
}

size_t SPXData::getMemoryBytes() const
{
    // Capacity is counted rather than size, because reserved space takes memory too. The texture
    // is not included.
    size_t bytes = sizeof(*this) + m_Tiles.capacity() * sizeof(int16_t);
    for (const auto* table : {&m_FrameVertices, &m_FrameTexCoords, &m_FrameMirrorVertices}) {
        bytes += table->capacity() * sizeof(std::vector<float>);
        for (const std::vector<float>& v : *table) bytes += v.capacity() * sizeof(float);
    }
    for (const auto* table : {&m_Frames, &m_Sequences}) {
        bytes += table->capacity() * sizeof(std::vector<int16_t>);
        for (const std::vector<int16_t>& v : *table) bytes += v.capacity() * sizeof(int16_t);
    }
    return bytes;
}
