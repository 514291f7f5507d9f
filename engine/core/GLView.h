// The window surface as the engine sees it: frame size in pixels, the
// design resolution everything is laid out in, and the mapping between.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Rect.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,   // design area stretched over the whole frame, aspect not kept
    ShowAll,    // letterboxed, aspect kept
    NoBorder,   // cropped, aspect kept
};

class GLView : public Ref {
public:
    // The process-wide view the host sets the frame size on.
    static GLView* getInstance();
    static GLView* create();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    const Size& getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Viewport in frame pixels (x, y from the lower-left corner).
    Rect getViewportRect() const;

    // A point in frame pixels (origin top-left, y down) in design points (y up).
    Vec2 convertFramePointToDesign(float frameX, float frameY) const;

    // Applies the viewport to the current GL context, if any.
    void applyViewport() const;

private:
    GLView() = default;
    void updateScale();
    void notifyDirector();

    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesignSize = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
};

}  // namespace engine
