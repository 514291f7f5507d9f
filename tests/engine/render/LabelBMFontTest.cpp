/*
 * Checks the bitmap font parser and the label built on it, from font text to pixels on screen. The
 * parser tests hand font text straight to the configuration, while the label tests write a small
 * font and its page picture into a temporary directory and load them from there. Layout sizes,
 * quad corners and sampled pixels are worked out from that font's metrics, so changing a metric
 * means redoing the numbers in several tests. The label fixtures empty the configuration and
 * texture caches before deleting the directory and before the base fixture shuts down.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Image.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

// A font of solid 8x12 blocks on a 64x32 page: '0' '1' '2' '3' 'A' 'V' at
// x = 0, 10, 20, 30, 40, 50, a space, and A-V kerned by -3.
const char* kBlocksFnt =
    "info face=\"Blocky Sans\" size=12 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=16 base=13 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"blocks.png\"\r\n"
    "chars count=7\r\n"
    "char id=48   x=0     y=0     width=8     height=12    xoffset=1     yoffset=2     xadvance=10    page=0  chnl=15\r\n"
    "char id=49 x=10 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=50 x=20 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=51 x=30 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=65 x=40 y=0 width=8 height=12 xoffset=-1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=86 x=50 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=13 xadvance=6 page=0 chnl=15\r\n"
    "char id=20320 x=50 y=14 width=12 height=12 xoffset=0 yoffset=0 xadvance=13 page=0\r\n"
    "kernings count=1\r\n"
    "kerning first=65  second=86  amount=-3\r\n";

// mkdtemp replaces the trailing X's in place and creates the directory, so it gets a writable copy
// of the pattern. Failure comes back as an empty string, which the fixtures assert against.
std::string makeTempDir()
{
    std::string pattern = ::testing::TempDir() + "bmfontXXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    // The characters copied from the string's range lack the terminator that mkdtemp needs.
    buf.push_back('\0');
    char* dir = mkdtemp(buf.data());
    return dir ? std::string(dir) : std::string();
}

// Writes blocks.fnt and its page into dir/sub.
void writeBlocksFont(const std::string& dir)
{
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a label loads it.
    std::ofstream(dir + "/blocks.fnt") << kBlocksFnt;
    const int w = 64, h = 32;
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 0);
    // Cell n fills x from 10n to 10n + 7, matching the char lines: cell 3 is '2' plus one, at x
    // 30..37. Two transparent columns stay between neighbours, which the draw test relies on for
    // its gap.
    for (int cell = 0; cell < 6; ++cell)
        for (int y = 0; y < 12; ++y)
            for (int x = cell * 10; x < cell * 10 + 8; ++x)
                for (int c = 0; c < 4; ++c) rgba[static_cast<size_t>((y * w + x) * 4 + c)] = 255;
    // The block for character 20320: x 50..61 and y 14..25, below the first row of glyphs and
    // still inside the 64x32 page.
    for (int y = 14; y < 26; ++y)
        for (int x = 50; x < 62; ++x)
            for (int c = 0; c < 4; ++c) rgba[static_cast<size_t>((y * w + x) * 4 + c)] = 255;
    // ASSERT_TRUE compiles only in a function returning void, so this helper cannot return a value
    // while it checks this way.
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/blocks.png", rgba.data(), w, h));
}

// The fixture drains the pool, so the autoreleased configurations are freed.
using BMFontConfigurationTest = testsupport::EngineFixture;

TEST_F(BMFontConfigurationTest, ParsesTheTextFormat)
{
    // The second argument is the directory put before the page's file name, giving
    // "fonts/number/blocks.png" below.
    BMFontConfiguration* config = BMFontConfiguration::createWithString(kBlocksFnt, "fonts/number");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getFaceName(), "Blocky Sans");
    EXPECT_EQ(config->getFontSize(), 12);
    EXPECT_EQ(config->getLineHeight(), 16);
    EXPECT_EQ(config->getBase(), 13);
    EXPECT_EQ(config->getScaleW(), 64);
    EXPECT_EQ(config->getScaleH(), 32);
    ASSERT_EQ(config->getPages().size(), 1u);
    EXPECT_EQ(config->getPages()[0], "fonts/number/blocks.png");
    // The text announces 7 characters but has 8 char lines: the glyphs found count, not the
    // announced number.
    EXPECT_EQ(config->glyphCount(), 8u);

    struct Row {
        char32_t id;
        Rect rect;
        int xOffset, yOffset, xAdvance;
    };
    // A plain glyph, one with a negative offset, a space with an empty rectangle but a real
    // advance, and one beyond ASCII whose line has no chnl field.
    const Row rows[] = {
        {U'0', Rect(0, 0, 8, 12), 1, 2, 10},
        {U'A', Rect(40, 0, 8, 12), -1, 2, 10},
        {U' ', Rect(0, 0, 0, 0), 0, 13, 6},
        {20320, Rect(50, 14, 12, 12), 0, 0, 13},
    };
    for (const Row& r : rows) {
        const BMFontGlyph* g = config->glyph(r.id);
        ASSERT_NE(g, nullptr) << static_cast<unsigned>(r.id);
        EXPECT_EQ(g->rect, r.rect) << static_cast<unsigned>(r.id);
        EXPECT_EQ(g->xOffset, r.xOffset);
        EXPECT_EQ(g->yOffset, r.yOffset);
        EXPECT_EQ(g->xAdvance, r.xAdvance);
        EXPECT_EQ(g->page, 0);
    }
    // A character the font lacks gives null, so callers must test the result before using it.
    EXPECT_EQ(config->glyph(U'?'), nullptr);
    EXPECT_EQ(config->kerning(U'A', U'V'), -3);
    // Kerning belongs to an ordered pair: A-V is listed, V-A is not and gives 0.
    EXPECT_EQ(config->kerning(U'V', U'A'), 0);
}

TEST_F(BMFontConfigurationTest, RejectsFilesWithoutGlyphsOrPages)
{
    // A glyph without a page is as useless as a page without a glyph; lacking either one is enough
    // for a null result.
    const char* bad[] = {
        "",
        "info face=\"x\" size=1\ncommon lineHeight=4\nchar id=48 x=0 y=0 width=1 height=1 xadvance=1\n",  // no page
        "common lineHeight=4\npage id=0 file=\"p.png\"\nchars count=0\n",                               // no glyph
        "\x89PNG\r\n\x1a\n binary rubbish",
    };
    for (const char* text : bad) EXPECT_EQ(BMFontConfiguration::createWithString(text, ""), nullptr) << text;
}

TEST_F(BMFontConfigurationTest, HugeGlyphNumbersAreCutToWhatAPictureHolds)
{
    // No common line: the line height comes from the tallest glyph.
    BMFontConfiguration* config = BMFontConfiguration::createWithString(
        "page id=0 file=\"p.png\"\n"
        "char id=48 x=-5 y=99999999999999 width=1300000000000 height=1300000000000 xadvance=3\n",
        "");
    ASSERT_NE(config, nullptr);
    const BMFontGlyph* g = config->glyph(U'0');
    ASSERT_NE(g, nullptr);
    // The negative x is raised to 0; y, width and height are cut to 65536. The numbers in the text
    // exceed 32 bits, so they must be limited before they are stored as int.
    EXPECT_EQ(g->rect, Rect(0, 65536, 65536, 65536));
    EXPECT_EQ(config->getLineHeight(), 65536);
}

class LabelBMFontTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_dir = makeTempDir();
        // Stop here on failure: with an empty m_dir the paths below would start at the file
        // system's root.
        ASSERT_FALSE(m_dir.empty());
        // The command goes through a shell; the quotes keep a temporary path with spaces in one
        // piece.
        ASSERT_EQ(system(("mkdir -p '" + m_dir + "/number'").c_str()), 0);
        writeBlocksFont(m_dir + "/number");
        // The root lives in a singleton that outlasts the test, so the old one is kept for
        // TearDown to put back.
        m_oldRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir);
    }
    void TearDown() override
    {
        BMFontConfiguration::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot(m_oldRoot);
        // With an error_code, remove_all reports a failed deletion here instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        EngineFixture::TearDown();
    }
    std::string m_dir;
    std::string m_oldRoot;
};

TEST_F(LabelBMFontTest, LaysOutGlyphsLinesAndKerning)
{
    struct Row {
        const char* text;
        size_t quads;
        Size size;
    };
    // Width is the widest line's sum of advances, height 16 per line. "0 1" is 10 + 6 + 10 = 26
    // wide with two quads, since the space has nothing to draw; "0\n1" is 10 wide and 2 * 16 high.
    const Row rows[] = {
        {"01", 2, Size(20, 16)},
        {"0\n1", 2, Size(10, 32)},
        {"AV", 2, Size(17, 16)},  // 10 - 3 + 10
        {"0 1", 2, Size(26, 16)},
        {"0?1", 2, Size(20, 16)},  // unknown characters take no room
        {"\xE4\xBD\xA0", 1, Size(13, 16)},  // U+4F60 in UTF-8
        {"", 0, Size(0, 0)},
    };
    // One label takes all the texts in turn, so setString must replace the former layout; the
    // empty text last has to bring quads and size back to zero.
    LabelBMFont* label = LabelBMFont::create("", "number/blocks.fnt");
    ASSERT_NE(label, nullptr);
    for (const Row& r : rows) {
        label->setString(r.text);
        EXPECT_EQ(label->getQuadCount(), r.quads) << r.text;
        EXPECT_EQ(label->getContentSize(), r.size) << r.text;
    }
}

TEST_F(LabelBMFontTest, GlyphQuadsSitWhereTheFontPutsThem)
{
    LabelBMFont* label = LabelBMFont::create("0\n1", "number/blocks.fnt");
    ASSERT_NE(label, nullptr);
    TextureAtlas* atlas = label->getPageAtlas(0);
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getTotalQuads(), 2u);
    // '0' on the top line: x 1..9, y from 32 - 2 down 12; '1' a line lower.
    const Quad& zero = atlas->getQuads()[0];
    EXPECT_FLOAT_EQ(zero.bl.x, 1.f);
    EXPECT_FLOAT_EQ(zero.tr.x, 9.f);
    EXPECT_FLOAT_EQ(zero.tl.y, 30.f);
    EXPECT_FLOAT_EQ(zero.bl.y, 18.f);
    // Texture coordinates are page pixels over page size. v grows downwards from the page's top
    // while y grows upwards, so the quad's bottom edge has the larger v, 12/32.
    EXPECT_FLOAT_EQ(zero.tl.u, 0.f);
    EXPECT_FLOAT_EQ(zero.tr.u, 8.f / 64.f);
    EXPECT_FLOAT_EQ(zero.bl.v, 12.f / 32.f);
    const Quad& one = atlas->getQuads()[1];
    // One line height below the first: 32 - 16 - 2 = 14.
    EXPECT_FLOAT_EQ(one.tl.y, 14.f);
    EXPECT_FLOAT_EQ(one.tl.u, 10.f / 64.f);
}

TEST_F(LabelBMFontTest, WrapsAndAlignsWithinAWidth)
{
    // On one line the text would take 20 + 6 + 20 = 46, more than 30, so it breaks at the space.
    // The content width is then the given 30, not the 20 of the lines.
    LabelBMFont* label = LabelBMFont::create("01 23", "number/blocks.fnt", 30.f, TextHAlignment::Right);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(30, 32));
    // Both lines are 20 wide, so right alignment moves them by 10.
    EXPECT_FLOAT_EQ(label->getPageAtlas(0)->getQuads()[0].bl.x, 11.f);
    // Changing the alignment alone lays the text out again: (30 - 20) / 2 = 5, plus the glyph's
    // offset of 1, gives 6.
    label->setAlignment(TextHAlignment::Center);
    EXPECT_FLOAT_EQ(label->getPageAtlas(0)->getQuads()[0].bl.x, 6.f);
}

TEST_F(LabelBMFontTest, SharesConfigurationsAndReportsMissingCharactersOncePerFont)
{
    LabelBMFont* a = LabelBMFont::create("0?", "number/blocks.fnt");
    // The same file by its absolute path, where the first label used one relative to the resource
    // root; both must end at one configuration object.
    LabelBMFont* b = LabelBMFont::create("?1", m_dir + "/number/blocks.fnt");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getConfiguration(), b->getConfiguration());
    a->setString("??");
    int reports = 0;
    for (const auto& line : logLines)
        if (line.find("lacks characters") != std::string::npos) ++reports;
    // '?' is missing in both labels and again in the new string, yet gets one line: what was
    // reported is remembered across labels, not per label.
    EXPECT_EQ(reports, 1);
}

TEST_F(LabelBMFontTest, TheMissingCharactersLineQuotesALongTextByItsStart)
{
    // Three digits, then pairs of a three-byte character and '?'. The loop stops at 3 + 10000 * 4
    // = 40003 bytes, the number the log line must state.
    std::string text = "012";
    while (text.size() < 40000) text += "\xE4\xBD\xA0?";  // 你? until 40 KB
    ASSERT_NE(LabelBMFont::create(text, "number/blocks.fnt"), nullptr);
    std::vector<std::string> reports;
    for (const auto& line : logLines)
        if (line.find("lacks characters") != std::string::npos) reports.push_back(line);
    ASSERT_EQ(reports.size(), 1u);
    const std::string& line = reports[0];
    EXPECT_LT(line.size(), 200u) << line;
    EXPECT_NE(line.find("lacks characters of \"012\xE4\xBD\xA0?"), std::string::npos) << line;
    EXPECT_NE(line.find(std::to_string(text.size()) + " bytes"), std::string::npos) << line;
    // Cut between characters, never inside one.
    const size_t open = line.find('"', line.find("lacks characters of")) + 1;
    const size_t quotedBytes = line.find("...", open) - open;
    // Without the three digits, whole 4-byte pairs must remain, so the quote ends after a '?'. A
    // cut inside the three-byte character would leave 1 or 2, and one just after it 3, so this
    // check also depends on the length limit.
    EXPECT_EQ((quotedBytes - 3) % 4, 0u) << line;
}

TEST_F(LabelBMFontTest, MissingFontGivesNoLabelAndALogLine)
{
    EXPECT_EQ(LabelBMFont::create("0", "number/none.fnt"), nullptr);
    EXPECT_FALSE(logLines.empty());
}

// Draws through the headless GL fixture. The font lies directly in m_dir and is loaded by absolute
// path, so the resource root stays as it is.
class LabelBMFontDrawTest : public testsupport::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        m_dir = makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        writeBlocksFont(m_dir);
    }
    void TearDown() override
    {
        BMFontConfiguration::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        HeadlessGLFixture::TearDown();
    }
    std::string m_dir;
};

TEST_F(LabelBMFontDrawTest, ShowsItsGlyphsAndNothingBetweenThem)
{
    Scene* scene = Scene::create();
    LabelBMFont* label = LabelBMFont::create("01", m_dir + "/blocks.fnt");
    ASSERT_NE(label, nullptr);
    // The page's blocks are white, so the tint shows as pure red; the low green value below tells
    // it from an untinted glyph.
    label->setColor(Color3B(255, 0, 0));
    label->setPosition(427, 240);  // anchor in the middle: box 417..437 x 232..248
    scene->addChild(label);
    Director::getInstance()->runWithScene(scene);
    drawFrame();
    const std::vector<unsigned char> pixels = gl->readPixels();
    // '0' covers x 418..426, y 234..246; '1' x 428..436; x 426..428 is the gap.
    const Color4B inZero = gl->pixelAt(pixels, 422, 240);
    // Near the top of '1', which like '0' reaches from y 234 to 246.
    const Color4B inOne = gl->pixelAt(pixels, 432, 244);
    const Color4B gap = gl->pixelAt(pixels, 427, 240);
    const Color4B above = gl->pixelAt(pixels, 422, 250);
    // Loose bounds instead of exact 255 and 0 leave room for rounding and filtering in the
    // renderer.
    EXPECT_GT(inZero.r, 200);
    EXPECT_LT(inZero.g, 40);
    EXPECT_GT(inOne.r, 200);
    EXPECT_LT(gap.r, 40);
    EXPECT_LT(above.r, 40);
}

}  // namespace
