// Screen classes by aspect ratio and size, and the fixed design resolution.
#include <gtest/gtest.h>

#include "app/HxScreenChanger.h"
#include "engine/core/GLView.h"
#include "support/EngineFixture.h"

namespace {

using HxScreenChangerTest = testsupport::EngineFixture;

// The mode follows the ratio of the longer side to the shorter, so turning a frame leaves its
// class unchanged. The match has some tolerance: 854 / 480 is about 1.779, not exactly 16:9, and
// 960 / 540.5 is about 1.776, yet both count as 16:9. The separate 960x540 size needs a shorter
// side of exactly 540, so 540.5 falls back to the plain 960 class.
TEST_F(HxScreenChangerTest, ClassifiesFrames)
{
    // Start values (mode, size) are set before each frame so that "keeps
    // the previous class" is visible.
    struct Case {
        float width, height;
        HxScreenMode mode;
        HxScreenSize size;
    } cases[] = {
        {1280, 720, HxScreenMode_16_9, HxScreenSize_1280},
        {720, 1280, HxScreenMode_16_9, HxScreenSize_1280},
        {800, 480, HxScreenMode_5_3, HxScreenSize_800},
        {480, 800, HxScreenMode_5_3, HxScreenSize_800},
        {480, 320, HxScreenMode_3_2, HxScreenSize_480},
        {854, 480, HxScreenMode_16_9, HxScreenSize_854},
        {960, 540, HxScreenMode_16_9, HxScreenSize_960x540},
        {960, 640, HxScreenMode_3_2, HxScreenSize_960},
        {1920, 1080, HxScreenMode_16_9, HxScreenSize_1920},
        {400, 240, HxScreenMode_5_3, HxScreenSize_400},
        {320, 240, HxScreenMode(7), HxScreenSize_320},  // 4:3 keeps the mode
        {1024, 768, HxScreenMode(7), HxScreenSize(9)},  // neither class changes
        // The size comes from the longer side whatever the shorter one is;
        // only the longer side is truncated.
        {1280, 0, HxScreenMode(7), HxScreenSize_1280},
        {0, 800, HxScreenMode(7), HxScreenSize_800},
        {960.5f, 540, HxScreenMode_16_9, HxScreenSize_960x540},
        {960, 540.5f, HxScreenMode_16_9, HxScreenSize_960},
    };
    HxScreenChanger* changer = HxScreenChanger::getInstance();
    engine::GLView* view = engine::GLView::create();
    for (const Case& c : cases) {
        // The changer is shared by all cases and keeps a class it cannot replace. Values outside
        // the expected classes are therefore set again each time, or a result left by the previous
        // frame could pass for a new one.
        changer->setMobileMode(HxScreenMode(7));
        changer->setMobileSizeType(HxScreenSize(9));
        view->setFrameSize(c.width, c.height);
        changer->analyseView(view);
        EXPECT_EQ(changer->getMobileMode(), c.mode) << c.width << "x" << c.height;
        EXPECT_EQ(changer->getMobileSizeType(), c.size) << c.width << "x" << c.height;
    }
}

// The 1280x800 frame has a different ratio from the 854x480 design, so each axis gets its own
// scale: about 1.499 across and 1.667 up. A policy that keeps the proportions would give equal
// scales and fail here.
TEST_F(HxScreenChangerTest, InitViewStretchesTheDesignResolutionOverTheFrame)
{
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(1280, 800);
    HxScreenChanger::getInstance()->initView(view);
    EXPECT_EQ(view->getDesignResolutionSize().width, 854.f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 480.f);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1280.f / 854.f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 800.f / 480.f);
}

// The band reaches to both sides of the value: a difference of 0.02 lies within 0.03 and 0.04 does
// not. With a tolerance of 0, equal values must still match, so the comparison cannot be a strict
// less-than.
TEST_F(HxScreenChangerTest, ToleranceBand)
{
    EXPECT_TRUE(HxScreenChanger::isFlotEque(1.5f, 1.5f, 0.f));
    EXPECT_TRUE(HxScreenChanger::isFlotEque(1.5f, 1.52f, 0.03f));
    EXPECT_TRUE(HxScreenChanger::isFlotEque(1.5f, 1.48f, 0.03f));
    EXPECT_FALSE(HxScreenChanger::isFlotEque(1.5f, 1.54f, 0.03f));
    EXPECT_FALSE(HxScreenChanger::isFlotEque(1.5f, 1.46f, 0.03f));
}

}  // namespace
