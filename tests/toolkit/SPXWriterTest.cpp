// The SPX writer: its bytes against a hand-made table, and round trips
// through the reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "toolkit/SPXData.h"
#include "tools/assetgen/SPXWriter.h"

namespace {

engine::Texture2D* blankTexture(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 255);
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(pixels.data(), w, h);
    return t;
}

// Feeds the writer's output to the real reader, so that the two are held to one idea of the
// format.
class SPXWriterTest : public testsupport::EngineFixture {
protected:
    // Any encoding error or damage report fails the calling test here. The returned pointer
    // belongs to the fixture and lasts until the next call.
    SPXData* readBack(const SPXWriter& writer, int w = 64, int h = 32) {
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_TRUE(writer.encode(bytes, &error)) << error;
        data = SPXData::create();
        data->readSpxBytes(bytes.data(), bytes.size(), blankTexture(w, h), "written.sprite");
        EXPECT_FALSE(data->isDamaged()) << data->getProblem();
        return data.get();
    }
    engine::RefPtr<SPXData> data;
};

TEST_F(SPXWriterTest, WritesTheLittleEndianLayoutByteForByte) {
    SPXWriter w;
    w.addTile({1, 2, 3, 4});
    SPXWriter::Frame f;
    f.top = -4;
    f.bottom = 0;
    f.left = -1;
    f.right = 2;
    f.tiles.push_back({0, -1, -4, 5});
    // 300 does not fit in one byte and -2 is negative, so the expected bytes show both the order
    // and the sign: 0x012C is stored as 2C 01, and -2 as FE FF.
    f.points.push_back({300, -2});
    w.addFrame(f);
    w.addSequence(std::vector<int16_t>{0, 0});
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(w.encode(bytes));
    // Counts take four bytes, coordinates two. Comparing the raw bytes catches a mistake that
    // writer and reader might share and a round trip would hide.
    const std::vector<unsigned char> expected = {
        0x53, 0x50, 0x58, 0x00, 34, 0,                     // header word, header byte, flags
        1, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0,                // one tile
        1, 0, 0, 0,                                        // one frame:
        1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,                // C, N, R
        0xFC, 0xFF, 0, 0, 0xFF, 0xFF, 2, 0,                // top, bottom, left, right
        0, 0, 0xFF, 0xFF, 0xFC, 0xFF, 5, 0,                // tile 0 at (-1, -4), transform 5
        0x2C, 0x01, 0xFE, 0xFF,                            // point (300, -2)
        1, 0, 0, 0,                                        // one sequence:
        2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};           // L 2, single layout, extra 0, frames 0 0
    EXPECT_EQ(bytes, expected);
}

TEST_F(SPXWriterTest, RoundTripKeepsTilesFramesPointsAndSequences) {
    SPXWriter w;
    w.addTile({10, 20, 8, 4});
    w.addTile({0, 0, 16, 16});
    SPXWriter::Frame a;
    a.tiles = {{0, 3, 5, 0}, {1, -8, -8, 2}};
    a.collisions = {{-10, -30, 20, 30}};
    a.points = {{12, -3}, {0, 0}};
    // Has to follow the tiles and come before addFrame, as it works out the frame's bounds from
    // them. The collision rectangle reaches to x -10 and y -30 but does not widen the result.
    w.fitBounds(a);
    SPXWriter::Frame b;
    b.tiles = {{0, 3, 5, 5}};
    w.fitBounds(b);
    w.addFrame(a);
    w.addFrame(b);
    w.addSequence(std::vector<int16_t>{1, 0, 1});
    SPXWriter::Sequence pairs;
    pairs.pairs = true;
    // Four values make two pairs, so the length is 2. The 9 names no frame, which is accepted
    // because stepping stops before it.
    pairs.entries = {0, 1, 1, 9};  // a sprite steps through 0, 1
    w.addSequence(pairs);

    SPXData* d = readBack(w);
    ASSERT_EQ(d->getTileTableCount(), 2);
    ASSERT_EQ(d->getTotalFrameCount(), 2);
    ASSERT_EQ(d->getActionCount(), 2);
    int16_t tile[4];
    ASSERT_TRUE(d->getTile(0, tile));
    EXPECT_EQ(tile[0], 10);
    EXPECT_EQ(tile[3], 4);

    EXPECT_EQ(d->getTileCount(0), 2);
    EXPECT_EQ(d->getCollisionCount(0), 1);
    EXPECT_EQ(d->getReferencePointCount(0), 2);
    engine::Vec2 p;
    ASSERT_TRUE(d->getReferencePoint(0, 0, p));
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 3);
    engine::Rect r;
    ASSERT_TRUE(d->getCollision(0, 0, r));
    // The file rectangle runs from y -30 to 0; with y negated its lower edge is at 0.
    EXPECT_FLOAT_EQ(r.origin.y, 0);
    EXPECT_FLOAT_EQ(r.size.height, 30);
    // Bounds fitted around both tiles: x -8..11, y -8..9.
    ASSERT_TRUE(d->getFrameBounds(0, r));
    EXPECT_FLOAT_EQ(r.origin.x, -8);
    // The lower edge is the negated largest file y, 9. Width is 11 + 8 and height 9 + 8.
    EXPECT_FLOAT_EQ(r.origin.y, -9);
    EXPECT_FLOAT_EQ(r.size.width, 19);
    EXPECT_FLOAT_EQ(r.size.height, 17);
    // Transform 5 turns the 8 x 4 tile: the fitted bounds are 4 wide, 8 high,
    // and so is the drawn quad.
    ASSERT_TRUE(d->getFrameBounds(1, r));
    EXPECT_FLOAT_EQ(r.size.width, 4);
    EXPECT_FLOAT_EQ(r.size.height, 8);
    const float* v = d->getFrameVertices(1, false);
    ASSERT_NE(v, nullptr);
    // The turned tile at (3, 5) covers x 3 to 7 and file y 5 to 13. Floats 0 and 1 are the
    // bottom-left corner, 10 and 11 the top-right one.
    EXPECT_FLOAT_EQ(v[0], 3);
    EXPECT_FLOAT_EQ(v[1], -13);
    EXPECT_FLOAT_EQ(v[10], 7);
    EXPECT_FLOAT_EQ(v[11], -5);

    EXPECT_EQ(d->getSequenceLength(0), 3);
    EXPECT_EQ(d->getSequenceFrame(0, 0), 1);
    EXPECT_EQ(d->getSequenceFrame(0, 2), 1);
    EXPECT_EQ(d->getSequenceLength(1), 2);
    EXPECT_EQ(d->getSequenceRecord(1)[2], SPXData::kPairLayout);
    EXPECT_EQ(d->getSequenceFrame(1, 1), 1);  // pairs step through the stored values
    // Position 2 lies past the length of 2 but within the four stored values, and gives the third
    // of them.
    EXPECT_EQ(d->getSequenceFrame(1, 2), 1);
}

