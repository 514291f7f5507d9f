/*
 * Follows text from a font name to pixels: a name resolves to a font file, the rasterizer lays
 * text out into an RGBA bitmap, and a label takes its size and its cached texture from the text.
 * Most tests stop at paths, bitmaps, sizes or the cache count; the last one draws a frame and
 * reads it back. Sizes are mostly checked against loose bounds, since the font found for "Arial"
 * differs between machines.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/FontLocator.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

// A directory or a failed stat gives false; the && keeps st from being read when stat did not fill
// it.
bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(FontLocatorTest, EveryNameEndsAtAReadableFontFile)
{
    // Purged first so that the lookups below do not depend on what earlier tests in the same
    // process asked for.
    FontLocator::purgeCache();
    // "Arial" is whatever fontconfig substitutes; a font file by path is
    // taken as it is; a name nothing knows still gets a font.
    const char* names[] = {"Arial", "DejaVu Sans", "NoSuchFamily-xyz", FontLocator::kFallbackFont,
                           "fonts/Missing Font.ttf"};
    for (const char* name : names) {
        const std::string path = FontLocator::pathForFont(name);
        EXPECT_TRUE(fileExists(path)) << name << " -> " << path;
    }
    // The loop would accept any existing file here; this pins the fallback to itself, as it is
    // already a path.
    EXPECT_EQ(FontLocator::pathForFont(FontLocator::kFallbackFont), FontLocator::kFallbackFont);
}

TEST(FontRasterizerTest, DrawsWhitePremultipliedGlyphsInsideTheMeasuredBox)
{
    // The two layouts differ only in the flag before the output: false measures and leaves rgba
    // empty, true also draws. Both must agree on the size, or a label measured one way would not
    // fit its picture.
    TextBitmap measured, drawn;
    ASSERT_TRUE(FontRasterizer::getInstance()->layout("Hg", "Arial", 32, Size(), TextHAlignment::Left,
                                                  TextVAlignment::Top, false, measured));
    ASSERT_TRUE(FontRasterizer::getInstance()->layout("Hg", "Arial", 32, Size(), TextHAlignment::Left,
                                                  TextVAlignment::Top, true, drawn));
    EXPECT_EQ(measured.width, drawn.width);
    EXPECT_EQ(measured.height, drawn.height);
    EXPECT_TRUE(measured.rgba.empty());
    ASSERT_EQ(drawn.rgba.size(), static_cast<size_t>(drawn.width * drawn.height * 4));
    size_t covered = 0;
    bool premultipliedWhite = true;
    // Premultiplied white has its colour channels equal to alpha, so a half-covered pixel reads
    // 128, 128, 128, 128. Straight alpha would keep 255 in red and green there.
    for (size_t i = 0; i < drawn.rgba.size(); i += 4) {
        if (drawn.rgba[i + 3] > 0) ++covered;
        if (drawn.rgba[i] != drawn.rgba[i + 3] || drawn.rgba[i + 1] != drawn.rgba[i + 3]) premultipliedWhite = false;
    }
    // A blank bitmap is all zeros and would pass the colour check, so some coverage is demanded
    // too.
    EXPECT_GT(covered, 50u);
    EXPECT_TRUE(premultipliedWhite);
}

TEST(FontRasterizerTest, ABoxBeyondTheLargestEdgeIsCutToIt)
{
    // Even a box no int can hold (a script's typo) comes out at the edge.
    for (float edge : {5000.f, 1e10f, 1e30f}) {
        // Converting a float beyond the int range is undefined in C++, so 1e10 and 1e30 need the
        // limit applied while the value is still a float.
        TextBitmap measured;
        ASSERT_TRUE(FontRasterizer::getInstance()->layout("Hg", "Arial", 20, Size(edge, edge), TextHAlignment::Center,
                                                      TextVAlignment::Center, false, measured));
        EXPECT_EQ(measured.width, FontRasterizer::kMaxEdge) << edge;
        EXPECT_EQ(measured.height, FontRasterizer::kMaxEdge) << edge;
    }
}

class LabelTTFTest : public testsupport::EngineFixture {};

TEST_F(LabelTTFTest, ContentSizeFollowsTheTextHeadless)
{
    LabelTTF* label = LabelTTF::create("WAITING FOR CONNECT TO DEBUGGER...", "Arial", 32);
    ASSERT_NE(label, nullptr);
    const Size one = label->getContentSize();
    EXPECT_GT(one.width, 300.f);
    EXPECT_GT(one.height, 25.f);
    EXPECT_LT(one.height, 60.f);

    // No frame is drawn between a setter and the size read after it, so the size must be current
    // once the setter returns.
    label->setString("WAITING");
    EXPECT_LT(label->getContentSize().width, one.width);
    label->setString("WAITING\nFOR");
    EXPECT_GT(label->getContentSize().height, one.height * 1.5f);
    // Still two lines, but at half the font size, so about as tall as the one line at 32.
    label->setFontSize(16);
    EXPECT_LT(label->getContentSize().height, one.height * 1.5f);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTTFTest, DimensionsFixTheBoxAndWrapLongLines)
{
    LabelTTF* label = LabelTTF::create("one two three four five six", "Arial", 20, Size(120, 0),
                                       TextHAlignment::Left);
    ASSERT_NE(label, nullptr);
    // A height of 0 leaves that side free: the width stays at 120 and the height grows with the
    // lines.
    EXPECT_EQ(label->getContentSize().width, 120.f);
    // Wrapped onto several lines.
    EXPECT_GT(label->getContentSize().height, 2 * 20.f);
    label->setDimensions(Size(200, 50));
    EXPECT_EQ(label->getContentSize(), Size(200, 50));
}

TEST_F(LabelTTFTest, KeepsOneCachedTextureForContextReloads)
{
    TextureCache* cache = TextureCache::getInstance();
    // The cache is shared, so the counts below are relative to what it already holds.
    const size_t before = cache->count();
    {
        RefPtr<LabelTTF> label(LabelTTF::create("score", "Arial", 20));
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_EQ(cache->keyForTexture(label->getTexture()).empty(), false);
        label->setString("score 1");
        label->setString("score 12");
        // Three strings have been shown by now, yet only one entry was added: a new text must not
        // leave the old texture behind.
        EXPECT_EQ(cache->count(), before + 1);
        // Drained while the RefPtr still holds the label, so that leaving the block drops the last
        // reference and the cache entry goes with it.
        AutoreleasePool::getInstance()->drain();
    }
    EXPECT_EQ(cache->count(), before);
}

class LabelTTFDrawTest : public testsupport::HeadlessGLFixture {};

TEST_F(LabelTTFDrawTest, DrawsTintedTextOnlyInsideItsBox)
{
    Scene* scene = Scene::create();
    LabelTTF* label = LabelTTF::create("WAITING FOR CONNECT TO DEBUGGER...", "Arial", 32);
    ASSERT_NE(label, nullptr);
    label->setColor(Color3B(0, 255, 0));
    label->setPosition(427, 240);
    scene->addChild(label);
    Director::getInstance()->runWithScene(scene);
    drawFrame();

    const std::vector<unsigned char> pixels = gl->readPixels();
    const Size size = label->getContentSize();
    // The box is centred on the position. The casts drop fractions, so the test in the loop allows
    // one pixel more on each side.
    const int x0 = static_cast<int>(427 - size.width / 2), x1 = static_cast<int>(427 + size.width / 2);
    const int y0 = static_cast<int>(240 - size.height / 2), y1 = static_cast<int>(240 + size.height / 2);
    int inside = 0, outside = 0, wrongColour = 0;
    for (int y = 0; y < gl->height(); ++y) {
        for (int x = 0; x < gl->width(); ++x) {
            const Color4B p = gl->pixelAt(pixels, x, y);
            // Dark pixels and faint glyph edges are skipped; what remains counts as text.
            if (p.g < 64) continue;
            const bool in = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
            (in ? inside : outside)++;
            if (p.r > 32 || p.b > 32) ++wrongColour;
        }
    }
    // Without this a blank frame would pass, as both other counts would be zero.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(wrongColour, 0);
}

}  // namespace
