// Fixes the 854x480 design resolution every layout uses and, on the way,
// classifies the device screen by aspect ratio and by size.
#pragma once

namespace engine {
class GLView;
}

// Aspect-ratio class of the frame (longer side / shorter side).
enum HxScreenMode : int {
    HxScreenMode_16_9 = 0,
    HxScreenMode_3_2 = 1,
    HxScreenMode_5_3 = 2,
};

// Size class of the frame, by its longer side in pixels.
enum HxScreenSize : int {
    HxScreenSize_320 = 0,
    HxScreenSize_400 = 1,
    HxScreenSize_480 = 2,
    HxScreenSize_800 = 3,
    HxScreenSize_854 = 4,
    HxScreenSize_960x540 = 5,
    HxScreenSize_960 = 6,
    HxScreenSize_1280 = 7,
    HxScreenSize_1920 = 8,
};

class HxScreenChanger {
public:
    static constexpr float kDesignWidth = 854.f;
    static constexpr float kDesignHeight = 480.f;

    static HxScreenChanger* getInstance();
    virtual ~HxScreenChanger() = default;

    virtual HxScreenMode getMobileMode() { return m_MobileMode; }
    virtual void setMobileMode(HxScreenMode mode) { m_MobileMode = mode; }
    virtual HxScreenSize getMobileSizeType() { return m_MobileSizeType; }
    virtual void setMobileSizeType(HxScreenSize size) { m_MobileSizeType = size; }

    // analyseView, then adapterView. Called once at launch.
    void initView(engine::GLView* glView);
    // Classifies the frame; a ratio or length outside the tables keeps the
    // previous class.
    void analyseView(engine::GLView* glView);
    // 854x480, stretched over the whole frame (aspect not kept).
    void adapterView(engine::GLView* glView);

    // a - tolerance <= b <= a + tolerance.
    static bool isFlotEque(float a, float b, float tolerance);

private:
    HxScreenChanger() = default;

    HxScreenMode m_MobileMode = HxScreenMode_16_9;
    HxScreenSize m_MobileSizeType = HxScreenSize_320;
};
