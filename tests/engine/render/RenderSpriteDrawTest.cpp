// Sprites, atlas nodes and primitives drawn into a headless GL ES 2.0
// context: pixels land where the node says, batching keeps the painter's
// order, and a lost context comes back through the reload calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/AtlasNode.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/GLContextRecovery.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Compares channel by channel and includes alpha. The tolerance absorbs rounding in blending: by
// default 128 matches 131 but not 132.
bool near(const Color4B& a, const Color4B& b, int tolerance = 3)
{
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

// std::to_string writes the channels as numbers. Byte-sized channels sent straight to a stream
// would come out as characters.
std::string str(const Color4B& c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// 20x20, rows from the top: red top-left, green top-right, blue
// bottom-left, white bottom-right.
Image* quadrantTextureImage()
{
    std::vector<unsigned char> px(20 * 20 * 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            Color4B c = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
            // Four bytes a pixel, twenty pixels a row. The first green pixel, x = 10 and y = 0,
            // starts at byte 40, and the first blue one, x = 0 and y = 10, at byte 800.
            unsigned char* p = &px[(y * 20 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    Image* image = Image::create();
    image->initWithRawData(px.data(), 20, 20);
    return image;
}

Texture2D* quadrantTexture()
{
    Texture2D* t = Texture2D::create();
    t->initWithImage(quadrantTextureImage());
    t->setAliasTexParameters();
    return t;
}

Texture2D* solidTexture(const Color4B& c, int w = 8, int h = 8)
{
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    Texture2D* t = Texture2D::create();
    t->initWithData(px.data(), w, h);
    t->setAliasTexParameters();
    return t;
}

class RenderSpriteDrawTest : public testsupport::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        // A skip in the base SetUp() only returns from that function, so this one has to stop by
        // itself. Going on would build a scene and run it without the context the fixture needs.
        if (IsSkipped()) return;
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // Renders one whole frame and then reads it back. The pixels are returned by value, so each
    // result stays as it was when the scene is changed and drawn again.
    std::vector<unsigned char> draw()
    {
        drawFrame();
        return gl->readPixels();
    }
    // Expects each (x, y) point (design coordinates, y up) to show a colour.
    void expectPixels(const std::vector<unsigned char>& px,
                      const std::vector<std::pair<std::pair<int, int>, Color4B>>& points)
    {
        // EXPECT and not ASSERT, so one wrong point does not hide the others. The message gives
        // the position and both colours.
        for (const auto& p : points) {
            Color4B got = gl->pixelAt(px, p.first.first, p.first.second);
            EXPECT_TRUE(near(got, p.second)) << "at (" << p.first.first << "," << p.first.second << ") got "
                                             << str(got) << " want " << str(p.second);
        }
    }
    Scene* scene = nullptr;
};

TEST_F(RenderSpriteDrawTest, SpriteShowsItsTexturePixelsAtItsPosition)
{
    Sprite* s = Sprite::createWithTexture(quadrantTexture());
    s->setPosition(100, 200);  // anchor in the middle: covers 90..110 x 190..210
    scene->addChild(s);
    std::vector<unsigned char> px = draw();
    // The image's first row is the top one while y points up on screen, so red appears at y 205
    // and blue at 195. The black points lie two or three pixels outside the square and catch a
    // sprite that is too large or shifted.
    expectPixels(px, {{{95, 205}, kRed},
                      {{105, 205}, kGreen},
                      {{95, 195}, kBlue},
                      {{105, 195}, kWhite},
                      {{88, 200}, kBlack},
                      {{112, 200}, kBlack},
                      {{100, 213}, kBlack}});
}

TEST_F(RenderSpriteDrawTest, FlipTintAndOpacityChangeWhatIsShown)
{
    const struct {
        const char* name;
        bool flipX, flipY;
        Color3B color;
        uint8_t opacity;
        // Colours expected at (295, 305) and (305, 295), five pixels from the centre on opposite
        // corners. A horizontal flip brings green to the top left and blue to the bottom right.
        // The magenta tint leaves red as it is and takes the green out of white.
        Color4B topLeft, bottomRight;
    } cases[] = {
        {"flipX", true, false, {255, 255, 255}, 255, kGreen, kBlue},
        {"flipY", false, true, {255, 255, 255}, 255, kBlue, kGreen},
        {"both", true, true, {255, 255, 255}, 255, kWhite, kRed},
        {"tinted", false, false, {255, 0, 255}, 255, kRed, {255, 0, 255, 255}},
        // Premultiplied: half opacity over black halves every channel.
        {"half opacity", false, false, {255, 255, 255}, 128, {128, 0, 0, 255}, {128, 128, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sprite of the previous case has to go, or it would show through the half-opaque one
        // and spoil the sum over black.
        scene->removeAllChildren();
        Sprite* s = Sprite::createWithTexture(quadrantTexture());
        s->setPosition(300, 300);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        s->setColor(c.color);
        s->setOpacity(c.opacity);
        scene->addChild(s);
        std::vector<unsigned char> px = draw();
        expectPixels(px, {{{295, 305}, c.topLeft}, {{305, 295}, c.bottomRight}});
    }
}

TEST_F(RenderSpriteDrawTest, OpaqueSpritesCoverExactlyAndTranslucentOnesStillBlend)
{
    // Drawn without blending when texture and colour are fully opaque: what
    // is underneath must not show through, and nothing else may change.
    const struct {
        const char* name;
        // The texel counts as already premultiplied. {0, 100, 0, 128} over red keeps its green of
        // 100 and lets 127/255 of the red through, which gives {127, 100, 0, 255}. Multiplying by
        // alpha once more would halve the green to about 50.
        Color4B texel;
        uint8_t opacity;
        // For {10, 200, 30} at opacity 128, the red channel is about 10 * 128/255 + 255 * 127/255
        // = 132, one below the 133 listed and within the tolerance. Green falls to about 100 and
        // blue to 15.
        Color4B shown;
    } cases[] = {
        {"opaque", {10, 200, 30, 255}, 255, {10, 200, 30, 255}},
        {"opaque at half opacity", {10, 200, 30, 255}, 128, {133, 100, 15, 255}},
        {"translucent texels", {0, 100, 0, 128}, 255, {127, 100, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // At 40x40 this one covers 180..220, while the sprite above it covers only 190..210. That
        // leaves a red border where (185, 185) can be probed.
        Sprite* under = Sprite::createWithTexture(solidTexture(kRed, 40, 40));
        under->setPosition(200, 200);
        scene->addChild(under);
        Sprite* over = Sprite::createWithTexture(solidTexture(c.texel, 20, 20));
        over->setPosition(200, 200);
        over->setOpacity(c.opacity);
        scene->addChild(over);
        // Opacity of the texture depends on its texels alone. In the second case it is opaque
        // although the sprite is at 128, so the sprite's own opacity has to count as well when
        // blending is decided.
        EXPECT_EQ(over->getTexture()->isOpaque(), c.texel.a == 255);
        std::vector<unsigned char> px = draw();
        Color4B got = gl->pixelAt(px, 200, 200);
        // With texture and sprite both fully opaque the texel must arrive unchanged, hence
        // tolerance 0. The blended cases may be off by 2 from rounding.
        EXPECT_TRUE(near(got, c.shown, c.opacity == 255 && c.texel.a == 255 ? 0 : 2)) << str(got);
        EXPECT_TRUE(near(gl->pixelAt(px, 185, 185), kRed, 0));
    }
}

TEST_F(RenderSpriteDrawTest, TileGridMovesEachTileByItsOffsetInScreenPoints)
{
    Sprite* s = Sprite::createWithTexture(quadrantTexture());
    s->setPosition(400, 200);
    s->setScale(2.f);  // covers 380..420 x 180..220; offsets stay in points
    scene->addChild(s);
    TileGrid grid;
    // Two by two tiles cut the 20x20 picture into 10x10 texels each, which the scale of 2 shows as
    // 20x20 points.
    grid.resize(2, 2);
    // Tile order is row-major from the lower left: 0 = blue, 1 = white,
    // 2 = red, 3 = green. Move the red tile 30 left, the white one 30 down.
    grid.offsets[2 * 3 + 0] = -30.f;
    // Each tile owns three floats, starting at tile * 3 with x and then y. Index 6 above is
    // therefore the x of tile 2, and index 4 here is the y of tile 1.
    grid.offsets[1 * 3 + 1] = -30.f;
    s->setTileGrid(&grid);
    std::vector<unsigned char> px = draw();
    // The red tile covered 380..400 x 200..220 and now covers 350..370. Had the scale been applied
    // to the offset as well, it would sit at 320..340 and (355, 215) would be black. The white
    // tile drops to 150..170, so (415, 171) lies just above it.
    expectPixels(px, {{{385, 215}, kBlack},  // red left its place
                      {{355, 215}, kRed},
                      {{369, 201}, kRed},
                      {{405, 215}, kGreen},
                      {{385, 185}, kBlue},
                      {{415, 185}, kBlack},
                      {{415, 155}, kWhite},
                      {{415, 171}, kBlack}});
    // Null takes the grid off, and the next frame must show the picture whole again. The red and
    // white tiles are back in place and nothing is left at (355, 215).
    s->setTileGrid(nullptr);
    EXPECT_EQ(s->getTileGrid(), nullptr);
    px = draw();
    expectPixels(px, {{{385, 215}, kRed}, {{415, 185}, kWhite}, {{355, 215}, kBlack}});
}

TEST_F(RenderSpriteDrawTest, BatchingJoinsSameStateSpritesAndKeepsPainterOrder)
{
    Texture2D* red = solidTexture(kRed);
    Texture2D* green = solidTexture(kGreen);
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithTexture(red);
        // The sprites are 8 wide and 20 apart, so they do not overlap. They share texture and
        // state, and one draw call can carry all three.
        s->setPosition(50.f + 20.f * i, 50.f);
        scene->addChild(s);
    }
    // The counter runs on across frames, so it is set to zero right before the frame to be
    // measured.
    GLStateCache::resetDrawCalls();
    draw();
    EXPECT_EQ(GLStateCache::drawCalls(), 1u);

    // red, green, red overlapping in this order: the last one wins.
    scene->removeAllChildren();
    // The two reds share a texture but must not be joined, because green lies between them in
    // drawing order. Joining them would give two draw calls instead of three.
    Texture2D* order[] = {red, green, red};
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithTexture(order[i]);
        s->setPosition(100.f + 4.f * i, 100.f);
        scene->addChild(s);
    }
    GLStateCache::resetDrawCalls();
    std::vector<unsigned char> px = draw();
    EXPECT_EQ(GLStateCache::drawCalls(), 3u);
    // The sprites cover x 96..104, 100..108 and 104..112. At 101 green lies over the first red,
    // and at 106 the second red lies over green. If both reds were drawn before green, 106 would
    // show green.
    expectPixels(px, {{{97, 100}, kRed}, {{101, 100}, kGreen}, {{106, 100}, kRed}, {{110, 100}, kRed}});
}

// A node drawing primitives between two sprites of one texture.
struct PrimitiveNode : Node {
    void draw() override
    {
        // The coordinates are local to the node. With the node at (195, 195) the square covers
        // 195..205 in both directions.
        DrawPrimitives::drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F(0.f, 0.f, 1.f, 1.f));
    }
};

TEST_F(RenderSpriteDrawTest, OwnGLDrawsFlushTheBatchFirst)
{
    Texture2D* red = solidTexture(kRed, 20, 20);
    Sprite* under = Sprite::createWithTexture(red);
    under->setPosition(200, 200);
    scene->addChild(under);
    auto* prim = new PrimitiveNode();
    // The node is made with new and not by a create function, so init() and autorelease() have to
    // be called here before it joins the scene.
    prim->init();
    prim->autorelease();
    prim->setPosition(195, 195);
    scene->addChild(prim);
    Sprite* over = Sprite::createWithTexture(red);
    over->setPosition(210, 210);
    scene->addChild(over);
    // The sprites cover 190..210 and 200..220, with the square at 195..205 between them. If the
    // first sprite were still waiting when the square is drawn, it would land on top and (197,
    // 197) would be red. At (203, 203) all three overlap and the last sprite wins.
    std::vector<unsigned char> px = draw();
    // The blue square covers the first sprite and lies under the second.
    expectPixels(px, {{{197, 197}, kBlue}, {{193, 193}, kRed}, {{203, 203}, kRed}, {{212, 212}, kRed}});
}

// Sets its blend function and attributes before use(), as the toolkit's
// animation node does, and records what the cache holds after it.
struct StateBeforeUseNode : Node {
    BlendFunc blendAfterUse;
    unsigned attribsAfterUse = 0;
    // Number of sprite quads still waiting when the node has set its state but has not yet called
    // use().
    unsigned pendingBeforeUse = 0;
    void draw() override
    {
        ShaderProgram* program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionColor);
        // The order matters here: attributes and blending are set while an earlier sprite still
        // waits in the batch. Drawing that sprite needs other state, which must not remain in
        // place of this node's once use() returns.
        GLStateCache::enableVertexAttribs(GLStateCache::kFlagPosColor);
        GLStateCache::blendFunc(1, 1);  // additive
        pendingBeforeUse = SpriteBatcher::pendingQuads();
        program->use();
        blendAfterUse = GLStateCache::currentBlendFunc();
        attribsAfterUse = GLStateCache::enabledAttribs();
    }
};

TEST_F(RenderSpriteDrawTest, FlushLeavesTheCallersStateAsItWas)
{
    Sprite* s = Sprite::createWithTexture(solidTexture(kRed));
    s->setPosition(20, 20);
    scene->addChild(s);
    auto* node = new StateBeforeUseNode();
    node->init();
    node->autorelease();
    scene->addChild(node);
    draw();
    // Shows that the sprite really was waiting. With an empty batch nothing would disturb the
    // state, and the two checks below would pass without testing anything.
    EXPECT_EQ(node->pendingBeforeUse, 1u);
    EXPECT_EQ(node->blendAfterUse, (BlendFunc{1, 1}));
    EXPECT_EQ(node->attribsAfterUse, static_cast<unsigned>(GLStateCache::kFlagPosColor));
}

TEST_F(RenderSpriteDrawTest, PrimitivesDrawInOneColour)
{
    struct Shapes : Node {
        void draw() override
        {
            // This colour serves the line, the rectangle and the circle. The polygon between them
            // brings its own red, and the rectangle drawn after it must still come out green.
            DrawPrimitives::setDrawColor4F(0.f, 1.f, 0.f, 1.f);
            // Half-pixel coordinates: one-pixel lines then hit whole pixels.
            DrawPrimitives::drawLine(Vec2(10, 300.5f), Vec2(100, 300.5f));
            Vec2 tri[3] = {Vec2(200, 300), Vec2(260, 300), Vec2(230, 360)};
            DrawPrimitives::drawSolidPoly(tri, 3, Color4F(1.f, 0.f, 0.f, 1.f));
            DrawPrimitives::drawRect(Vec2(300.5f, 300.5f), Vec2(340.5f, 340.5f));
            DrawPrimitives::drawCircle(Vec2(450.5f, 320.5f), 20.f, 0.f, 32, false);
        }
    };
    auto* shapes = new Shapes();
    shapes->init();
    shapes->autorelease();
    scene->addChild(shapes);
    std::vector<unsigned char> px = draw();
    // At y 320 the triangle spans x 210..250, so (230, 320) is inside the fill. The rectangle and
    // circle are outlines: their left edge at 300.5 and rightmost point at 470.5 are green, while
    // (320, 320) and (450, 320) inside them stay black.
    expectPixels(px, {{{50, 300}, kGreen},
                      {{230, 320}, kRed},
                      {{300, 320}, kGreen},
                      {{320, 320}, kBlack},
                      {{470, 320}, kGreen},
                      {{450, 320}, kBlack}});
}

// Cells of a 4-cell strip, shown in the order the subclass gives.
struct StripNode : AtlasNode {
    // The index is the place on screen and the value is the cell of the strip shown there.
    std::vector<int> cells;
    // Writes one quad for each entry of cells, side by side from the node's origin. It has to run
    // again after cells changes, since the atlas keeps the quads written last.
    void updateAtlasValues() override
    {
        TextureAtlas* atlas = getTextureAtlas();
        float w = static_cast<float>(getItemWidth()), h = static_cast<float>(getItemHeight());
        for (size_t i = 0; i < cells.size(); ++i) {
            // A cell is a quarter of the texture's width, so cell 2 takes u from 0.5 to 0.75. This
            // fits only a strip of exactly four cells. Below, v is 1 at the bottom and 0 at the
            // top because the picture's rows start at the top.
            float u0 = cells[i] * 0.25f, u1 = u0 + 0.25f;
            Quad q;
            q.bl = {i * w, 0, 0, {}, u0, 1};
            q.br = {(i + 1) * w, 0, 0, {}, u1, 1};
            q.tl = {i * w, h, 0, {}, u0, 0};
            q.tr = {(i + 1) * w, h, 0, {}, u1, 0};
            atlas->updateQuad(q, i);
        }
    }
};

TEST_F(RenderSpriteDrawTest, AtlasNodeDrawsItsFirstQuadsToDrawQuads)
{
    // One row of four 10x10 cells: red, green, blue, white.
    std::vector<unsigned char> px(40 * 10 * 4);
    const Color4B cellColors[4] = {kRed, kGreen, kBlue, kWhite};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) {
            unsigned char* p = &px[(y * 40 + x) * 4];
            // Every ten pixels of x move on to the next cell: x = 25 gives index 2, blue.
            const Color4B& c = cellColors[x / 10];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    Texture2D* strip = Texture2D::create();
    strip->initWithData(px.data(), 40, 10);
    strip->setAliasTexParameters();

    auto* node = new StripNode();
    // The last argument is the number of quads to make room for, enough for the three cells below.
    // The 40x10 strip split into 10x10 items gives four per row and one per column.
    ASSERT_TRUE(node->initWithTexture(strip, 10, 10, 3));
    node->autorelease();
    EXPECT_EQ(node->getItemsPerRow(), 4);
    EXPECT_EQ(node->getItemsPerColumn(), 1);
    node->cells = {2, 0, 3};
    // Called by hand once cells is filled. Writing slots 0 to 2 also raises the atlas's quad count
    // to 3.
    node->updateAtlasValues();
    EXPECT_EQ(node->getTextureAtlas()->getTotalQuads(), 3u);
    // Fewer than the atlas holds. The third quad, at x 520..530, stays in the atlas but must not
    // be drawn, so (525, 105) is black.
    node->setQuadsToDraw(2);
    node->setPosition(500, 100);
    // With the anchor in the lower left corner the node starts exactly at (500, 100), and slot i
    // covers x from 500 + 10 * i.
    node->setAnchorPoint(Vec2(0, 0));
    scene->addChild(node);
    GLStateCache::resetDrawCalls();
    std::vector<unsigned char> shown = draw();
    EXPECT_EQ(GLStateCache::drawCalls(), 1u);
    expectPixels(shown, {{{505, 105}, kBlue}, {{515, 105}, kRed}, {{525, 105}, kBlack}});

    node->setQuadsToDraw(3);
    // The tint multiplies the texels without updateAtlasValues() being called again. Blue turns
    // black, red stays red, and the white cell, now drawn as the third quad, turns red.
    node->setColor(Color3B(255, 0, 0));
    shown = draw();
    expectPixels(shown, {{{505, 105}, kBlack}, {{515, 105}, kRed}, {{525, 105}, kRed}});
}

TEST_F(RenderSpriteDrawTest, LostContextComesBackThroughTheReloads)
{
    // The key belongs to this test alone and is removed at the end, so that later tests do not
    // find the texture in the shared cache.
    Texture2D* fromCache = TextureCache::getInstance()->addImage(quadrantTextureImage(), "render_test_quadrants");
    ASSERT_NE(fromCache, nullptr);
    fromCache->setAliasTexParameters();
    Sprite* s = Sprite::createWithTexture(fromCache);
    s->setPosition(100, 100);
    scene->addChild(s);
    std::vector<unsigned char> px = draw();
    // Checks the picture before the loss, so a failure after recovery can be put down to the
    // recovery itself.
    expectPixels(px, {{{95, 105}, kRed}});

    // A new context of another size, then back: every GL name is dead.
    ASSERT_NE(testsupport::HeadlessGL::acquire(64, 64), nullptr);
    // The fixture's pointer has to follow the new context, because draw() reads its pixels through
    // gl.
    gl = testsupport::HeadlessGL::acquire();
    ASSERT_NE(gl, nullptr);
    // Recovery comes before the next frame, which would otherwise draw with names the new context
    // does not know. The director's default GL state went with the old context too and is set once
    // more.
    GLContextRecovery::recover();
    Director::getInstance()->setGLDefaultValues();

    px = draw();
    expectPixels(px, {{{95, 105}, kRed}, {{105, 95}, kWhite}, {{80, 80}, kBlack}});
    TextureCache::getInstance()->removeTextureForKey("render_test_quadrants");
}

}  // namespace
