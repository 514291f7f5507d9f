/*
 * Collects frames and sequences, then turns them into an atlas picture and an encoded sprite.
 * Frames and sequences are known by the index they got when added, and build keeps that numbering
 * in what it writes. It makes one pass to trim frames and find shared tiles, packs the tiles, and
 * makes a second pass to write the frame records that point at them.
 */
#include "tools/assetgen/SpxAnimation.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Png.h"

namespace assetgen {

namespace {

constexpr int kMaxAtlas = 2048;

struct Cut {
    Canvas picture;
    std::vector<unsigned char> bytes;  // 8-bit content, the identity of the tile
    int width = 0, height = 0;
};

// Reverses the pixels of each row, four bytes at a time, so that the channels within a pixel keep
// their order.
std::vector<unsigned char> mirrored(const std::vector<unsigned char>& rgba, int w, int h)
{
    std::vector<unsigned char> out(rgba.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&out[(static_cast<size_t>(y) * w + (w - 1 - x)) * 4],
                        &rgba[(static_cast<size_t>(y) * w + x) * 4], 4);
    return out;
}

// The size is part of the key because equal bytes can have different shapes: a plain 1x4 picture
// and a 2x2 one of the same colour both have the same 16 bytes.
std::string key(const std::vector<unsigned char>& bytes, int w, int h)
{
    std::string k(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    k += std::to_string(w) + "x" + std::to_string(h);
    return k;
}

int16_t toShort(float v) { return static_cast<int16_t>(std::lround(v)); }

}  // namespace

int SpxAnimation::addFrame(SpxFrame frame)
{
    m_Frames.push_back(std::move(frame));
    return frameCount() - 1;
}

int SpxAnimation::addSequence(const std::vector<int>& frames)
{
    m_Sequences.push_back(frames);
    return sequenceCount() - 1;
}

// The frames are moved out of the vector, and their new indices become the sequence in the same
// order.
int SpxAnimation::addSequenceOf(std::vector<SpxFrame> frames)
{
    std::vector<int> indices;
    for (SpxFrame& f : frames) indices.push_back(addFrame(std::move(f)));
    return addSequence(indices);
}

// If packing fails, atlas and sprite are left untouched; if encoding fails, atlas has already been
// replaced. error may be null.
bool SpxAnimation::build(Canvas& atlas, std::vector<unsigned char>& sprite, std::string* error) const
{
    SPXWriter writer;
    std::vector<Cut> tiles;
    std::unordered_map<std::string, int> byContent;
    struct Placement {
        int tile = -1;
        int transform = 0;
        int x = 0, y = 0;  // editor coordinates of the tile's corner
    };
    // One entry per frame, in frame order. A tile of -1 marks a frame with nothing visible.
    std::vector<Placement> placements(m_Frames.size());

    for (size_t f = 0; f < m_Frames.size(); ++f) {
        const SpxFrame& frame = m_Frames[f];
        int x0, y0, x1, y1;
        if (!frame.picture.opaqueBounds(x0, y0, x1, y1)) continue;  // an empty frame has no tile
        Cut cut;
        cut.width = x1 - x0 + 1;
        cut.height = y1 - y0 + 1;
        cut.picture = frame.picture.crop(x0, y0, cut.width, cut.height);
        cut.bytes = toRgba8(cut.picture);
        Placement& p = placements[f];
        // Offset of the trimmed corner from the origin: visible pixels starting at x0 = 10 with
        // originX = 32 give -22. It comes from this frame's own box, even when the tile is shared
        // with another frame.
        p.x = static_cast<int>(std::lround(x0 - frame.originX));
        p.y = static_cast<int>(std::lround(y0 - frame.originY));
        std::string k = key(cut.bytes, cut.width, cut.height);
        auto same = byContent.find(k);
        if (same != byContent.end()) {
            p.tile = same->second;
            continue;
        }
        // Looked up only after the exact match failed, so a symmetrical picture seen again is
        // reused without a flip.
        auto flipped = byContent.find(key(mirrored(cut.bytes, cut.width, cut.height), cut.width, cut.height));
        if (flipped != byContent.end()) {
            p.tile = flipped->second;
            p.transform = 2;  // the same picture flipped left to right
            continue;
        }
        // The index is taken before the push, so it is the position the tile is about to get.
        p.tile = static_cast<int>(tiles.size());
        byContent.emplace(k, p.tile);
        tiles.push_back(std::move(cut));
    }

    std::vector<AtlasPacker::Item> items(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        items[i].width = tiles[i].width;
        items[i].height = tiles[i].height;
    }
    int aw = 64, ah = 64;
    // With no tiles the packer is not called and the atlas stays an empty 64 x 64 picture.
    if (!items.empty() && !AtlasPacker().pack(items, kMaxAtlas, aw, ah)) {
        if (error) *error = m_Name + ": tiles do not fit on a " + std::to_string(kMaxAtlas) + " atlas";
        return false;
    }
    atlas = Canvas(aw, ah);
    for (size_t i = 0; i < tiles.size(); ++i) {
        atlas.draw(tiles[i].picture, items[i].x, items[i].y);
        // Tiles must be added in the order of the tiles vector, since the placements refer to them
        // by that index.
        writer.addTile({toShort(items[i].x), toShort(items[i].y), toShort(items[i].width), toShort(items[i].height)});
    }

    // Empty frames are written too, without tile or collision box but with their points; skipping
    // them would shift the frame numbers that the sequences use.
    for (size_t f = 0; f < m_Frames.size(); ++f) {
        const SpxFrame& frame = m_Frames[f];
        const Placement& p = placements[f];
        SPXWriter::Frame out;
        if (p.tile >= 0) {
            out.tiles.push_back({toShort(p.tile), toShort(p.x), toShort(p.y), toShort(p.transform)});
            writer.fitBounds(out);
            // One collision box: the visible picture.
            out.collisions.push_back({out.left, out.top, toShort(out.right - out.left), toShort(out.bottom - out.top)});
        }
        for (const Vec& v : frame.points) out.points.push_back({toShort(v.x), toShort(v.y)});
        writer.addFrame(out);
    }
    for (const std::vector<int>& seq : m_Sequences) {
        std::vector<int16_t> entries;
        for (int f : seq) entries.push_back(static_cast<int16_t>(f));
        writer.addSequence(entries);
    }
    std::string why;
    if (!writer.encode(sprite, &why)) {
        if (error) *error = m_Name + ": " + why;
        return false;
    }
    return true;
}

}  // namespace assetgen
