/*
 * Renders toolkit nodes into a headless GL context and checks both the pixels that land there and
 * the number of draw calls spent. The fixture encodes a small animation in memory and parses it
 * into SPXData; the tests put nodes in a new scene, run it on the Director, zero the draw-call
 * counter, draw a frame and read the pixels back. That counter is global, so it has to be reset
 * right before each measured frame. Placement and tint checks sort pixels into coarse colour
 * classes, while the last test compares two renderings byte for byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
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
            const bool right = x >= w / 2, bottom = y >= h / 2;
            Color4B c = !bottom ? (right ? Color4B(0, 0, 255, 255) : Color4B(255, 0, 0, 255))
                                : (right ? Color4B(255, 255, 255, 255) : Color4B(0, 255, 0, 255));
            // Rows are packed RGBA from the top row down: texel (16, 0), the first blue one,
            // starts at byte 4 * 16 = 64.
            unsigned char* p = &px[static_cast<size_t>(4 * (y * w + x))];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(px.data(), w, h);
    return t;
}

enum Colour { Red, Blue, Green, White, Background };

// The thresholds leave room for rounding and cannot overlap, since each single colour needs its
// other two channels under 60. Whatever fits no class is Background, black and mid-grey included,
// and alpha is ignored.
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
        if (!gl) return;
        // Frame 0 places the whole picture (tile 0) at editor (10, -30): engine
        // x 10..42, y 14..30 from the sprite's position; frame 1 is empty.
        testsupport::File f;
        f.tiles = {{0, 0, 32, 16}};
        testsupport::Frame frame;
        // The editor's y runs downwards, so -30 is the tile's top edge, 30 above the position, and
        // its 16 rows end at 14.
        frame.refs = {{0, 10, -30, 0}};
        f.frames = {frame, testsupport::Frame{}};
        f.sequences = {{{0, 1}}};
        std::vector<unsigned char> bytes = f.encode();
        data = SPXData::create();
        data->readSpxBytes(bytes.data(), bytes.size(), quadrantTexture(), "quadrants.sprite");
    }
    void TearDown() override
    {
        // The data refers to a texture, so it is released before the base class tears its GL side
        // down.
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

    // Every probe inside the quad keeps 4 pixels from the quadrant edges, so filtering cannot blur
    // its class. Probes 386 and 362 are 414 and 438 reflected about the sprite's x of 400.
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
    // Frame 1 exists but has no tiles, and 7 is past the two frames; the index is written straight
    // to the field, so drawing itself has to cope with it.
    for (int frameIndex : {1, 7}) {
        sprite->m_FrameIndex = frameIndex;
        engine::GLStateCache::resetDrawCalls();
        drawFrame();
        EXPECT_EQ(engine::GLStateCache::drawCalls(), 0u);
        EXPECT_EQ(classify(gl->pixelAt(414, 226)), Background);
    }
}

TEST_F(SpriteXRenderTest, ANodeWhollyOffTheViewIsNotDrawn)
{
    engine::Scene* scene = engine::Scene::create();
    HxSpriteX* sprite = HxSpriteX::createSpriteX(data.get());
    scene->addChild(sprite);
    engine::Director::getInstance()->runWithScene(scene);
    // The frame's quad spans x + 10..42, y + 14..30 from the node's position.
    struct Case {
        float x, y;
        unsigned drawCalls;
    } cases[] = {
        // position, draw calls
        {400, 200, 1}, {-43, 200, 0}, {-40, 200, 1}, {820, 200, 1}, {845, 200, 0},
        {400, -31, 0}, {400, -28, 1}, {400, 460, 1}, {400, 467, 0},
    };
    // What decides is the quad's extent, not the node's position. At x -43 the quad covers -33..-1
    // and is skipped; at -40 it covers -30..2 and two columns still show. At y 460 it spans
    // 474..490 and draws, while at 467 it starts at 481, above the view.
    for (const Case& c : cases) {
        sprite->setPosition(c.x, c.y);
        engine::GLStateCache::resetDrawCalls();
        drawFrame();
        EXPECT_EQ(engine::GLStateCache::drawCalls(), c.drawCalls) << c.x << "," << c.y;
    }
    // Mirrored, the quad lies left of the position (x - 42..-10): at x 5
    // only the plain one reaches into the view.
    sprite->setPosition(5, 200);
    // Plain covers x 15..47, mirrored -37..-5, so the visibility test has to use the mirrored
    // extent.
    for (bool mirror : {false, true}) {
        sprite->setIsMirror(mirror);
        engine::GLStateCache::resetDrawCalls();
        drawFrame();
        EXPECT_EQ(engine::GLStateCache::drawCalls(), mirror ? 0u : 1u) << mirror;
    }
}

TEST_F(SpriteXRenderTest, TintAndOtherToolkitNodesDraw)
{
    engine::Scene* scene = engine::Scene::create();
    HxSpriteX* sprite = HxSpriteX::createSpriteX(data.get());
    sprite->setPosition(100, 100);
    sprite->setColor(engine::Color3B(255, 0, 0));  // white turns red, blue turns black
    scene->addChild(sprite);
    // The area is one and a half times as wide as the 32-pixel texture, so the picture repeats.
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
    // One call for each node: the whole and the cut tile share theirs.
    EXPECT_EQ(engine::GLStateCache::drawCalls(), 3u);

    std::vector<unsigned char> pixels = gl->readPixels();
    EXPECT_EQ(classify(gl->pixelAt(pixels, 138, 118)), Red);  // the white quadrant, tinted
    // Whole tile then half a tile: the cut one shows the picture's left half.
    EXPECT_EQ(classify(gl->pixelAt(pixels, 604, 112)), Red);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 628, 112)), Blue);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 636, 112)), Red);
    // 44 pixels in is 12 into the second copy, still left of the picture's middle at 16. Were the
    // copy squeezed into its 16 pixels instead of cut, 12 would map to 24 and show white.
    EXPECT_EQ(classify(gl->pixelAt(pixels, 644, 104)), Green);
    EXPECT_EQ(classify(gl->pixelAt(pixels, 610, 310)), Green);

    // Two vertices are no polygon.
    const engine::Vec2 line[2] = {{0, 0}, {50, 50}};
    // The call also has to drop the earlier rectangle: the count falls from 3 to 2 because the box
    // no longer draws.
    box->renderPolygon(line, 2);
    engine::GLStateCache::resetDrawCalls();
    drawFrame();
    EXPECT_EQ(engine::GLStateCache::drawCalls(), 2u);
}

// A 24 x 20 picture of premultiplied noise, alpha from 0 to 255, so that
// filtering mixes unlike texels everywhere.
engine::Texture2D* noiseTexture()
{
    const int w = 24, h = 20;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
    unsigned seed = 12345;
    // A linear congruential generator: the unsigned product wraps by definition, and bits 16 to 23
    // are taken because the low bits repeat after short periods.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16 & 0xff; };
    for (size_t i = 0; i < px.size(); i += 4) {
        const unsigned a = next();
        // Scaling by alpha keeps a channel from exceeding it, as premultiplied texels require: 200
        // at alpha 128 becomes 25600 / 255 = 100.
        for (int c = 0; c < 3; ++c) px[i + c] = static_cast<unsigned char>(next() * a / 255);
        px[i + 3] = static_cast<unsigned char>(a);
    }
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(px.data(), w, h);
    return t;
}

// The standard texture-colour program's text, as a separate program: the
// cache offers no substitute for it, so it always draws with the colour
// attribute.
const char* const kColouredVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
const char* const kColouredFragment = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

TEST_F(SpriteXRenderTest, OneColourProgramsDrawTheColourAttributesPixels)
{
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    engine::ShaderProgram* standard = cache->getProgram(engine::ShaderCache::kPositionTextureColor);
    engine::RefPtr<engine::ShaderProgram> reference(
        engine::ShaderProgram::createWithSources(kColouredVertex, kColouredFragment));
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(reference.get(), standard);
    // The standard program gets a substitute, any other program none.
    EXPECT_EQ(cache->oneColourProgram(standard, 1.f, 1.f, 1.f, 1.f),
              cache->getProgram(engine::ShaderCache::kPositionTexture));
    // Opaque white leaves texels unchanged, so the plain texture program did for it above; a
    // colour such as (1, 0.5, 0) still has to reach the fragments and gets a different program.
    EXPECT_EQ(cache->oneColourProgram(standard, 1.f, 0.5f, 0.f, 1.f),
              cache->getProgram(engine::ShaderCache::kPositionTextureUColor));
    // The same shader text in another program object gets null, so the match is on the object.
    // Drawing with it keeps the per-vertex colour, which makes it the reference below.
    EXPECT_EQ(cache->oneColourProgram(reference.get(), 1.f, 1.f, 1.f, 1.f), nullptr);
    EXPECT_EQ(cache->oneColourProgram(nullptr, 1.f, 1.f, 1.f, 1.f), nullptr);

    // Two overlapping nodes, scaled and turned off the pixel grid, so every
    // pixel is filtered and the second blends over the first.
    testsupport::File f;
    f.tiles = {{0, 0, 24, 20}, {4, 3, 13, 11}};
    testsupport::Frame frame;
    // The pieces cover x -12..12 and 9..22, so they also overlap within a node.
    frame.refs = {{0, -12, -10, 0}, {1, 9, -2, 0}};
    f.frames = {frame};
    f.sequences = {{{0}}};
    std::vector<unsigned char> bytes = f.encode();
    engine::RefPtr<SPXData> noise(SPXData::create());
    ASSERT_TRUE(noise->readSpxBytes(bytes.data(), bytes.size(), noiseTexture(), "noise.sprite"));
    engine::Scene* scene = engine::Scene::create();
    HxSpriteX* under = HxSpriteX::createSpriteX(noise.get());
    under->setPosition(300.37f, 200.61f);
    under->setScale(3.3f);
    under->setRotation(17.f);
    scene->addChild(under);
    HxSpriteX* over = HxSpriteX::createSpriteX(noise.get());
    over->setPosition(318.9f, 212.2f);
    over->setScale(2.71f);
    over->setRotation(-33.f);
    scene->addChild(over);
    engine::Director::getInstance()->runWithScene(scene);

    struct Case {
        engine::Color3B tint;
        uint8_t opacity;
        engine::BlendFunc blend;
    } cases[] = {
        // tint, opacity, blend function
        {{255, 255, 255}, 255, {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha}},
        {{255, 0, 0}, 255, {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha}},
        {{200, 121, 37}, 255, {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha}},
        {{255, 255, 255}, 128, {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha}},
        {{90, 200, 255}, 77, {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha}},
        {{255, 255, 255}, 255, {engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOne}},
        {{255, 255, 255}, 0, {engine::BlendFunc::kOne, engine::BlendFunc::kOneMinusSrcAlpha}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.tint.r) << "," << int(c.tint.g) << "," << int(c.tint.b) << " opacity "
                                        << int(c.opacity) << " blend " << c.blend.src << "," << c.blend.dst);
        std::vector<unsigned char> drawn[2];
        // Pass 0 draws with the standard program and so may take a substitute; pass 1 draws the
        // same state through the reference. Everything is set again on both nodes so that only the
        // program differs.
        for (int k = 0; k < 2; ++k) {
            for (HxSpriteX* s : {under, over}) {
                s->setShaderProgram(k == 0 ? standard : reference.get());
                s->setColor(c.tint);
                s->setOpacity(c.opacity);
                s->setBlendFunc(c.blend);
            }
            engine::GLStateCache::resetDrawCalls();
            drawFrame();
            EXPECT_EQ(engine::GLStateCache::drawCalls(), 2u);
            drawn[k] = gl->readPixels();
        }
        size_t differing = 0, lit = 0;
        for (size_t i = 0; i < drawn[0].size(); ++i) {
            if (drawn[0][i] != drawn[1][i]) ++differing;
            // i % 4 picks the same channel of the first pixel, which lies far from both nodes and
            // so holds the background; this counts bytes that differ from it.
            if (drawn[1][i] != drawn[1][i % 4]) ++lit;
        }
        // No tolerance: the substitutes have to round exactly as the colour attribute does.
        EXPECT_EQ(differing, 0u);
        // Something was drawn to compare (but with opacity 0 under src-over).
        if (c.opacity > 0) {
            EXPECT_GT(lit, 1000u);
        }
    }
}

}  // namespace
