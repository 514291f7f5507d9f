// Textures headless (size known, nothing uploaded) and the texture cache.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

// Every texel gets the same red value and full alpha, so a picture is told apart by its size and
// its red. The name may carry a folder, as in pics/a.png. A failed save is reported by the EXPECT,
// and the path is returned either way.
std::string writePicture(const std::string& dir, const std::string& name, int w, int h, unsigned char red)
{
    // The cast comes first so that the whole product is computed as size_t and not as int.
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = red, px[i + 1] = 0, px[i + 2] = 0, px[i + 3] = 255;
    std::string path = dir + "/" + name;
    EXPECT_TRUE(Image::savePixelsToPNG(path, px.data(), w, h));
    return path;
}

// Gives each test a folder with two small pictures and makes it the resource root, so that names
// such as pics/a.png resolve there. Both pictures differ in width and height, 26x37 and 8x4, so
// swapped sides would show.
class RenderTextureTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::string(TEST_BINARY_DIR) + "/render_texture_test_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir + "/pics");
        writePicture(dir, "pics/a.png", 26, 37, 200);
        writePicture(dir, "pics/b.png", 8, 4, 100);
        // Read before the next line replaces it; TearDown puts it back.
        oldRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(dir);
        // The cache is shared by the whole process, so a test must not start with another test's
        // entries.
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        // Undone here and not at the end of the test that sets it, because a failing ASSERT leaves
        // a test early while TearDown still runs.
        GLContext::setDrawingDisabled(false);
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot(oldRoot);
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    std::string dir;
    std::string oldRoot;
};