TEST_F(SPXWriterTest, LongestSequenceTheReaderTakesRoundTrips) {
    SPXWriter w;
    w.addTile({0, 0, 2, 2});
    SPXWriter::Frame f;
    f.tiles = {{0, 0, 0, 0}};
    w.fitBounds(f);
    w.addFrame(f);
    // 127 is the longest length the reader accepts, since it rejects a length byte of 128 or more.
    w.addSequence(std::vector<int16_t>(SPXWriter::kMaxSequenceLength, 0));
    EXPECT_EQ(readBack(w)->getSequenceLength(0), 127);
}

TEST_F(SPXWriterTest, RefusesWhatTheReaderCouldNotGetBack) {
    // One row breaks one rule and keeps the other fields valid, so a refusal can be put down to
    // that rule. Transforms outside 0 to 7 are among them because the reader draws those as 0,
    // which would lose the value.
    struct Case {
        const char* what;
        int tile, transform, frameInSequence, sequenceLength;
        bool pairs;
        size_t pairValues;
    };
    const Case cases[] = {
        {"sequence of 128", 0, 0, 0, 128, false, 0},
        {"tile outside the table", 1, 0, 0, 1, false, 0},
        {"transform 8", 0, 8, 0, 1, false, 0},
        {"negative transform", 0, -1, 0, 1, false, 0},
        {"frame outside the table", 0, 0, 1, 1, false, 0},
        {"odd pair values", 0, 0, 0, 0, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SPXWriter w;
        w.addTile({0, 0, 2, 2});
        SPXWriter::Frame f;
        f.tiles = {{static_cast<int16_t>(c.tile), 0, 0, static_cast<int16_t>(c.transform)}};
        w.addFrame(f);
        SPXWriter::Sequence s;
        s.pairs = c.pairs;
        // Fills the sequence with one repeated frame number. The pair case takes its count from
        // pairValues: three values cannot form whole pairs.
        s.entries.assign(c.pairs ? c.pairValues : static_cast<size_t>(c.sequenceLength),
                         static_cast<int16_t>(c.frameInSequence));
        w.addSequence(s);
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_FALSE(w.encode(bytes, &error));
        EXPECT_FALSE(error.empty());
    }

    // Pairs (0, 5), (0, 0) over one frame: a sprite would step into 5.
    SPXWriter w;
    w.addTile({0, 0, 2, 2});
    SPXWriter::Frame f;
    f.tiles = {{0, 0, 0, 0}};
    w.addFrame(f);
    SPXWriter::Sequence s;
    s.pairs = true;
    // Two pairs give length 2, so the stepped values are 0 and 5, and 5 lies outside the one-frame
    // table. The 9 in the round trip above passed because it lay beyond the stepped part.
    s.entries = {0, 5, 0, 0};
    w.addSequence(s);
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_FALSE(w.encode(bytes, &error));
    EXPECT_NE(error.find("steps into"), std::string::npos) << error;
}

TEST_F(SPXWriterTest, WrittenFileLoadsThroughThePath) {
    SPXWriter w;
    w.addTile({4, 4, 8, 8});
    SPXWriter::Frame f;
    f.tiles = {{0, -4, -4, 0}};
    f.points = {{6, 0}};
    w.fitBounds(f);
    w.addFrame(f);
    w.addSequence(std::vector<int16_t>{0});
    // The process id in the name keeps simultaneous runs from overwriting each other's file.
    std::string path = std::string(TEST_BINARY_DIR) + "/spxwriter_" + std::to_string(::getpid()) + ".sprite";
    std::string error;
    ASSERT_TRUE(w.writeFile(path, &error)) << error;
    engine::RefPtr<SPXData> d(SPXData::create());
    EXPECT_TRUE(d->readSpxFile(path, blankTexture(16, 16)));
    EXPECT_EQ(d->getReferencePointCount(0), 1);
    std::remove(path.c_str());
    // The directory does not exist, so the file cannot be opened and the failure has to come back
    // as false.
    EXPECT_FALSE(w.writeFile("/nonexistent-dir/x.sprite", &error));
}

}  // namespace
