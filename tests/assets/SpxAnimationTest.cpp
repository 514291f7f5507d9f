// The generator's animation builder read back by the game's SPX reader:
// shared and mirrored tiles, placement around the origin, atlas packing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "toolkit/SPXData.h"
#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/SpxAnimation.h"

namespace {

using assetgen::Canvas;
using assetgen::RGBA;
using assetgen::Shape;
using assetgen::SpxAnimation;
using assetgen::SpxFrame;

// An asymmetric picture: a red block with a blue notch on its right.
SpxFrame flag(bool mirrored, float originX, float originY) {
    SpxFrame f;
    f.picture = Canvas(40, 30);
    f.originX = originX;
    f.originY = originY;
    f.picture.fill(Shape::box(mirrored ? 25 : 15, 15, 10, 8), RGBA(1, 0, 0, 1));
    f.picture.fill(Shape::box(mirrored ? 12 : 28, 15, 3, 3), RGBA(0, 0, 1, 1));
    return f;
}

class SpxAnimationTest : public testsupport::EngineFixture {
protected:
    SPXData* build(const SpxAnimation& a, Canvas& atlas) {
        std::vector<unsigned char> sprite;
        std::string error;
        EXPECT_TRUE(a.build(atlas, sprite, &error)) << error;
        std::vector<unsigned char> rgba = assetgen::toRgba8(atlas);
        engine::Texture2D* texture = engine::Texture2D::create();
        texture->initWithData(rgba.data(), atlas.width(), atlas.height());
        data = SPXData::create();
        data->readSpxBytes(sprite.data(), sprite.size(), texture, a.name());
        EXPECT_FALSE(data->isDamaged()) << data->getProblem();
        return data.get();
    }
    engine::RefPtr<SPXData> data;
};

TEST_F(SpxAnimationTest, SameAndMirroredPicturesShareOneTile) {
    SpxAnimation a("flags");
    a.addFrame(flag(false, 20, 15));
    a.addFrame(flag(false, 20, 15));
    a.addFrame(flag(true, 20, 15));
    a.addSequence({0, 1, 2});
    Canvas atlas;
    SPXData* d = build(a, atlas);
    ASSERT_EQ(d->getTileTableCount(), 1);
    const auto& same = d->getFrameRecord(1);
    const auto& flipped = d->getFrameRecord(2);
    EXPECT_EQ(same[SPXData::kFrameHeader + 3], 0);
    EXPECT_EQ(flipped[SPXData::kFrameHeader + 3], 2);  // flipped left to right
    // Each picture's visible box stays where it was drawn: the first covers
    // x 5..31, the mirrored one 9..35; around origin 20 that is -15..11 and
    // -11..15.
    engine::Rect r0, r2;
    ASSERT_TRUE(d->getFrameBounds(0, r0));
    ASSERT_TRUE(d->getFrameBounds(2, r2));
    EXPECT_FLOAT_EQ(r0.size.width, r2.size.width);
    EXPECT_FLOAT_EQ(r0.origin.x, -15);
    EXPECT_FLOAT_EQ(r0.origin.x + r0.size.width, -r2.origin.x);
}

TEST_F(SpxAnimationTest, TextureCoordinatesFindTheDrawnPixels) {
    SpxAnimation a("flag");
    a.addFrame(flag(false, 5, 25));
    a.addSequence({0});
    Canvas atlas;
    SPXData* d = build(a, atlas);
    ASSERT_EQ(d->getTileCount(0), 1);
    const float* v = d->getFrameVertices(0, false);
    const float* uv = d->getFrameTexCoords(0);
    // Vertex 0 is the bottom-left corner, vertex 5 the top-right one.
    float left = v[0], bottom = v[1], right = v[10], top = v[11];
    // The red block spans picture x 5..25, y 7..23: relative to origin (5, 25)
    // that is 0..20 across and 2..18 up.
    EXPECT_NEAR(left, 0, 1);
    EXPECT_NEAR(right, 20 + (28 + 3 - 25), 1);  // the notch reaches x 31
    EXPECT_NEAR(bottom, 25 - 23, 1);
    EXPECT_NEAR(top, 25 - 7, 1);
    // The texel under the top-left texture corner is red, the one just
    // inside the top-right corner is blue-or-red (the notch is in the middle
    // rows only), and the middle of the right edge is blue.
    auto texel = [&](float u, float vv) {
        int x = std::min(atlas.width() - 1, static_cast<int>(u * atlas.width()));
        int y = std::min(atlas.height() - 1, static_cast<int>(vv * atlas.height()));
        return atlas.pixel(x, y);
    };
    float uL = uv[4], vT = uv[5];         // vertex 2: top-left
    float uR = uv[10], vB = uv[1];        // vertex 5: top-right; vertex 0: bottom
    RGBA tl = texel(uL, vT);
    EXPECT_GT(tl.r, 0.9f);
    EXPECT_LT(tl.b, 0.1f);
    RGBA mid = texel(uR, (vT + vB) * 0.5f);
    EXPECT_GT(mid.b, 0.9f);
}

TEST_F(SpxAnimationTest, EmptyFramesHaveNoTileButKeepTheirPoints) {
    SpxAnimation a("empty");
    SpxFrame f;
    f.picture = Canvas(10, 10);
    f.points.push_back({7, -2});
    a.addFrame(f);
    a.addSequence({0});
    Canvas atlas;
    SPXData* d = build(a, atlas);
    EXPECT_EQ(d->getTileCount(0), 0);
    engine::Vec2 p;
    ASSERT_TRUE(d->getReferencePoint(0, 0, p));
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 2);
}

TEST(AtlasPacker, PlacesEveryItemInsideWithoutOverlap) {
    std::vector<assetgen::AtlasPacker::Item> items;
    for (int i = 0; i < 60; ++i) {
        assetgen::AtlasPacker::Item it;
        it.width = 8 + (i * 37) % 90;
        it.height = 6 + (i * 53) % 70;
        items.push_back(it);
    }
    int w = 0, h = 0;
    ASSERT_TRUE(assetgen::AtlasPacker(2).pack(items, 2048, w, h));
    // Not rounded up to powers of two: the height is what the shelves use.
    EXPECT_EQ(w % 16, 0);
    int lowest = 0;
    long itemArea = 0;
    for (const auto& a : items) lowest = std::max(lowest, a.y + a.height), itemArea += static_cast<long>(a.width) * a.height;
    EXPECT_EQ(h, lowest + 2);
    EXPECT_LT(static_cast<long>(w) * h, itemArea * 2);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& a = items[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, w);
        EXPECT_LE(a.y + a.height, h);
        for (size_t j = i + 1; j < items.size(); ++j) {
            const auto& b = items[j];
            bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                         b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    std::vector<assetgen::AtlasPacker::Item> tooBig(1);
    tooBig[0].width = 3000;
    tooBig[0].height = 10;
    EXPECT_FALSE(assetgen::AtlasPacker(2).pack(tooBig, 2048, w, h));
}

}  // namespace
