/*
 * Checks the geometry that the drawing nodes compute, as plain numbers and without drawing a
 * frame. HxExtendSprite fills a rectangle with tiles of six vertices each, which spans() folds
 * back into one rectangle per tile. HxDrawNode keeps a flat list of corner coordinates.
 * HxAtlasLabel turns each character into a quad whose texture coordinates select a cell of the
 * picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "support/EngineFixture.h"
#include "tests/toolkit/TestPackage.h"
#include "toolkit/HxAtlasLabel.h"
#include "toolkit/HxDrawNode.h"
#include "toolkit/HxExtendSprite.h"

namespace {

using DrawingNodes = testsupport::EngineFixture;

// The pixels are plain white because only the size matters: texture coordinates are fractions of
// it.
engine::Texture2D* blankTexture(int w, int h)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 255);
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(pixels.data(), w, h);
    return t;
}

// One tile: its edges in the node and in the texture. v grows downwards from the top of the
// picture, so vBottom is the larger of the two.
struct Span {
    float x0, x1, y0, y1, u0, u1, vBottom, vTop;
};

// The quads of the vertex list, from their bl, br and tl vertices (0, 1, 2).
std::vector<Span> spans(const HxExtendSprite* s)
{
    // The loop takes whole groups of six vertices, and an empty list gives an empty result.
    std::vector<Span> out;
    const auto& v = s->getVertices();
    for (size_t q = 0; q + 6 <= v.size(); q += 6)
        out.push_back({v[q].x, v[q + 1].x, v[q].y, v[q + 2].y, v[q].u, v[q + 1].u, v[q].v, v[q + 2].v});
    return out;
}

// A width of 100 holds three tiles of 32 and a rest of 4, so the last column spans u from 0 to
// 4/32 = 0.125. A height of 40 holds one tile and a rest of 8, a quarter of the picture.
TEST_F(DrawingNodes, ExtendSpriteTilesAndCutsTheLastColumnAndRow)
{
    HxExtendSprite* s = HxExtendSprite::create(engine::Rect(0, 0, 100, 40), blankTexture(32, 32));
    std::vector<Span> q = spans(s);
    ASSERT_EQ(q.size(), 8u);  // 4 columns x 2 rows, row by row
    ASSERT_EQ(s->getVertices().size(), 48u);
    const Span& lastColumn = q[3];
    EXPECT_FLOAT_EQ(lastColumn.x0, 96);
    EXPECT_FLOAT_EQ(lastColumn.x1, 100);
    EXPECT_FLOAT_EQ(lastColumn.u0, 0);
    EXPECT_FLOAT_EQ(lastColumn.u1, 0.125f);
    EXPECT_FLOAT_EQ(q[0].u1, 1);
    // Index 4 is the first tile of the second row. A cut tile keeps the lower part of the picture,
    // so v runs from 1 up to 1 - 8/32 = 0.75.
    const Span& topRow = q[4];
    EXPECT_FLOAT_EQ(topRow.y0, 32);
    EXPECT_FLOAT_EQ(topRow.y1, 40);
    EXPECT_FLOAT_EQ(topRow.vBottom, 1);    // the picture's bottom row
    EXPECT_FLOAT_EQ(topRow.vTop, 0.75f);  // cut: only its lower quarter
    EXPECT_FLOAT_EQ(q[0].vTop, 0);
    EXPECT_FLOAT_EQ(s->getVertices()[0].a, 1);

    // A new rectangle replaces the old tiles. 64 by 32 divides evenly, so there are exactly two
    // whole tiles and no empty column after them. They start at x = 10 and 10 + 32 = 42.
    s->renderRect(engine::Rect(10, 5, 64, 32));
    q = spans(s);
    ASSERT_EQ(q.size(), 2u);
    for (const Span& t : q) {
        EXPECT_FLOAT_EQ(t.u0, 0);
        EXPECT_FLOAT_EQ(t.u1, 1);
        EXPECT_FLOAT_EQ(t.y0, 5);
        EXPECT_FLOAT_EQ(t.y1, 37);
    }
    EXPECT_FLOAT_EQ(q[1].x0, 42);

    // Triangle order: bl, br, tl, then tr, tl, br.
    const std::vector<HxExtendSprite::Vertex>& v = s->getVertices();
    // The two triangles share the edge between br and tl, so those two corners are stored twice.
    EXPECT_EQ(v[3].x, v[1].x);  // tr: br's x, tl's y
    EXPECT_EQ(v[3].y, v[2].y);
    EXPECT_EQ(v[4].x, v[2].x);  // tl
    EXPECT_EQ(v[4].y, v[2].y);
    EXPECT_EQ(v[5].x, v[1].x);  // br
    EXPECT_EQ(v[5].y, v[1].y);

    // The cast picks the texture overload, as a bare nullptr would fit the sprite frame one too.
    // Without a texture the tile size is 0 by 0 and no vertices are built.
    HxExtendSprite* empty = HxExtendSprite::create(engine::Rect(0, 0, 50, 50), static_cast<engine::Texture2D*>(nullptr));
    EXPECT_EQ(empty->getFrameSize(), engine::Size(0, 0));
    EXPECT_TRUE(empty->getVertices().empty());
}

// The frame covers x 16 to 48 of 64 and y 8 to 24 of 32, so both coordinates run from 0.25 to
// 0.75. Tiles must stay inside that range and not use the whole texture.
TEST_F(DrawingNodes, ExtendSpriteOverASpriteFrameUsesItsRectangle)
{
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        blankTexture(64, 32), engine::Rect(16, 8, 32, 16), false, engine::Vec2(), engine::Size(32, 16));
    HxExtendSprite* s = HxExtendSprite::create(engine::Rect(0, 0, 48, 16), frame);
    EXPECT_EQ(s->getFrameSize(), engine::Size(32, 16));
    EXPECT_EQ(s->getLowTexCoord(), engine::Vec2(0.25f, 0.25f));
    EXPECT_EQ(s->getHighTexCoord(), engine::Vec2(0.75f, 0.75f));
    std::vector<Span> q = spans(s);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[0].u0, 0.25f);
    EXPECT_FLOAT_EQ(q[0].u1, 0.75f);
    // The second tile is 16 of 32 wide, so u ends halfway through the frame's range: 0.25 + 0.5 *
    // 0.5 = 0.5.
    EXPECT_FLOAT_EQ(q[1].u1, 0.5f);  // half a tile
    EXPECT_FLOAT_EQ(q[0].vBottom, 0.75f);  // rows 8..24 of the picture, v from the top
    EXPECT_FLOAT_EQ(q[0].vTop, 0.25f);
}

TEST_F(DrawingNodes, DrawNodeKeepsItsPolygon)
{
    HxDrawNode* node = HxDrawNode::create();
    node->renderRect(engine::Rect(1, 2, 10, 20));
    // The corners go round from the origin, and the far one is origin plus size: 1 + 10 = 11 and 2
    // + 20 = 22.
    EXPECT_EQ(node->getVertices(), (std::vector<float>{1, 2, 11, 2, 11, 22, 1, 22}));
    const engine::Vec2 pts[2] = {{0, 0}, {5, 5}};
    node->renderPolygon(pts, 2);
    // The polygon replaces the rectangle's four corners, and two points are accepted.
    EXPECT_EQ(node->getVertexCount(), 2);
    EXPECT_EQ(node->getBlendFunc(), (engine::BlendFunc{770, 771}));
}

// Writes a picture of ten cells, each 16 by 24, into a scratch directory and makes that the
// resource root. FileUtils is shared by the process, so the old root is saved and put back for
// later tests.
class AtlasLabelTest : public DrawingNodes {
protected:
    void SetUp() override
    {
        DrawingNodes::SetUp();
        root = testsupport::scratchDir("atlas");
        std::vector<unsigned char> pixels(160 * 24 * 4, 255);
        engine::Image::savePixelsToPNG(root + "/digits.png", pixels.data(), 160, 24);
        saved = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(root);
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setResourceRoot(saved);
        DrawingNodes::TearDown();
    }
    std::string root, saved;
};

// A character's position in the map is its cell: "205" uses cells 2, 0 and 5. Each cell is 16/160
// = 0.1 of the picture wide, so the first quad has u from 0.2 to 0.3. The quads stand side by
// side, 16 units apart.
TEST_F(AtlasLabelTest, OneQuadPerCharacterFromTheCharacterMap)
{
    HxAtlasLabel* label = HxAtlasLabel::labelWithString("205", "digits.png", 16, 24, "0123456789");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), engine::Size(48, 24));
    EXPECT_EQ(label->getQuadsToDraw(), 3u);
    const engine::Quad* quads = label->getTextureAtlas()->getQuads();
    const float u[3][2] = {{0.2f, 0.3f}, {0.f, 0.1f}, {0.5f, 0.6f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(quads[i].bl.u, u[i][0], 1e-6);
        EXPECT_NEAR(quads[i].br.u, u[i][1], 1e-6);
        EXPECT_FLOAT_EQ(quads[i].bl.x, 16.f * i);
        EXPECT_FLOAT_EQ(quads[i].tr.x, 16.f * (i + 1));
        EXPECT_FLOAT_EQ(quads[i].tl.y, 24);
        EXPECT_FLOAT_EQ(quads[i].tl.v, 0);
        EXPECT_FLOAT_EQ(quads[i].bl.v, 1);
    }

    // Longer text grows the atlas; an unknown character shows cell 0. Set
    // through the label protocol, as code that knows no atlas label would.
    engine::LabelProtocol* asLabel = label->convertToLabelProtocol();
    // The label protocol is a base class, so the pointer must match what static_cast gives.
    ASSERT_EQ(asLabel, static_cast<engine::LabelProtocol*>(label));
    asLabel->setString("9x91");
    EXPECT_EQ(label->getString(), "9x91");
    EXPECT_GE(label->getTextureAtlas()->getCapacity(), 4u);
    EXPECT_EQ(label->getContentSize(), engine::Size(64, 24));
    // The array is fetched again because growing the atlas may have moved it.
    quads = label->getTextureAtlas()->getQuads();
    // 'x' is not in the map and falls back to cell 0, while '1' at the end is cell 1 and starts at
    // 0.1.
    EXPECT_NEAR(quads[1].bl.u, 0.f, 1e-6);
    EXPECT_NEAR(quads[3].bl.u, 0.1f, 1e-6);

    // A character map entry above 127 is found too.
    HxAtlasLabel* high = HxAtlasLabel::labelWithString("\xE9", "digits.png", 16, 24, "ab\xE9");
    // Where char is signed, the byte E9 is negative, so the lookup must compare it as an unsigned
    // value to find index 2.
    EXPECT_EQ(high->cellOf(0xE9), 2);

    // A picture that cannot be loaded gives null rather than an empty label.
    EXPECT_EQ(HxAtlasLabel::labelWithString("1", "nope.png", 16, 24, "1"), nullptr);
}

}  // namespace
