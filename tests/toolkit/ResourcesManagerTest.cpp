/*
 * Tests that ResourcesManager loads animations from disk, shares their data between sprites,
 * replaces entries and releases them. The fixture writes small animation and picture files to a
 * scratch directory and makes it the resource root. Entries are keyed by name alone, while
 * pictures sit in the texture cache under "directory/name.png". The manager is one shared
 * instance, so entries outlive a test unless TearDown() or the test itself releases them, and
 * counts are compared with an earlier reading rather than with fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"
#include "tests/toolkit/TestPackage.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "toolkit/SPXData.h"

namespace {

const unsigned char kRed[4] = {255, 0, 0, 255};

class ResourcesManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        root = testsupport::scratchDir("resources");
        savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(root);
        testsupport::writeAnimation(root, "member", "memberG", testsupport::simpleAnimation(8, 8, 3), 8, 8, kRed);
        testsupport::writeAnimation(root, "ui", "jinbi", testsupport::simpleAnimation(4, 4, 1), 4, 4, kRed);
    }
    void TearDown() override
    {
        // A test that leaves another name loaded has to add it to this list or release it itself,
        // or the entry stays in the shared manager for later tests.
        for (const char* name : {"memberG", "jinbi", "nopicture"})
            if (rm()->isSpxLoaded(name)) rm()->releaseSpx(name);
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot);
        EngineFixture::TearDown();
    }
    static ResourcesManager* rm() { return ResourcesManager::getInstance(); }
    // Searches every line logged since logLines was last cleared, so a text that an earlier step
    // also logs would match too early.
    bool logged(const std::string& text) const
    {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string root, savedRoot;
};

TEST_F(ResourcesManagerTest, LoadsByDirectoryAndNameAndSharesTheData)
{
    const int before = rm()->getSpxCount();
    rm()->loadSpx("member", "memberG");
    ASSERT_TRUE(rm()->isSpxLoaded("memberG"));
    EXPECT_EQ(rm()->getSpxCount(), before + 1);
    SPXData* data = rm()->getSpxData("memberG");
    EXPECT_EQ(data->getTotalFrameCount(), 3);
    EXPECT_FALSE(data->isDamaged());
    ASSERT_NE(data->getTexture2D(), nullptr);
    EXPECT_EQ(data->getTexture2D(), engine::TextureCache::getInstance()->textureForKey("member/memberG.png"));

    // Each call makes a separate node, but both nodes play the one SPXData held by the entry.
    HxSpriteX* a = rm()->getSpriteX("memberG");
    HxSpriteX* b = rm()->getSpriteX("memberG");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getData(), data);
    EXPECT_EQ(b->getData(), data);
    EXPECT_EQ(a->m_SequenceIndex, 0);
    EXPECT_FLOAT_EQ(a->getFrameFrequency(), 24.f);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(a));  // the caller does not own it
}

TEST_F(ResourcesManagerTest, OnDemandLoadBuildsTheSameAnimationOverAnOnDemandTexture)
{
    auto arrays = [](SPXData* d) {
        std::vector<float> all;
        for (int f = 0; f < d->getTotalFrameCount(); ++f) {
            // Each tile has six vertices of two floats, so all three arrays hold 12 floats per
            // tile.
            const int n = 12 * d->getTileCount(f);
            for (const float* a :
                 {d->getFrameVertices(f, false), d->getFrameVertices(f, true), d->getFrameTexCoords(f)})
                all.insert(all.end(), a, a + n);
        }
        return all;
    };
    rm()->loadSpx("member", "memberG");
    const std::vector<float> plain = arrays(rm()->getSpxData("memberG"));
    rm()->releaseSpx("memberG");
    // Releasing the entry and emptying the cache makes the on-demand load build its own texture
    // instead of finding the plain one.
    engine::TextureCache::getInstance()->removeAllTextures();

    rm()->loadSpxOnDemand("member", "memberG");
    SPXData* data = rm()->getSpxData("memberG");
    ASSERT_NE(data->getTexture2D(), nullptr);
    EXPECT_TRUE(data->getTexture2D()->isOnDemand());
    EXPECT_EQ(data->getTexture2D()->getPixelsWide(), 8);
    // Texture coordinates depend on the picture's size, so equal arrays show that the size was
    // already right when the on-demand data was built.
    EXPECT_EQ(arrays(data), plain);

    // Without its picture it is logged as a plain load is.
    logLines.clear();
    rm()->loadSpxOnDemand("member", "nopicture");
    EXPECT_TRUE(logged("'nopicture': picture 'member/nopicture.png' is missing"));
}

TEST_F(ResourcesManagerTest, LoadingANameAgainReplacesItsEntry)
{
    const char* names[] = {"memberG"};
    rm()->loadSpx("member", names, 1);
    engine::Texture2D* texture = rm()->getSpxData("memberG")->getTexture2D();
    HxSpriteX* old = rm()->getSpriteX("memberG");
    // The extra reference keeps this node usable after its entry has been replaced; it is given
    // back below.
    old->retain();
    const int count = rm()->getSpxCount();

    // The new file has five frames where the old one had three, so the frame count tells which
    // data is in use.
    testsupport::writeAnimation(root, "member", "memberG", testsupport::simpleAnimation(8, 8, 5), 8, 8, kRed);
    rm()->loadSpx("member", "memberG");
    EXPECT_EQ(rm()->getSpxCount(), count);
    EXPECT_EQ(rm()->getSpxData("memberG")->getTotalFrameCount(), 5);
    EXPECT_EQ(rm()->getSpxData("memberG")->getTexture2D(), texture);  // back from the texture cache
    // A node made before the replacement still plays the old data.
    EXPECT_EQ(old->getData()->getTotalFrameCount(), 3);
    old->release();

    // With a count of 0 the names are not loaded, although the array holds a valid one.
    rm()->loadSpx("member", names, 0);
    EXPECT_EQ(rm()->getSpxCount(), count);
}

TEST_F(ResourcesManagerTest, UnknownNamesAndMissingFilesAreLogged)
{
    EXPECT_EQ(rm()->getSpriteX("neverLoaded"), nullptr);
    EXPECT_TRUE(logged("neverLoaded"));
    // Nothing is asserted here: releasing a name that was never loaded just has to return
    // normally.
    rm()->releaseSpx("neverLoaded");

    // Only the animation file is written, with no picture beside it. The load still makes an
    // entry, and its sprite has a null texture.
    testsupport::writeBytes(root + "/affect/nopicture.sprite", testsupport::simpleAnimation(4, 4, 1).encode());
    rm()->loadSpx("affect", "nopicture");
    EXPECT_TRUE(logged("affect/nopicture.png"));
    HxSpriteX* sprite = rm()->getSpriteX("nopicture");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);

    rm()->loadSpx("ui", "missing");
    EXPECT_TRUE(logged("missing.sprite"));
    // A missing file still leaves an entry, with zero frames. TearDown() does not know this name,
    // so the test releases it itself.
    EXPECT_EQ(rm()->getSpxData("missing")->getTotalFrameCount(), 0);
    rm()->releaseSpx("missing");
}

TEST_F(ResourcesManagerTest, ReleaseDropsTheEntryAndItsTexture)
{
    rm()->loadSpx("ui", "jinbi");
    HxSpriteX* sprite = rm()->getSpriteX("jinbi");
    // This reference carries the node, and through it the data and texture, past the release of
    // the entry.
    sprite->retain();
    rm()->releaseSpx("jinbi");
    EXPECT_FALSE(rm()->isSpxLoaded("jinbi"));
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("ui/jinbi.png"), nullptr);
    EXPECT_EQ(rm()->getSpriteX("jinbi"), nullptr);
    // The surviving node keeps its data and picture.
    EXPECT_EQ(sprite->getData()->getTexture2D()->getPixelsWide(), 4);
    sprite->release();

    engine::Texture2D* t = rm()->loadTexture2D("ui", "jinbi");
    ASSERT_NE(t, nullptr);
    // The second load returns the cached texture. Loads are not counted: one releaseTexture2D() is
    // enough to take the key out of the cache, after which t is not used again.
    EXPECT_EQ(rm()->loadTexture2D("ui", "jinbi"), t);
    rm()->releaseTexture2D(t);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("ui/jinbi.png"), nullptr);
}

}  // namespace
