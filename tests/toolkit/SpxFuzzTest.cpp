// Truncated and corrupted SPX files: the reader and the sprite node must
// stay inside their data whatever the file says. Also built on its own with
// AddressSanitizer and UBSan (spx_fuzz_asan), where any stray read fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "tests/toolkit/SpxBytes.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/SPXData.h"

namespace {

// A sound file that the tests below cut and patch. The offsets worked out in the patch test depend
// on its 3 tiles.
testsupport::File sampleFile()
{
    testsupport::File f;
    f.tiles = {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 16, 8}};
    for (int i = 0; i < 4; ++i) {
        testsupport::Frame fr;
        fr.top = -20, fr.bottom = 0, fr.left = -10, fr.right = 10;
        // Tile numbers wrap within 0 to 2, and the transforms i and 7 - i cover 0 to 7 once over
        // the four frames.
        fr.refs = {{i % 3, -8, -16, i}, {(i + 1) % 3, 0, -16, 7 - i}};
        fr.rects = {{-5, -10, 10, 10}};
        if (i % 2) fr.points = {{2, -12}, {0, 0}};
        f.frames.push_back(fr);
    }
    // The pair layout's stepped values (3, 2) name frames; the 9 is never
    // stepped into, so the whole file is sound.
    f.sequences = {{{0, 1, 2, 3}}, {{3, 2, 1, 9}, 1}, {{2}}};
    return f;
}

// Reads everything the data and a node offer, over and beyond every range;
// returns a sum so nothing is optimised away.
double touchEverything(SPXData* d)
{
    double sum = 0;
    // Runs two frames past each end, so negative and too large indices are asked for as well.
    for (int f = -2; f < d->getTotalFrameCount() + 2; ++f) {
        const int c = d->getTileCount(f);
        const float* v = d->getFrameVertices(f, false);
        const float* m = d->getFrameVertices(f, true);
        const float* t = d->getFrameTexCoords(f);
        if (c > 0) {
            EXPECT_TRUE(v && m && t);
            // Reads the full 12 floats per tile from all three arrays, so a tile count that
            // promises more than they hold shows up under AddressSanitizer.
            for (int k = 0; k < 12 * c; ++k) sum += v[k] + m[k] + t[k];
        }
        engine::Rect r;
        engine::Vec2 p;
        d->getFrameBounds(f, r);
        for (int i = -1; i <= d->getCollisionCount(f) + 1; ++i)
            if (d->getCollision(f, i, r)) sum += r.size.width;
        for (int i = -1; i <= d->getReferencePointCount(f) + 1; ++i)
            if (d->getReferencePoint(f, i, p)) sum += p.x;
    }
    // The factor 2 covers the pair layout, whose lists hold two numbers per counted entry: with a
    // length of 2, k runs from -1 to 9.
    for (int s = -1; s < d->getActionCount() + 2; ++s)
        for (int k = -1; k < 2 * d->getSequenceLength(s) + 6; ++k) sum += d->getSequenceFrame(s, k);
    for (int i = -1; i <= d->getTileTableCount(); ++i) {
        int16_t tile[4];
        if (d->getTile(i, tile)) sum += tile[2];
    }

    HxSpriteX* sprite = HxSpriteX::createSpriteX(d);
    int calls = 0;
    sprite->registerPointListener([&](HxSpriteX*, void*) { ++calls; }, 0);
    sprite->registerRectListener([&](HxSpriteX*, void*) { ++calls; }, 0);
    for (int s = -1; s < d->getActionCount() + 2; ++s) {
        for (bool hold : {false, true}) {
            // Written straight to the field, so sequence numbers outside the valid range reach
            // doUpdate() too.
            sprite->m_SequenceIndex = s;
            sprite->m_FrameIndex = 0;
            sprite->setIsFinalHold(hold);
            sprite->doUpdate(0.5f);
            engine::Rect r;
            engine::Vec2 p;
            sprite->getFrameBounds(r);
            sprite->getCollision(0, r);
            sprite->getReferencePoint(1, p);
            sum += sprite->isFinalFrame();
        }
    }
    // Lets go of the sprite, which no RefPtr here holds, while calls still exists for the
    // listeners that capture it by reference. Without this, sprites would pile up over thousands
    // of feeds.
    engine::AutoreleasePool::getInstance()->drain();
    return sum + calls;
}