TEST_F(RenderTextureTest, HeadlessTextureKnowsItsSizeAndHasNoName)
{
    // The zero name and the missing upload expected below hold only while there is no GL context.
    ASSERT_FALSE(GLContext::isAvailable());
    Texture2D* t = TextureCache::getInstance()->addImage("pics/a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 26);
    EXPECT_EQ(t->getPixelsHigh(), 37);
    EXPECT_EQ(t->getContentSize(), Size(26, 37));
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    EXPECT_EQ(t->getName(), 0u);
    EXPECT_FALSE(t->isUploaded());

    // Four bytes a texel: 3 x 5 x 4 = 60 bytes.
    std::vector<unsigned char> px(3 * 5 * 4, 255);
    Texture2D* raw = Texture2D::create();
    ASSERT_TRUE(raw->initWithData(px.data(), 3, 5));
    EXPECT_EQ(raw->getContentSize(), Size(3, 5));
    // Null pixels are refused even when the size given is valid.
    EXPECT_FALSE(Texture2D::create()->initWithData(nullptr, 3, 5));
}

// Makes the same loads three ways and compares transcripts of results and log lines. The plain run
// is the reference, so a new way of loading ahead has to match it exactly.
TEST_F(RenderTextureTest, DecodingAheadOrPreloadingChangesNeitherResultsNorLogsNorOrder)
{
    // A file that exists but cannot be decoded, beside pics/missing.png, which is never written.
    FILE* f = std::fopen((dir + "/pics/broken.png").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    // The widths run from 5 to 16, one for each picture, so a decoded picture handed to the wrong
    // name changes the transcript.
    for (int i = 0; i < 12; ++i) writePicture(dir, "pics/n" + std::to_string(i) + ".png", 5 + i, 3, 10);
    // Loaded in an order of their own, some not decoded ahead, one twice.
    const std::vector<std::string> ahead = {"pics/missing.png", "pics/a.png",  "pics/broken.png", "pics/b.png",
                                            "pics/n0.png",      "pics/n1.png", "pics/n2.png",     "pics/n3.png",
                                            "pics/n4.png",      "pics/n5.png", "pics/n6.png",     "pics/n7.png",
                                            "pics/n8.png",      "pics/n9.png", "pics/n10.png",    "pics/n11.png"};
    const std::vector<std::string> loads = {"pics/n11.png", "pics/b.png",      "pics/missing.png", "pics/n0.png",
                                            "pics/a.png",   "pics/broken.png", "pics/b.png",       "pics/n5.png"};
    enum Mode { Plain, Ahead, Preloaded };
    // Every run starts with an empty cache and an empty log, so whatever differs between two
    // transcripts comes from the mode.
    auto run = [&](Mode mode) {
        TextureCache* cache = TextureCache::getInstance();
        cache->removeAllTextures();
        logLines.clear();
        // The names are given in another order than the loads below ask for them: n11 is last here
        // and first there.
        if (mode == Ahead) cache->decodeAhead(ahead);
        if (mode == Preloaded) {
            // Quietly: a missing or broken file is left to the load itself.
            for (const std::string& name : loads) cache->preloadImage(name);
            EXPECT_TRUE(logLines.empty()) << logLines.front();
            // Eight loads, less the second b.png, the missing file and the broken one, leave five
            // textures.
            EXPECT_EQ(cache->count(), 5u);
        }
        std::vector<std::string> seen;
        for (const std::string& name : loads) {
            Texture2D* t = cache->addImage(name);
            // An entry reads like "pics/b.png 8x4" followed by the cache key, or "pics/missing.png
            // null" for a failed load.
            seen.push_back(name + (t ? " " + std::to_string(t->getPixelsWide()) + "x" +
                                           std::to_string(t->getPixelsHigh()) + " " + cache->keyForTexture(t)
                                     : " null"));
        }
        // Appending the log after the results makes the comparison cover the text and the order of
        // the log lines as well.
        seen.insert(seen.end(), logLines.begin(), logLines.end());
        return seen;
    };
    std::vector<std::string> plain = run(Plain);
    EXPECT_EQ(run(Ahead), plain);
    // This also shows that a preload which failed quietly does not swallow the log line of the
    // real load.
    EXPECT_EQ(run(Preloaded), plain);
    // Dropping the cache drops pictures decoded and never asked for.
    TextureCache::getInstance()->decodeAhead(ahead);
    // Pictures decoded ahead but not loaded yet must go with the cache; the plain run after it has
    // to look as if they had never been decoded.
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(run(Plain), plain);
}

// A single alpha below 255 is enough to make a texture not opaque, whether its pixels come from
// memory or from a PNG.
TEST_F(RenderTextureTest, OpaqueOnlyWhenEveryDecodedAlphaIsFull)
{
    std::vector<unsigned char> full(4 * 4 * 4, 255);
    std::vector<unsigned char> oneTexel = full;
    // Texel 5 takes bytes 20 to 23, so this is its alpha at byte 23. It lies inside the 4x4
    // picture, where a test of the first or last texel alone would miss it.
    oneTexel[5 * 4 + 3] = 254;
    std::vector<unsigned char> px(8 * 4 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = 90, px[i + 3] = 255;
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/pics/rgba_opaque.png", px.data(), 8, 4));
    // The alpha of the first texel. The buffer is reused, so the opaque file has to be saved
    // before this line.
    px[3] = 0;
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/pics/rgba_hole.png", px.data(), 8, 4));
    // The lambdas are called while the table is being built, so every texture is loaded before the
    // loop checks the first one.
    const struct {
        const char* name;
        Texture2D* texture;
        bool opaque;
    } cases[] = {
        {"raw, all 255",
         [&] {
             Texture2D* t = Texture2D::create();
             t->initWithData(full.data(), 4, 4);
             return t;
         }(),
         true},
        {"raw, one 254",
         [&] {
             Texture2D* t = Texture2D::create();
             t->initWithData(oneTexel.data(), 4, 4);
             return t;
         }(),
         false},
        {"png, all 255", TextureCache::getInstance()->addImage("pics/rgba_opaque.png"), true},
        {"png, one hole", TextureCache::getInstance()->addImage("pics/rgba_hole.png"), false},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.texture, nullptr);
        EXPECT_EQ(c.texture->isOpaque(), c.opaque);
    }
}

TEST_F(RenderTextureTest, CacheKeysFilesByFullPathAndRemovesByKeyOrTexture)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage("pics/a.png");
    ASSERT_NE(a, nullptr);
    // The same file by another name is the same texture.
    EXPECT_EQ(cache->addImage(dir + "/pics/a.png"), a);
    // Lookups resolve a relative name just as loads do, so both spellings find the one entry.
    EXPECT_EQ(cache->textureForKey("pics/a.png"), a);
    EXPECT_EQ(cache->textureForKey(dir + "/pics/a.png"), a);
    // The key is the full path although the texture was first asked for by its relative name.
    EXPECT_EQ(cache->keyForTexture(a), dir + "/pics/a.png");
    Texture2D* b = cache->addImage("pics/b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);

    Image* image = Image::create();
    std::vector<unsigned char> px(4 * 4 * 4, 255);
    image->initWithRawData(px.data(), 4, 4);
    Texture2D* c = cache->addImage(image, "pics/c");
    ASSERT_NE(c, nullptr);
    // The image passed here has no pixels, so getting c back shows that the key is looked up
    // before the image is used.
    EXPECT_EQ(cache->addImage(Image::create(), "pics/c"), c);  // taken key: the cached one
    // One entry each for a.png, b.png and pics/c; the repeated requests added none.
    EXPECT_EQ(cache->count(), 3u);

    // The test's own reference keeps the texture alive after the cache lets go, so that its count
    // can still be read.
    a->retain();
    cache->removeTexture(a);
    EXPECT_EQ(cache->textureForKey("pics/a.png"), nullptr);
    // One reference is the test's own, and a second is allowed only while the autorelease pool
    // still holds the texture. A higher count would mean that the cache kept its reference.
    EXPECT_EQ(a->getReferenceCount(), 1u + (AutoreleasePool::getInstance()->contains(a) ? 1u : 0u));
    a->release();
    cache->removeTextureForKey("pics/b.png");
    EXPECT_EQ(cache->textureForKey("pics/b.png"), nullptr);
    // Of the three entries only pics/c is left.
    EXPECT_EQ(cache->count(), 1u);
    cache->removeAllTextures();
    EXPECT_EQ(cache->count(), 0u);
}

TEST_F(RenderTextureTest, MissingOrBrokenPictureGivesNullAndALogLine)
{
    std::filesystem::path broken = dir + "/pics/broken.png";
    FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    for (const char* name : {"pics/missing.png", "pics/broken.png", ""}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that one failure's line cannot stand in for another that went
        // unreported.
        logLines.clear();
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        EXPECT_FALSE(logLines.empty());
    }
    // Failed loads leave no entry behind, not even an empty one.
    EXPECT_EQ(TextureCache::getInstance()->count(), 0u);
}

// With drawing disabled the cache measures pictures instead of decoding
// them: the same sizes, and a broken one still reported.
TEST_F(RenderTextureTest, DrawingDisabledMeasuresInsteadOfDecoding)
{
    // This switch outlives the test body; the fixture's TearDown turns it back.
    GLContext::setDrawingDisabled(true);
    TextureCache* cache = TextureCache::getInstance();
    // Asking for decoding ahead is still allowed in this mode and must not disturb the loads that
    // follow.
    cache->decodeAhead({"pics/a.png", "pics/b.png"});
    Texture2D* a = cache->addImage("pics/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(26, 37));
    EXPECT_EQ(cache->addImage("pics/a.png"), a);
    // Only b.png's size is checked here, and it equals what a full decode gives.
    EXPECT_EQ(cache->addImage("pics/b.png")->getContentSize(), Size(8, 4));

    std::filesystem::path broken = dir + "/pics/broken.png";
    FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    logLines.clear();
    EXPECT_EQ(cache->addImage("pics/broken.png"), nullptr);
    EXPECT_FALSE(logLines.empty());
}

// A file has one cache entry whichever call asks for it, and the first call decides whether the
// texture is on demand.
TEST_F(RenderTextureTest, OnDemandTextureKnowsItsSizeFromTheHeaderAndFallsBackToAPlainLoad)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* lazy = cache->addImageOnDemand("pics/a.png");
    ASSERT_NE(lazy, nullptr);
    EXPECT_TRUE(lazy->isOnDemand());
    // Known with no GL context and before any draw, so layout can rely on the size of a texture
    // that has no pixels yet.
    EXPECT_EQ(lazy->getPixelsWide(), 26);
    EXPECT_EQ(lazy->getPixelsHigh(), 37);
    EXPECT_FALSE(lazy->keepsPixels());
    EXPECT_EQ(cache->addImageOnDemand("pics/a.png"), lazy);
    // A plain request does not turn the cached texture into a plain one; it returns the same
    // object.
    EXPECT_EQ(cache->addImage("pics/a.png"), lazy);
    // Cached as a plain picture first, it stays one.
    Texture2D* plain = cache->addImage("pics/b.png");
    EXPECT_EQ(cache->addImageOnDemand("pics/b.png"), plain);
    EXPECT_FALSE(plain->isOnDemand());

    // Missing, or not a PNG: what addImage does, log line included.
    FILE* f = std::fopen((dir + "/pics/broken.png").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    for (const char* name : {"pics/missing.png", "pics/broken.png"}) {
        logLines.clear();
        EXPECT_EQ(cache->addImageOnDemand(name), nullptr) << name;
        // Copied before the log is cleared, so that it can be compared with the lines addImage
        // writes for the same name.
        std::vector<std::string> onDemandLog = logLines;
        logLines.clear();
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        // Without this check two silent failures would count as equal logs.
        EXPECT_FALSE(onDemandLog.empty()) << name;
        EXPECT_EQ(onDemandLog, logLines) << name;
    }
}

// Fixture for tests that need a real context. It leaves the resource root alone, so these tests
// name their files by full path.
class RenderTextureGLTest : public testsupport::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        dir = std::string(TEST_BINARY_DIR) + "/render_texture_gl_test_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        path = writePicture(dir, "red.png", 4, 4, 255);
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        // Textures are dropped before the base fixture is torn down.
        TextureCache::getInstance()->removeAllTextures();
        // TearDown also runs after a skipped SetUp, when dir was never set.
        if (!dir.empty()) std::filesystem::remove_all(dir);
        HeadlessGLFixture::TearDown();
    }
    std::string dir, path;
};

// A texture made from a file comes back from that file, and one made from an image comes back from
// the pixels it kept.
TEST_F(RenderTextureGLTest, ReloadAfterContextLossUploadsFromFileOrKeptPixels)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* fromFile = cache->addImage(path);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NE(fromFile->getName(), 0u);
    // On the GPU a file's pixels are not kept: the file is read again.
    EXPECT_FALSE(fromFile->keepsPixels());

    Image* image = Image::create();
    std::vector<unsigned char> px(2 * 2 * 4, 255);
    image->initWithRawData(px.data(), 2, 2);
    Texture2D* fromPixels = cache->addImage(image, "made");
    ASSERT_NE(fromPixels, nullptr);

    // The file may be edited between losses: reload reads it again.
    writePicture(dir, "red.png", 6, 2, 255);
    cache->reloadAllTextures();
    EXPECT_TRUE(fromFile->isUploaded());
    // The file was 4 wide when first loaded, so 6 can only come from the new reading.
    EXPECT_EQ(fromFile->getPixelsWide(), 6);
    EXPECT_FALSE(fromFile->keepsPixels());
    EXPECT_TRUE(fromPixels->isUploaded());
    // This texture has no file to go back to, so its pixels must stay in memory after the reload
    // too.
    EXPECT_TRUE(fromPixels->keepsPixels());
    EXPECT_EQ(fromPixels->getPixelsWide(), 2);

    // A texture first made headless uploads once a context exists.
    GLContext::setAvailable(false);
    Texture2D* late = Texture2D::create();
    late->initWithData(px.data(), 2, 2);
    EXPECT_EQ(late->getName(), 0u);
    GLContext::setAvailable(true);
    // The texture was neither drawn nor reloaded in between: asking for its name is enough to get
    // it uploaded.
    EXPECT_NE(late->getName(), 0u);

    // A file that vanished cannot come back: logged, not fatal.
    std::filesystem::remove(path);
    logLines.clear();
    EXPECT_FALSE(fromFile->reload());
    EXPECT_FALSE(logLines.empty());
}

