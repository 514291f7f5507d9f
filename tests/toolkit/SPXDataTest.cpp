/*
 * Tests how SPXData turns animation bytes into vertices, texture coordinates, bounds, points and
 * sequences, and what it keeps from damaged input. Most tests describe an animation as a File,
 * encode it, and pass the bytes with a blank texture to readSpxBytes() through the fixture's
 * load(). They then query the result and count the log lines, since a damaged file should cost
 * exactly one. Bytes that no File can describe, such as zeroed or cut ones, go to the reader
 * directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "tests/toolkit/SpxBytes.h"
#include "toolkit/SPXData.h"

namespace {

using testsupport::File;

// Only the size matters to these tests, because texture coordinates are fractions of it; the
// pixels are all 255.
engine::Texture2D* blankTexture(int w, int h)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 255);
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(pixels.data(), w, h);
    return t;
}

class SPXDataTest : public testsupport::EngineFixture {
protected:
    // The returned pointer belongs to data. The next load() replaces that reference, so neither
    // the pointer nor arrays obtained from it should be used afterwards. The reader's result is
    // not checked here, because some tests load damaged files on purpose.
    SPXData* load(const File& file, int w = 64, int h = 32)
    {
        std::vector<unsigned char> bytes = file.encode();
        data = SPXData::create();
        data->readSpxBytes(bytes.data(), bytes.size(), blankTexture(w, h), "test.sprite");
        return data.get();
    }
    int spxLogLines() const
    {
        // rfind() from position 0 matches only at the start of a line, so lines from other parts
        // of the engine, such as those starting with "file:", are not counted.
        int n = 0;
        for (const std::string& line : logLines)
            if (line.rfind("toolkit:", 0) == 0) ++n;
        return n;
    }
    engine::RefPtr<SPXData> data;
};

// One tile (10, 20, 8, 4) placed at (3, 5) on a 64 x 32 texture.
File oneTileFile(int transform)
{
    File f;
    f.tiles = {{10, 20, 8, 4}};
    testsupport::Frame frame;
    frame.refs = {{0, 3, 5, transform}};
    f.frames = {frame};
    f.sequences = {{{0}}};
    return f;
}

TEST_F(SPXDataTest, AllEightTransformsPlaceAndOrientTheTile)
{
    // Coordinates are drawn in by half a texel on each side. Across, (10 + 0.5) / 64 = 21/128 and
    // (18 - 0.5) / 64 = 35/128; down, (20 + 0.5) / 32 = 41/64 and (24 - 0.5) / 32 = 47/64.
    const float uL = 21.f / 128, uR = 35.f / 128, vT = 41.f / 64, vB = 47.f / 64;
    // Texture corner per quad corner: bottom-left, bottom-right, top-left, top-right.
    struct UV { float u, v; };
    struct Case {
        int transform;
        UV bl, br, tl, tr;
    } cases[] = {
        {0, {uL, vB}, {uR, vB}, {uL, vT}, {uR, vT}},
        {1, {uL, vT}, {uR, vT}, {uL, vB}, {uR, vB}},
        {2, {uR, vB}, {uL, vB}, {uR, vT}, {uL, vT}},
        {3, {uR, vT}, {uL, vT}, {uR, vB}, {uL, vB}},
        {4, {uR, vT}, {uR, vB}, {uL, vT}, {uL, vB}},
        {5, {uR, vB}, {uR, vT}, {uL, vB}, {uL, vT}},
        {6, {uL, vT}, {uL, vB}, {uR, vT}, {uR, vB}},
        {7, {uL, vB}, {uL, vT}, {uR, vB}, {uR, vT}},
        {9, {uL, vB}, {uR, vB}, {uL, vT}, {uR, vT}},  // outside 0..7: as transform 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        SPXData* d = load(oneTileFile(c.transform));
        ASSERT_EQ(d->getTileCount(0), 1);
        const float* v = d->getFrameVertices(0, false);
        const float* m = d->getFrameVertices(0, true);
        const float* t = d->getFrameTexCoords(0);
        // Transforms 4 to 7 turn the 8 x 4 tile on its side, so it covers 4 x 8. From (3, 5) with
        // y negated, the right edge is 3 + 4 = 7 instead of 11, and the bottom is -(5 + 8) = -13
        // instead of -9. The top left corner stays put.
        const bool turned = c.transform >= 4 && c.transform <= 7;
        const float left = 3, right = turned ? 7 : 11, bottom = turned ? -13 : -9, top = -5;
        // Vertex order: BL, BR, TL, TL, BR, TR.
        const float xs[6] = {left, right, left, left, right, right};
        const float ys[6] = {bottom, bottom, top, top, bottom, top};
        const UV uvs[6] = {c.bl, c.br, c.tl, c.tl, c.br, c.tr};
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(v[2 * k], xs[k]) << k;
            EXPECT_FLOAT_EQ(v[2 * k + 1], ys[k]) << k;
            // The mirrored array negates x and keeps y. Vertex order and texture coordinates are
            // shared with the plain array, so the picture flips with the quad.
            EXPECT_FLOAT_EQ(m[2 * k], -xs[k]) << k;
            EXPECT_FLOAT_EQ(m[2 * k + 1], ys[k]) << k;
            EXPECT_FLOAT_EQ(t[2 * k], uvs[k].u) << k;
            EXPECT_FLOAT_EQ(t[2 * k + 1], uvs[k].v) << k;
        }
    }
    // Transform 9 is accepted without a log line as well.
    EXPECT_EQ(spxLogLines(), 0);
}

TEST_F(SPXDataTest, BoundsCollisionsAndPointsInEngineCoordinates)
{
    File f;
    f.tiles = {{0, 0, 4, 4}};
    testsupport::Frame frame;
    frame.top = -40, frame.bottom = 0, frame.left = -20, frame.right = 20;
    frame.refs = {{0, 0, 0, 0}};
    frame.rects = {{-10, -30, 20, 30}};
    frame.points = {{7, -12}, {1, 2}};
    f.frames = {frame};
    f.sequences = {{{0}}};
    SPXData* d = load(f);

    engine::Rect r;
    ASSERT_TRUE(d->getFrameBounds(0, r));
    // The y of the engine rect is the negated bottom, 0, and the height is 0 - (-40) = 40.
    EXPECT_EQ(r, engine::Rect(-20, 0, 40, 40));
    ASSERT_TRUE(d->getCollision(0, 0, r));
    // Top -30 plus height 30 puts the lower edge at 0.
    EXPECT_EQ(r, engine::Rect(-10, 0, 20, 30));
    const engine::Rect untouched(1, 2, 3, 4);
    r = untouched;
    EXPECT_FALSE(d->getCollision(0, 1, r));  // i == N
    EXPECT_EQ(r, untouched);
    engine::Vec2 p;
    ASSERT_TRUE(d->getReferencePoint(0, 0, p));
    // Points only have y negated, so -12 becomes 12 and, for the next one, 2 becomes -2.
    EXPECT_EQ(p, engine::Vec2(7, 12));
    ASSERT_TRUE(d->getReferencePoint(0, 1, p));
    EXPECT_EQ(p, engine::Vec2(1, -2));
    EXPECT_FALSE(d->getReferencePoint(0, 2, p));
    EXPECT_EQ(d->getCollisionCount(0), 1);
    EXPECT_EQ(d->getReferencePointCount(0), 2);
    // A fixed 8, then 4 for the tile reference, 4 for the rectangle and 2 for each of the two
    // points.
    EXPECT_EQ(d->getFrameRecord(0)[0], 8 + 4 + 4 + 4);
    // Frames outside the table answer nothing.
    EXPECT_FALSE(d->getFrameBounds(1, r));
    EXPECT_FALSE(d->getReferencePoint(-1, 0, p));
    EXPECT_EQ(d->getFrameVertices(5, false), nullptr);
}

TEST_F(SPXDataTest, SequenceLengthsAndLayouts)
{
    File f;
    f.tiles = {{0, 0, 4, 4}};
    f.frames = {testsupport::Frame{}, testsupport::Frame{}};
    testsupport::Sequence single{{1, 0, 1}};
    // The second value selects the pair layout: four stored entries count as two steps.
    testsupport::Sequence pairs{{1, 50, 0, 60}, 1};
    testsupport::Sequence wide{std::vector<int>(44, 1), 0, 300};  // low byte of 300 is 44
    f.sequences = {single, pairs, wide};
    SPXData* d = load(f);

    EXPECT_EQ(d->getTotalFrameCount(), 2);
    ASSERT_EQ(d->getActionCount(), 3);
    EXPECT_EQ(d->getSequenceLength(0), 3);
    EXPECT_EQ(d->getSequenceFrame(0, 0), 1);
    EXPECT_EQ(d->getSequenceFrame(0, 1), 0);
    EXPECT_EQ(d->getSequenceLength(1), 2);
    // The pair layout is stepped through as stored: frame, value, frame, ...
    EXPECT_EQ(d->getSequenceFrame(1, 0), 1);
    EXPECT_EQ(d->getSequenceFrame(1, 1), 50);
    // Two pairs hold four values, and 4 is added to that: 8 in all.
    EXPECT_EQ(d->getSequenceRecord(1)[0], 2 * 2 + 4);
    EXPECT_EQ(d->getSequenceLength(2), 44);
    // A sequence past the end has length 0, and a position past the end of a sequence gives -1, so
    // callers can probe without checking first.
    EXPECT_EQ(d->getSequenceLength(3), 0);
    EXPECT_EQ(d->getSequenceFrame(0, 3), -1);
    // A sprite steps into the pair's second value (50) as a frame the file
    // lacks: the one line names it.
    EXPECT_EQ(spxLogLines(), 1);
    EXPECT_NE(d->getProblem().find("frame outside"), std::string::npos) << d->getProblem();

    // Pairs whose stepped values all name frames are sound.
    File clean;
    clean.tiles = {{0, 0, 4, 4}};
    clean.frames = {testsupport::Frame{}, testsupport::Frame{}};
    // The length is two steps, so the stored 9 is never reached and does not count as a missing
    // frame.
    clean.sequences = {{{1, 0, 0, 9}, 1}};  // steps through 1, 0
    logLines.clear();
    EXPECT_FALSE(load(clean)->isDamaged());
    EXPECT_EQ(spxLogLines(), 0);
}

TEST_F(SPXDataTest, DamagedFilesLoadWhatIsSoundAndLogOneLine)
{
    struct Case {
        const char* name;
        File file;
        // tileRefsDrawn counts the references that produce visible geometry, not those the file
        // lists.
        int frames, sequences, tileRefsDrawn;
        const char* problem;
    };
    File longSequence = oneTileFile(0);
    // As a signed byte 200 is -56. The whole file is then rejected, including the frame and the
    // first sequence, which are sound by themselves.
    longSequence.sequences.push_back({{0}, 0, 200});  // length byte 200: a negative count
    File noTable = oneTileFile(0);
    noTable.flags = 2;
    File badTile = oneTileFile(0);
    // The table holds one tile, so both 7 and -1 fall outside it; the first reference still has to
    // draw.
    badTile.frames[0].refs.push_back({7, 0, 0, 0});
    badTile.frames[0].refs.push_back({-1, 0, 0, 0});
    File frameTooFar = oneTileFile(0);
    frameTooFar.sequences[0].entries = {0, 3, -1};
    File noHeader = oneTileFile(0);
    noHeader.header = 0;
    const Case cases[] = {
        {"no SPX header: read all the same", noHeader, 1, 1, 1, "header"},
        {"sequence length byte >= 128 rejects the file", longSequence, 0, 0, 0, "128 or more"},
        {"no tile table: tiles draw nothing", noTable, 1, 1, 0, "no tile table"},
        {"tile index outside the table", badTile, 1, 1, 1, "tile index"},
        {"sequence naming frames the file lacks", frameTooFar, 1, 1, 1, "frame outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this load alone.
        logLines.clear();
        SPXData* d = load(c.file);
        EXPECT_TRUE(d->isDamaged());
        EXPECT_NE(d->getProblem().find(c.problem), std::string::npos) << d->getProblem();
        EXPECT_EQ(d->getTotalFrameCount(), c.frames);
        EXPECT_EQ(d->getActionCount(), c.sequences);
        ASSERT_EQ(spxLogLines(), 1);
        EXPECT_NE(logLines.back().find("test.sprite"), std::string::npos);
        int drawn = 0;
        for (int fr = 0; fr < d->getTotalFrameCount(); ++fr) {
            const float* v = d->getFrameVertices(fr, false);
            for (int t = 0; t < d->getTileCount(fr); ++t) {
                bool any = false;
                // A reference that draws nothing leaves its 12 floats at zero. The sound tile sits
                // at (3, 5), so its corners cannot all be zero and the test tells the two apart.
                for (int k = 0; k < 12; ++k) any = any || v[12 * t + k] != 0.f;
                drawn += any;
            }
        }
        EXPECT_EQ(drawn, c.tileRefsDrawn);
    }
    // Such a sequence is kept as it stands; its missing frames show nothing.
    SPXData* d = load(frameTooFar);
    EXPECT_EQ(d->getSequenceLength(0), 3);
    EXPECT_EQ(d->getSequenceFrame(0, 1), 3);
    EXPECT_EQ(d->getTileCount(3), 0);
    EXPECT_EQ(d->getFrameVertices(-1, false), nullptr);
}

TEST_F(SPXDataTest, AZeroedFileIsNoAnimationAndSaysSo)
{
    const std::vector<unsigned char> zeros(64, 0);
    data = SPXData::create();
    // Unlike the case above where only the header is wrong, there is nothing usable after it, so
    // the read fails and leaves no frames. The single log line has to name both the file and the
    // header.
    EXPECT_FALSE(data->readSpxBytes(zeros.data(), zeros.size(), blankTexture(4, 4), "zeroed.sprite"));
    EXPECT_EQ(data->getTotalFrameCount(), 0);
    ASSERT_EQ(spxLogLines(), 1);
    EXPECT_NE(logLines.back().find("zeroed.sprite"), std::string::npos);
    EXPECT_NE(logLines.back().find("header"), std::string::npos);
}

TEST_F(SPXDataTest, AMissingFileCostsOneLineAnEmptyOneToo)
{
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const std::string dir = std::string(TEST_BINARY_DIR) + "/spxdata_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/empty.sprite").close();
    struct Case {
        const char* file;
        const char* line;  // the start of the one line
    } cases[] = {{"missing.sprite", "file: cannot read"}, {"empty.sprite", "toolkit:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        logLines.clear();
        data = SPXData::create();
        EXPECT_FALSE(data->readSpxFile(dir + "/" + c.file, blankTexture(4, 4)));
        EXPECT_EQ(data->getTotalFrameCount(), 0);
        // Counts all lines, not only the toolkit's: when the file layer has already reported a
        // missing file, SPXData must not add a second line.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_EQ(logLines[0].rfind(c.line, 0), 0u) << logLines[0];
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SPXDataTest, TruncatedFileKeepsTheCompleteRecords)
{
    File f;
    f.tiles = {{0, 0, 4, 4}, {4, 0, 4, 4}};
    testsupport::Frame frame;
    frame.refs = {{0, 0, 0, 0}, {1, 4, 0, 0}};
    frame.points = {{1, 1}};
    f.frames = {frame, frame};
    f.sequences = {{{0, 1}}};
    std::vector<unsigned char> bytes = f.encode();
    // Cut inside the second frame's second tile reference.
    const size_t header = 4 + 1 + 1 + 4 + 16 + 4;
    const size_t frameSize = 12 + 8 + 16 + 4;
    // Keeps the header and first frame, 30 + 40 bytes, then 31 bytes of the second frame: its
    // first 20, one whole 8-byte tile reference and 3 bytes of the next. That makes 101 bytes.
    bytes.resize(header + frameSize + 12 + 8 + 8 + 3);
    data = SPXData::create();
    EXPECT_FALSE(data->readSpxBytes(bytes.data(), bytes.size(), blankTexture(8, 4), "cut.sprite"));
    // The cut frame still counts, with the one reference that was complete. Its point and the
    // sequences lay behind the cut, so both counts are 0.
    EXPECT_EQ(data->getTotalFrameCount(), 2);
    EXPECT_EQ(data->getTileCount(0), 2);
    EXPECT_EQ(data->getReferencePointCount(0), 1);
    EXPECT_EQ(data->getTileCount(1), 1);
    EXPECT_EQ(data->getReferencePointCount(1), 0);
    EXPECT_EQ(data->getActionCount(), 0);
    // The largest tile count comes from the intact first frame.
    EXPECT_EQ(data->getMaxTileCount(), 2);
    EXPECT_EQ(spxLogLines(), 1);
}

}  // namespace