// Counts log lines tagged toolkit and supplies a 16 x 16 texture, the area the sample's tiles
// cover.
class SpxFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::setLogSink([this](const std::string& tag, const std::string&) {
            if (tag == "toolkit") ++spxLines;
        });
        std::vector<unsigned char> px(16 * 16 * 4, 200);
        texture = engine::Texture2D::create();
        texture->initWithData(px.data(), 16, 16);
    }
    void TearDown() override
    {
        texture.reset();
        engine::AutoreleasePool::getInstance()->drain();
        // The sink captures this, so it must be removed before the fixture is destroyed.
        engine::setLogSink({});
    }
    // Loads bytes, checks the one-line-per-damaged-file rule, touches it all.
    void feed(const std::vector<unsigned char>& bytes)
    {
        spxLines = 0;
        engine::RefPtr<SPXData> d(SPXData::create());
        const bool clean = d->readSpxBytes(bytes.data(), bytes.size(), texture.get(), "fuzz.sprite");
        // Checked before touchEverything(), so that log lines from later access don't count.
        EXPECT_EQ(spxLines, clean ? 0 : 1);
        EXPECT_EQ(clean, !d->isDamaged());
        touchEverything(d.get());
    }
    engine::RefPtr<engine::Texture2D> texture;
    int spxLines = 0;
};

TEST_F(SpxFuzz, EveryTruncationLoadsWhatItHas)
{
    const std::vector<unsigned char> whole = sampleFile().encode();
    int framesSeen = 0;
    // Both ends are included: 0 gives the reader no bytes, and the full size is the only length
    // that must not count as damaged.
    for (size_t n = 0; n <= whole.size(); ++n) {
        std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(n));
        feed(cut);
        engine::RefPtr<SPXData> d(SPXData::create());
        d->readSpxBytes(cut.data(), cut.size(), texture.get(), "cut.sprite");
        EXPECT_GE(d->getTotalFrameCount(), framesSeen) << n;  // more file, never fewer frames
        framesSeen = d->getTotalFrameCount();
        EXPECT_EQ(d->isDamaged(), n < whole.size()) << n;
    }
    // Catches a reader that would pass the loop above by never loading a frame.
    EXPECT_EQ(framesSeen, 4);
}

TEST_F(SpxFuzz, CountsAndIndicesFromTheFileAreNotTrusted)
{
    const std::vector<unsigned char> whole = sampleFile().encode();
    // Offsets of the fields a damaged file lies in.
    const size_t tileCount = 6, frameCount = 10 + 8 * 3, firstFrame = frameCount + 4;
    // The header takes 6 bytes, the tile count 4 and three tiles 8 each, so the frame count is at
    // 34 and the first frame at 38. Its counts (12) and bounds (8) put the first tile reference at
    // 58, with the transform 6 bytes further on.
    const size_t firstRef = firstFrame + 12 + 8;
    struct Patch {
        size_t at;
        std::vector<unsigned char> bytes;
    } patches[] = {
        {tileCount, {0xFF, 0xFF, 0xFF, 0x7F}},  // 2^31 - 1 tiles
        {tileCount, {0x00, 0x00, 0x00, 0x80}},  // negative
        {frameCount, {0xFF, 0xFF, 0xFF, 0x7F}},
        {frameCount, {0xFF, 0xFF, 0xFF, 0xFF}},
        {firstFrame, {0xFF, 0x7F, 0, 0}},      // 32767 tile references
        {firstFrame, {0x00, 0x80, 0, 0}},      // -32768
        {firstFrame + 4, {0xFF, 0x7F, 0, 0}},  // rectangles
        {firstFrame + 8, {0xFF, 0x7F, 0, 0}},  // points
        {firstRef, {0x40, 0x00}},              // tile index 64
        {firstRef, {0xFF, 0xFF}},              // tile index -1
        {firstRef + 6, {0x08, 0x80}},          // transform out of range
        {5, {0x02}},                           // flags: no tile table
    };
    for (const Patch& p : patches) {
        std::vector<unsigned char> bytes = whole;
        for (size_t k = 0; k < p.bytes.size(); ++k) bytes[p.at + k] = p.bytes[k];
        SCOPED_TRACE(p.at);
        feed(bytes);
    }
}

TEST_F(SpxFuzz, RandomCorruptionNeverLeavesTheData)
{
    const std::vector<unsigned char> whole = sampleFile().encode();
    // A fixed start gives the same files on every run, so a failing round can be repeated. It must
    // not be zero, because the shifts and xors would then yield zero for ever.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state]() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<unsigned char> bytes = whole;
        const int edits = 1 + static_cast<int>(next() % 6);
        for (int e = 0; e < edits; ++e) {
            const size_t at = next() % bytes.size();
            switch (next() % 4) {
            case 0: bytes[at] = static_cast<unsigned char>(next()); break;
            case 1: bytes[at] = 0xFF; break;
            case 2: bytes[at] = 0x7F; break;
            default: bytes.resize(at); break;
            }
            // A cut at 0 leaves nothing, and next() % bytes.size() would then divide by zero. The
            // empty file is still fed to the reader.
            if (bytes.empty()) break;
        }
        feed(bytes);
        // EXPECT failures don't stop a test, so it ends here at the first bad round and names it.
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round;
            return;
        }
    }
}

}  // namespace
