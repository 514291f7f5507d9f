// Pictures, textures, frame lists, shaders and sounds read through the
// package directory, with the two texture-key rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "script/ScriptFixture.h"
#include "sources/module/VornModule.h"
#include "support/RecordedAudio.h"

namespace {

// Builds a small package on disk for each test and points both the resource root and the module at
// it. The names passed to the module in the tests are therefore relative to pkg, while cache keys
// carry the "pkg/" prefix.
class VornModuleResourcesTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        // One directory per test: ctest runs the cases in parallel.
        dir = std::filesystem::temp_directory_path() /
              ("gamelib_vorn_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would bring stale files into
        // this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "pkg");
        const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        // The two pictures differ only in the extra dot of the name. That is what separates the
        // key rules: a.b.png is cached as "pkg/a.b" and a.png as "pkg/a".
        ASSERT_TRUE(engine::Image::savePixelsToPNG((dir / "pkg/a.b.png").string(), pixels, 2, 2));
        ASSERT_TRUE(engine::Image::savePixelsToPNG((dir / "pkg/a.png").string(), pixels, 2, 2));
        write("pkg/not_a_picture.png", "plain text");
        write("pkg/tint.vsh", "attribute vec4 a_position; void main() { gl_Position = a_position; }");
        write("pkg/tint.fsh", "void main() { gl_FragColor = vec4(1.0); }");
        // This shader has a vertex half only, so that building it has to fail.
        write("pkg/half.vsh", "void main() {}");
        // The metadata names a texture that is not in the package. The frame can only get its
        // texture from the cache, under the key cut from the list's own name.
        write("pkg/a.b.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
 <key>vorn_one.png</key><dict>
  <key>frame</key><string>{{0,0},{1,1}}</string>
  <key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/>
  <key>sourceColorRect</key><string>{{0,0},{1,1}}</string>
  <key>sourceSize</key><string>{1,1}</string>
 </dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
 <key>textureFileName</key><string>elsewhere.png</string></dict>
</dict></plist>)");
        engine::FileUtils::getInstance()->setResourceRoot(dir.string());
        VornModule::package("pkg");
        // The keys are the same in every test, so a texture cached earlier would be returned in
        // place of this test's file and would upset the counts.
        engine::TextureCache::destroyInstance();
    }
    void TearDown() override
    {
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        // The shader cache is shared by the process and is not destroyed here. Only "tint" needs
        // removing, because "half" never gets an entry.
        engine::ShaderCache::getInstance()->removeProgram("tint");
        ScriptFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void write(const char* name, const char* text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
};

// For a picture the key ends before the last dot, for a frame list before the first, so "a.b"
// keeps its middle dot in one case and loses it in the other. A dot at the very start does not
// count as an extension, and a name without a dot is its own key.
TEST_F(VornModuleResourcesTest, TextureKeysCutAtTheLastOrTheFirstDot)
{
    EXPECT_EQ(VornModule::textureKey("pkg/a.b.png"), "pkg/a.b");
    EXPECT_EQ(VornModule::frameListTextureKey("pkg/a.b.plist"), "pkg/a");
    EXPECT_EQ(VornModule::textureKey(".hidden"), ".hidden");
    EXPECT_EQ(VornModule::textureKey("noext"), "noext");
}

TEST_F(VornModuleResourcesTest, ImagesAndTexturesComeFromThePackage)
{
    engine::Image* image = VornModule::ccImage("a.b.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 2);
    // The image comes with a reference that the caller gives back, while the texture below is left
    // to the cache.
    image->release();
    EXPECT_EQ(VornModule::ccImage("missing.png"), nullptr);
    // This file exists but does not decode, and the result is the same null as for a missing one.
    EXPECT_EQ(VornModule::ccImage("not_a_picture.png"), nullptr);

    engine::Texture2D* texture = VornModule::ccTexture("a.b.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("pkg/a.b"), texture);
    EXPECT_EQ(VornModule::ccTexture("a.b.png"), texture);  // loaded once
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
    EXPECT_EQ(VornModule::ccTexture("missing.png"), nullptr);
    // A failed load must not leave an entry behind, or a later call would find a key without a
    // usable texture.
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
}

// The texture has to be loaded first. ccTexture("a.png") stores it under "pkg/a", and "a.b.plist"
// cut at its first dot gives the same key, so the frame ends up with that very texture.
TEST_F(VornModuleResourcesTest, AFrameListUsesTheTextureCachedUnderItsFirstDot)
{
    engine::Texture2D* texture = VornModule::ccTexture("a.png");
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(VornModule::ccFrameXml("a.b.plist"));
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("vorn_one.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), texture);
}

TEST_F(VornModuleResourcesTest, ShadersAreCachedAndRebuiltUnderTheirName)
{
    engine::ShaderProgram* program = VornModule::ccShader("tint");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(engine::ShaderCache::getInstance()->getProgram("tint"), program);
    // Finding text from tint.vsh shows that the program was built from the package's file.
    EXPECT_NE(program->getVertexSource().find("a_position"), std::string::npos);
    EXPECT_EQ(VornModule::ccShader("tint"), program);
    EXPECT_EQ(VornModule::ccShader("half"), nullptr);  // no .fsh
    // The failed build is not cached either, so the name stays free.
    EXPECT_EQ(engine::ShaderCache::getInstance()->getProgram("half"), nullptr);
}

TEST_F(VornModuleResourcesTest, SoundsArePreloadedByPackagePath)
{
    // The recorder lives as long as the process and may hold requests from before, so the count of
    // one below needs a cleared list.
    testsupport::recordedAudio().clearRequests();
    VornModule::sfx("hit.mp3");
    ASSERT_EQ(testsupport::recordedAudio().requests().size(), 1u);
    EXPECT_EQ(testsupport::recordedAudio().requests()[0].op, "preloadEffect");
    // Only a part of the path is compared, since the resource root, which differs for each test,
    // may stand before it.
    EXPECT_NE(testsupport::recordedAudio().requests()[0].path.find("pkg/hit.mp3"), std::string::npos);
}

}  // namespace