TEST_F(RenderTextureGLTest, OnDemandTextureUploadsWhenDrawnAndGivesItsStorageBackWhenIdle)
{
    std::vector<unsigned char> px(8 * 4 * 4);
    // Green takes the values 0, 4, 8 up to 124, a different one for each of the 32 texels, so
    // shifted or swapped texels change the frame.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = 40, px[i + 1] = static_cast<unsigned char>(i), px[i + 3] = 255;
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/sheet.png", px.data(), 8, 4));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* lazy = cache->addImageOnDemand(dir + "/sheet.png");
    ASSERT_NE(lazy, nullptr);
    EXPECT_FALSE(lazy->isUploaded());

    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* sprite = Sprite::createWithTexture(lazy);
    sprite->setPosition(100.f, 100.f);
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(lazy->isUploaded());
    EXPECT_TRUE(lazy->isOpaque());
    // The reference for the frame drawn after the storage was given back.
    const std::vector<unsigned char> first = gl->readPixels();

    // Drawn in the last idle frames it stays; idle longer it goes, and a
    // texture that is not on demand never does.
    Texture2D* plain = cache->addImage(path);
    ASSERT_NE(plain->getName(), 0u);
    Texture2D::setFrameClock(100);
    // Asking for the name counts as a use and marks the texture as used at frame 100.
    lazy->getName();
    // 150 - 100 = 50 frames idle is still within the limit of 50. At 151 it is 51, and the texture
    // goes.
    EXPECT_EQ(cache->releaseIdleTextures(150, 50), 0u);
    EXPECT_TRUE(lazy->isUploaded());
    EXPECT_EQ(cache->releaseIdleTextures(151, 50), 1u);
    EXPECT_FALSE(lazy->isUploaded());
    EXPECT_TRUE(plain->isUploaded());

    // Drawn again, it reads its file anew: the same pixels.
    drawFrame();
    EXPECT_TRUE(lazy->isUploaded());
    EXPECT_EQ(gl->readPixels(), first);

    // A file that went away is logged once, not at every draw.
    lazy->releaseGLTexture();
    std::filesystem::remove(dir + "/sheet.png");
    logLines.clear();
    drawFrame();
    // Taken after the first failing draw; the second draw must not raise it.
    const size_t lines = logLines.size();
    EXPECT_GT(lines, 0u);
    drawFrame();
    EXPECT_EQ(logLines.size(), lines);
    // The frame clock is shared by all textures, so it is set back for the tests that follow.
    Texture2D::setFrameClock(0);
}

