/*
 * Draws toolkit nodes with a headless GL context and checks the result by reading pixels back and
 * counting draw calls. Each test starts from a small SPX file encoded in memory and decoded
 * together with a texture whose four quadrants differ in colour, so a probe shows where a tile
 * landed and which way round it is. A test builds a scene, hands it to the director, resets the
 * draw call counter, draws a frame and only then reads the counter and the pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGL.h"
#include "tests/toolkit/SpxBytes.h"
#include "toolkit/HxDrawNode.h"
#include "toolkit/HxExtendSprite.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/SPXData.h"

namespace {

using engine::Color4B;

// A 32 x 16 picture in four quadrants: red top-left, blue top-right, green
// bottom-left, white bottom-right.
engine::Texture2D* quadrantTexture()
{
    const int w = 32, h = 16;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row 0 is the top of the picture. For example, x = 20, y = 3 is right and not bottom,
            // so it is blue.
            const bool right = x >= w / 2, bottom = y >= h / 2;
            Color4B c = !bottom ? (right ? Color4B(0, 0, 255, 255) : Color4B(255, 0, 0, 255))
                                : (right ? Color4B(255, 255, 255, 255) : Color4B(0, 255, 0, 255));
            unsigned char* p = &px[static_cast<size_t>(4 * (y * w + x))];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(px.data(), w, h);
    return t;
}

enum Colour { Red, Blue, Green, White, Background };

// The gap between 60 and 200 leaves room for small rounding differences. Whatever matches no
// colour counts as Background, black included.
Colour classify(const Color4B& c)
{
    if (c.r > 200 && c.g > 200 && c.b > 200) return White;
    if (c.r > 200 && c.g < 60 && c.b < 60) return Red;
    if (c.b > 200 && c.r < 60 && c.g < 60) return Blue;
    if (c.g > 200 && c.r < 60 && c.b < 60) return Green;
    return Background;
}

class SpriteXRenderTest : public testsupport::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        // Without GL there is nothing to upload the texture to, so data stays null.
        if (!gl) return;
        // Frame 0 places the whole picture (tile 0) at editor (10, -30): engine
        // x 10..42, y 14..30 from the sprite's position; frame 1 is empty.
        testsupport::File f;
        f.tiles = {{0, 0, 32, 16}};
        testsupport::Frame frame;
        frame.refs = {{0, 10, -30, 0}};
        f.frames = {frame, testsupport::Frame{}};
        f.sequences = {{{0, 1}}};
        std::vector<unsigned char> bytes = f.encode();
        data = SPXData::create();
        data->readSpxBytes(bytes.data(), bytes.size(), quadrantTexture(), "quadrants.sprite");
    }
    void TearDown() override
    {
        // Released before the base class tears down, so that nothing the data holds outlives the
        // fixture's GL.
        data.reset();
        HeadlessGLFixture::TearDown();
    }
    engine::RefPtr<SPXData> data;
};

TEST_F(SpriteXRenderTest, DrawsTheFrameWhereItPutsTheTileAndMirrorsIt)
{
    engine::Scene* scene = engine::Scene::create();
    HxSpriteX* sprite = HxSpriteX::createSpriteX(data.get());
    sprite->setPosition(400, 200);
    scene->addChild(sprite);
    engine::Director::getInstance()->runWithScene(scene);

    // Each probe lies at least 4 pixels from a quad or quadrant edge, so rounding there can't
    // matter. Mirroring reflects about the sprite's x of 400: 414 is 14 to the right, so its red
    // moves to 386.
    struct Probe {
        int x, y;
        Colour plain, mirrored;
    } probes[] = {
        // Quad x 410..442, y 214..230; mirrored x 358..390 with left and right swapped.
        {414, 226, Red, Background}, {438, 226, Blue, Background},
        {414, 218, Green, Background}, {438, 218, White, Background},
        {386, 226, Background, Red}, {362, 226, Background, Blue},
        {386, 218, Background, Green}, {362, 218, Background, White},
        {414, 234, Background, Background}, {400, 200, Background, Background},
    };
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        sprite->setIsMirror(mirror);
        engine::GLStateCache::resetDrawCalls();
        drawFrame();
        EXPECT_EQ(engine::GLStateCache::drawCalls(), 1u);
        std::vector<unsigned char> pixels = gl->readPixels();
        for (const Probe& p : probes)
            EXPECT_EQ(classify(gl->pixelAt(pixels, p.x, p.y)), mirror ? p.mirrored : p.plain) << p.x << "," << p.y;
    }

    // An empty frame, or a frame the data lacks, draws nothing at all.
    sprite->setIsMirror(false);
    for (int frameIndex : {1, 7}) {
        // Frame 1 has no tiles and 7 is past the file's two frames; both must skip the draw call
        // itself, not just draw something invisible.
        sprite->m_FrameIndex = frameIndex;
        engine::GLStateCache::resetDrawCalls();
        drawFrame();
        EXPECT_EQ(engine::GLStateCache::drawCalls(), 0u);
        EXPECT_EQ(classify(gl->pixelAt(414, 226)), Background);
    }
}

TEST_F(SpriteXRenderTest, TintAndOtherToolkitNodesDraw)
{
    engine::Scene* scene = engine::Scene::create();
    HxSpriteX* sprite = HxSpriteX::createSpriteX(data.get());
    sprite->setPosition(100, 100);
    sprite->setColor(engine::Color3B(255, 0, 0));  // white turns red, blue turns black
    scene->addChild(sprite);
    // 48 is one and a half times the picture's width of 32, so the second tile is cut to 16.
    HxExtendSprite* tiles = HxExtendSprite::create(engine::Rect(0, 0, 48, 16), data->getTexture2D());
    tiles->setPosition(600, 100);
    scene->addChild(tiles);
    HxDrawNode* box = HxDrawNode::create();
    box->renderRect(engine::Rect(600, 300, 20, 20));
    box->setColor(engine::Color3B(0, 255, 0));
    scene->addChild(box);
    engine::Director::getInstance()->runWithScene(scene);
    engine::GLStateCache::resetDrawCalls();
    drawFrame();
    EXPECT_EQ(engine::GLStateCache::drawCalls(), 3u);

    std::vector<unsigned char> pixels = gl->readPixels();
    // The quad starts at (110, 114), so this probe is 28 across and 4 up, in the bottom-right
    // quadrant.
    EXPECT_EQ(classify(gl->pixelAt(pixels, 138, 118)), Red);  // the white quadrant, tinted
    // Whole tile then half a tile: the cut one shows the picture's left half.
    EXPECT_EQ(classify(gl->pixelAt(pixels, 604, 112)), Red);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 628, 112)), Blue);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 636, 112)), Red);
    // 644 is 12 pixels into the second tile, still in the picture's left half, hence green. A
    // picture squeezed into 16 pixels would show white here.
    EXPECT_EQ(classify(gl->pixelAt(pixels, 644, 104)), Green);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 610, 310)), Green);

    // Two vertices are no polygon.
    const engine::Vec2 line[2] = {{0, 0}, {50, 50}};
    // The two points replace the rectangle, so the box draws nothing and the count falls from 3 to
    // 2.
    box->renderPolygon(line, 2);
    engine::GLStateCache::resetDrawCalls();
    drawFrame();
    EXPECT_EQ(engine::GLStateCache::drawCalls(), 2u);
}

}  // namespace
