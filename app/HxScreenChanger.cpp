#include "app/HxScreenChanger.h"

#include <algorithm>

#include "engine/core/GLView.h"

namespace {

// Reference ratios in the order they are tried; the first match wins.
struct RatioClass {
    float ratio;
    HxScreenMode mode;
};
// With the tolerance of 0.03 the bands do not overlap, so a ratio fits one row at most: 1280x720
// gives about 1.778 for the first, 800x480 about 1.667 for the second. A wider tolerance could
// make the order matter.
const RatioClass kRatioClasses[] = {
    {1.777777f, HxScreenMode_16_9},
    {1.666666f, HxScreenMode_5_3},
    {1.5f, HxScreenMode_3_2},
};
const float kRatioTolerance = 0.03f;

// Longer side in pixels -> size class; 960 depends on the shorter side.
struct LengthClass {
    int longer;
    HxScreenSize size;
};
const LengthClass kLengthClasses[] = {
    {320, HxScreenSize_320}, {400, HxScreenSize_400},   {480, HxScreenSize_480},
    {800, HxScreenSize_800}, {854, HxScreenSize_854},   {1280, HxScreenSize_1280},
    {1920, HxScreenSize_1920},
};

}  // namespace

HxScreenChanger* HxScreenChanger::getInstance()
{
    static HxScreenChanger* instance = new HxScreenChanger();  // kept for the process
    return instance;
}

void HxScreenChanger::initView(engine::GLView* glView)
{
    analyseView(glView);
    adapterView(glView);
}

bool HxScreenChanger::isFlotEque(float a, float b, float tolerance)
{
    return a - tolerance <= b && b <= a + tolerance;
}

void HxScreenChanger::analyseView(engine::GLView* glView)
{
    if (!glView) return;
    const engine::Size& frame = glView->getFrameSize();
    const float longer = std::max(frame.width, frame.height);
    const float shorter = std::min(frame.width, frame.height);
    // No ratio without a shorter side; the size class needs only the longer.
    if (shorter > 0.f) {
        const float ratio = longer / shorter;
        for (const RatioClass& c : kRatioClasses) {
            if (isFlotEque(ratio, c.ratio, kRatioTolerance)) {
                setMobileMode(c.mode);
                break;
            }
        }
    }

    const int length = static_cast<int>(longer);
    if (length == 960) {
        // Only the longer side is truncated: 540.5 is not 540.
        setMobileSizeType(shorter == 540.f ? HxScreenSize_960x540 : HxScreenSize_960);
        return;
    }
    for (const LengthClass& c : kLengthClasses) {
        if (c.longer == length) {
            setMobileSizeType(c.size);
            return;
        }
    }
}

void HxScreenChanger::adapterView(engine::GLView* glView)
{
    if (!glView) return;
    glView->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);
}