// Draws one picture twice, decoded whole and streamed from its file, and expects the same frame;
// then cuts the file short.
TEST_F(RenderTextureGLTest, OnDemandSheetStreamedFromItsFileDrawsAsTheWholeDecode)
{
    // Taller than one upload's rows, with every alpha: premultiplied per row.
    const int w = 30, h = 150;
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        // Red grows by 7 a texel and wraps at 256, while green grows by 3 a row, so misplaced
        // columns or rows both show.
        px[i] = static_cast<unsigned char>(i / 4 * 7);
        px[i + 1] = static_cast<unsigned char>(i / 4 / w * 3);
        px[i + 2] = 200;
        // Alpha runs from 0 to 250 and starts again. It never reaches 255, which is why the sheet
        // must not count as opaque.
        px[i + 3] = static_cast<unsigned char>(i / 4 % 251);
    }
    ASSERT_TRUE(Image::savePixelsToPNG(dir + "/tall.png", px.data(), w, h));
    TextureCache* cache = TextureCache::getInstance();
    Image* whole = Image::create();
    ASSERT_TRUE(whole->initWithImageFile(dir + "/tall.png"));
    // Stored under a key of its own, so the on-demand load below does not find this texture in its
    // place.
    Texture2D* decoded = cache->addImage(whole, "whole");
    Texture2D* streamed = cache->addImageOnDemand(dir + "/tall.png");
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(streamed, nullptr);

    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* sprite = Sprite::createWithTexture(decoded);
    sprite->setPosition(100.f, 100.f);
    scene->addChild(sprite);
    drawFrame();
    const std::vector<unsigned char> expected = gl->readPixels();
    // The same sprite is kept and only its texture changes, so any difference in the frame comes
    // from the texture.
    sprite->setTexture(streamed);
    drawFrame();
    EXPECT_TRUE(streamed->isUploaded());
    EXPECT_FALSE(streamed->isOpaque());
    EXPECT_EQ(gl->readPixels(), expected);

    // Damaged below its first rows: reported, nothing kept, not read again.
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getFileData(dir + "/tall.png", "rb");
    // Two thirds of the bytes are kept: the start of the file can still be read, and the data runs
    // out further down.
    bytes.resize(bytes.size() * 2 / 3);
    {
        std::FILE* f = std::fopen((dir + "/tall.png").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // While the old storage is there a draw has no reason to read the file, so the damage would go
    // unseen.
    streamed->releaseGLTexture();
    logLines.clear();
    drawFrame();
    EXPECT_FALSE(streamed->isUploaded());
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.front().find("PNG data damaged"), std::string::npos) << logLines.front();
    const size_t lines = logLines.size();
    drawFrame();
    // The failure is remembered: a further draw neither reads the file nor logs again.
    EXPECT_EQ(logLines.size(), lines);
}

}  // namespace
