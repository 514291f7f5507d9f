// The title's preload of the round's pictures: the plain ones are cached
// and uploaded before a round, quietly; the effect sheets wait for their
// first draw; a round then finds every picture where it would have put it.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "scene/MyGame.h"
#include "scene/RoundAnimations.h"
#include "scene/RoundFixture.h"
#include "scene/RoundPreload.h"
#include "support/HeadlessGL.h"

namespace {

class RoundPreloadTest : public testsupport::RoundFixture {
protected:
    void SetUp() override
    {
        RoundFixture::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // The sanitized round program checks the game's memory; the GL
        // driver's own allocations (JIT code, unknown to LeakSanitizer)
        // would only be noise there.
        GTEST_SKIP() << "needs the GL driver";
#endif
        if (!testsupport::HeadlessGL::acquire()) GTEST_SKIP() << testsupport::HeadlessGL::lastError();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::GLContext::setAvailable(false);
        RoundFixture::TearDown();
    }
    static engine::Texture2D* cached(const RoundAnimation& a)
    {
        return engine::TextureCache::getInstance()->textureForKey(a.picture());
    }
};

TEST_F(RoundPreloadTest, TheTitleUploadsThePlainPicturesAndLeavesTheEffectSheetsForTheirFirstDraw)
{
    RoundPreload* preload = RoundPreload::getInstance();
    preload->start();
    ASSERT_TRUE(preload->isRunning());
    step();  // the first frame is left alone
    for (size_t i = 0; i < kRoundAnimationCount; ++i) EXPECT_EQ(cached(kRoundAnimations[i]), nullptr);
    for (int i = 0; i < 600 && preload->isRunning(); ++i) step();
    ASSERT_FALSE(preload->isRunning());
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    for (size_t i = 0; i < kRoundAnimationCount; ++i) {
        const RoundAnimation& a = kRoundAnimations[i];
        engine::Texture2D* t = cached(a);
        if (a.onDemand) {
            EXPECT_EQ(t, nullptr) << a.name;
        } else {
            ASSERT_NE(t, nullptr) << a.name;
            EXPECT_TRUE(t->isUploaded()) << a.name;
        }
    }

    // The round reuses what came in and sizes the sheets from their headers.
    startRound();
    for (size_t i = 0; i < kRoundAnimationCount; ++i) {
        const RoundAnimation& a = kRoundAnimations[i];
        engine::Texture2D* t = cached(a);
        ASSERT_NE(t, nullptr) << a.name;
        EXPECT_EQ(t->isOnDemand(), a.onDemand) << a.name;
        EXPECT_GT(t->getPixelsWide(), 0) << a.name;
    }
}

TEST_F(RoundPreloadTest, ARoundStartedFirstStopsThePreload)
{
    RoundPreload* preload = RoundPreload::getInstance();
    preload->start();
    startRound();
    step();
    EXPECT_FALSE(preload->isRunning());
}

}  // namespace
