// The quad array of a texture atlas: capacity, writes, inserts, removals
// and resizing, headless.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AtlasNode.h"
#include "engine/render/TextureAtlas.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderTextureAtlasTest : public testsupport::EngineFixture {
protected:
    // Uses the x of one corner as a label, so that a quad can be recognised after it has been
    // moved about.
    static Quad tagged(float x)
    {
        Quad q;
        q.bl.x = x;
        return q;
    }
    // Reads the labels in order, up to the number of quads in use and not up to the capacity.
    static std::vector<float> tags(const TextureAtlas* atlas)
    {
        std::vector<float> out;
        for (size_t i = 0; i < atlas->getTotalQuads(); ++i) out.push_back(atlas->getQuads()[i].bl.x);
        return out;
    }
    Texture2D* texture()
    {
        std::vector<unsigned char> px(32 * 16 * 4, 255);
        Texture2D* t = Texture2D::create();
        t->initWithData(px.data(), 32, 16);
        return t;
    }
};

TEST_F(RenderTextureAtlasTest, QuadsAreWrittenInsertedRemovedWithinTheCapacity)
{
    TextureAtlas* atlas = TextureAtlas::createWithTexture(texture(), 4);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getCapacity(), 4u);
    EXPECT_EQ(atlas->getTotalQuads(), 0u);

    atlas->updateQuad(tagged(1), 0);
    // Writing just past the last quad raises the count, here from 1 to 2. The label 2 is left out
    // so that the insert below can fill the gap.
    atlas->updateQuad(tagged(3), 1);
    // Inserting at 1 pushes the quad labelled 3 up to index 2.
    EXPECT_TRUE(atlas->insertQuad(tagged(2), 1));
    EXPECT_EQ(tags(atlas), (std::vector<float>{1, 2, 3}));
    // An index equal to the count appends, which brings the atlas to its capacity of 4.
    EXPECT_TRUE(atlas->insertQuad(tagged(4), 3));
    logLines.clear();
    EXPECT_FALSE(atlas->insertQuad(tagged(5), 0));  // full
    EXPECT_FALSE(logLines.empty());
    atlas->updateQuad(tagged(9), 7);  // beyond the capacity: refused
    EXPECT_EQ(tags(atlas), (std::vector<float>{1, 2, 3, 4}));

    atlas->removeQuadAtIndex(0);
    EXPECT_EQ(tags(atlas), (std::vector<float>{2, 3, 4}));
    // Ten is more than the two quads left from index 1 on, so the removal stops at the end of the
    // array.
    atlas->removeQuadsAtIndex(1, 10);
    EXPECT_EQ(tags(atlas), (std::vector<float>{2}));

    ASSERT_TRUE(atlas->resizeCapacity(8));
    EXPECT_EQ(atlas->getCapacity(), 8u);
    EXPECT_EQ(tags(atlas), (std::vector<float>{2}));
    // Raises only the count, from 1 to 4, without writing any quads.
    atlas->increaseTotalQuadsWith(3);
    EXPECT_EQ(atlas->getTotalQuads(), 4u);
    // Shrinking below the count cuts it down, so it never exceeds the capacity.
    ASSERT_TRUE(atlas->resizeCapacity(2));
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    atlas->removeAllQuads();
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    // Drawing headless is a no-op, not a crash.
    atlas->drawNumberOfQuads(5);
}

TEST_F(RenderTextureAtlasTest, AtlasNodeMeasuresItsPictureInItems)
{
    // The picture is 32x16, so 8x8 items give four per row and two per column. The 5 sets both the
    // capacity and the number of quads to draw.
    AtlasNode* node = AtlasNode::createWithTexture(texture(), 8, 8, 5);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getItemsPerRow(), 4);
    EXPECT_EQ(node->getItemsPerColumn(), 2);
    EXPECT_EQ(node->getQuadsToDraw(), 5u);
    EXPECT_EQ(node->getTextureAtlas()->getCapacity(), 5u);

    logLines.clear();
    // An item width of 0 cannot divide the picture into columns, so creation is refused with a log
    // line and returns null.
    EXPECT_EQ(AtlasNode::createWithTexture(texture(), 0, 8, 1), nullptr);
    EXPECT_FALSE(logLines.empty());
    EXPECT_EQ(AtlasNode::create("/nonexistent/digits.png", 8, 8, 1), nullptr);
}

}  // namespace
