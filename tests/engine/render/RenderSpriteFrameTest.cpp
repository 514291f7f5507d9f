// Sprite frames from property-list frame files, and sprites made from them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Rectangles are written {{x,y},{width,height}} in sheet pixels. For the rotated hero_02 the size
// is that of the upright picture, 16x24, although it takes up 24x16 in the sheet. The texture name
// has no folder and is looked up beside the list, as ui/sheet.png.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>hero_01.png</key><dict>
      <key>frame</key><string>{{2,4},{30,20}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{34,26}</string>
    </dict>
    <key>hero_02.png</key><dict>
      <key>frame</key><string>{{40,0},{16,24}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{16,24}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

// The metadata names no texture, so the loader has to derive one from the list's own file name.
// The same text is saved under two names, one with a picture beside it and one without.
const char* kFormat3 = R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>coin</key><dict>
      <key>aliases</key><array><string>money</string></array>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSize</key><string>{8,8}</string>
      <key>spriteSourceSize</key><string>{10,10}</string>
      <key>textureRect</key><string>{{0,0},{8,8}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

class RenderSpriteFrameTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::string(TEST_BINARY_DIR) + "/render_sprite_frame_test_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir + "/ui");
        // One white buffer serves both pictures. It holds 64 * 32 * 4 = 8192 bytes, and the 16x16
        // picture reads only the first 1024.
        std::vector<unsigned char> px(64 * 32 * 4, 255);
        Image::savePixelsToPNG(dir + "/ui/sheet.png", px.data(), 64, 32);
        Image::savePixelsToPNG(dir + "/ui/coins.png", px.data(), 16, 16);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(dir + "/ui/heroes.plist") << kFormat2;
        std::ofstream(dir + "/ui/coins.plist") << kFormat3;
        std::ofstream(dir + "/ui/orphan.plist") << kFormat3;  // no orphan.png beside it
        oldRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(dir);
    }
    void TearDown() override
    {
        // Both caches outlive a single test. Left filled, they would hand the next one frames and
        // textures from a folder that is deleted here. The resource root is put back for the same
        // reason, and the base class is torn down last.
        SpriteFrameCache::destroyInstance();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot(oldRoot);
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
    std::string dir, oldRoot;
};

TEST_F(RenderSpriteFrameTest, LoadsFramesWithTheTextureNamedInTheMetadata)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/heroes.plist"));
    EXPECT_EQ(cache->count(), 2u);
    // The cache key is the list's folder joined with the name from the metadata.
    Texture2D* sheet = TextureCache::getInstance()->textureForKey("ui/sheet.png");
    ASSERT_NE(sheet, nullptr);

    SpriteFrame* one = cache->spriteFrameByName("hero_01.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getTexture(), sheet);
    EXPECT_EQ(one->getRect(), Rect(2, 4, 30, 20));
    EXPECT_EQ(one->getOffset(), Vec2(1, -2));
    EXPECT_EQ(one->getOriginalSize(), Size(34, 26));
    EXPECT_FALSE(one->isRotated());
    SpriteFrame* two = cache->spriteFrameByName("hero_02.png");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isRotated());

    // Cleared so that the count below covers this lookup alone: a missing frame gives null and
    // exactly one line in the log.
    logLines.clear();
    EXPECT_EQ(cache->spriteFrameByName("nobody.png"), nullptr);
    EXPECT_EQ(logLines.size(), 1u);

    cache->removeSpriteFrameByName("hero_01.png");
    EXPECT_EQ(cache->count(), 1u);
    // hero_01 is already gone at this point. Removing by file has to cope with that and still take
    // out hero_02.
    cache->removeSpriteFramesFromFile("ui/heroes.plist");
    EXPECT_EQ(cache->count(), 0u);
}

TEST_F(RenderSpriteFrameTest, FallsBackToTheListsOwnNameAndKnowsAliases)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/coins.plist"));
    SpriteFrame* coin = cache->spriteFrameByName("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getTexture(), TextureCache::getInstance()->textureForKey("ui/coins.png"));
    // An alias leads to the very same frame object and not to a copy, hence the comparison of
    // pointers.
    EXPECT_EQ(cache->spriteFrameByName("money"), coin);
    EXPECT_EQ(coin->getOriginalSize(), Size(10, 10));

    // No picture under either name: nothing added, one clear complaint.
    logLines.clear();
    // Empties the cache first, so the count of 0 below shows that the failed load left no frames
    // behind.
    cache->removeSpriteFrames();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("ui/orphan.plist"));
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_FALSE(logLines.empty());

    // With a texture given, the list binds to it whatever its metadata says.
    Texture2D* sheet = TextureCache::getInstance()->addImage("ui/sheet.png");
    // The same list failed a moment ago for want of a picture. Passing a texture skips that
    // search, and the frames load.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/orphan.plist", sheet));
    EXPECT_EQ(cache->spriteFrameByName("coin")->getTexture(), sheet);
    EXPECT_FALSE(cache->addSpriteFramesWithFile("ui/none.plist"));
}

TEST_F(RenderSpriteFrameTest, SpriteFromFrameTakesUntrimmedSizeAndRotatedTexCoords)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/heroes.plist");
    Sprite* trimmed = Sprite::createWithSpriteFrameName("hero_01.png");
    ASSERT_NE(trimmed, nullptr);
    // The sprite keeps the untrimmed 34x26 as its size and draws only the trimmed 30x20. The 4x6
    // left over gives a margin of (2, 3), and the offset (1, -2) moves that to (3, 1).
    EXPECT_EQ(trimmed->getContentSize(), Size(34, 26));
    EXPECT_EQ(trimmed->getTextureRect(), Rect(2, 4, 30, 20));
    // Centred in the untrimmed box, then moved by the offset.
    EXPECT_EQ(trimmed->getOffsetPosition(), Vec2(2 + 1, 3 - 2));
    const Quad& q = trimmed->getQuad();
    // The sheet is 64x32 and v grows downwards from its top. The frame at (2, 4) of 30x20
    // therefore ends at u 32/64 and has its lower edge at v 24/32.
    EXPECT_FLOAT_EQ(q.bl.u, 2.f / 64);
    EXPECT_FLOAT_EQ(q.tr.u, 32.f / 64);
    EXPECT_FLOAT_EQ(q.tl.v, 4.f / 32);
    EXPECT_FLOAT_EQ(q.bl.v, 24.f / 32);

    // Stored turned clockwise: 24 wide and 16 high in the sheet.
    Sprite* rotated = Sprite::createWithSpriteFrameName("hero_02.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->getContentSize(), Size(16, 24));
    const Quad& r = rotated->getQuad();
    // In the sheet the picture takes up 40..64 x 0..16. Turned clockwise, its bottom left corner
    // lies at the top left of that area, (40, 0), and its top right corner at the bottom right,
    // (64, 16).
    EXPECT_FLOAT_EQ(r.bl.u, 40.f / 64);
    EXPECT_FLOAT_EQ(r.bl.v, 0.f);
    EXPECT_FLOAT_EQ(r.tr.u, 64.f / 64);
    EXPECT_FLOAT_EQ(r.tr.v, 16.f / 32);
    // Only the texture coordinates are turned. On screen the quad keeps the upright 16x24.
    EXPECT_FLOAT_EQ(r.tr.x - r.bl.x, 16.f);
    EXPECT_FLOAT_EQ(r.tr.y - r.bl.y, 24.f);

    EXPECT_EQ(Sprite::createWithSpriteFrameName("nobody.png"), nullptr);
}

}  // namespace
