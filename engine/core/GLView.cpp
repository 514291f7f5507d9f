/*
 * Maps between frame pixels and design points. The setters store a size, recompute the two scales
 * and only then have the director reapply its projection; the viewport and the point conversion
 * are worked out from those scales on demand.
 */
#include "engine/core/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"

namespace engine {

GLView* GLView::getInstance()
{
    static GLView* view = [] {
        auto* v = new GLView();  // kept for the process
        return v;
    }();
    return view;
}

GLView* GLView::create()
{
    return autoreleased(new GLView());
}

void GLView::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    updateScale();
    notifyDirector();
}

void GLView::notifyDirector()
{
    // The director's projection and viewport follow the view it draws with.
    Director* director = Director::getInstance();
    // A view the director does not draw with changes only its own numbers.
    if (director->getOpenGLView() == this) director->applyProjection();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.f || height <= 0.f) return;
    m_designSize = Size(width, height);
    m_hasDesignSize = true;
    m_policy = policy;
    updateScale();
    notifyDirector();
}

const Size& GLView::getDesignResolutionSize() const { return m_hasDesignSize ? m_designSize : m_frameSize; }

// Frame 1920x1080 with design 960x640 gives scales 2 and 1.6875. ShowAll takes 1.6875 for both, so
// the viewport is 1620x1080 at x 150; NoBorder takes 2, so it is 1920x1280 at y -100.
void GLView::updateScale()
{
    const Size& design = getDesignResolutionSize();
    // Until a design size is set the frame size stands in for it, and a frame still at zero would
    // divide by zero below.
    if (design.width <= 0.f || design.height <= 0.f) {
        m_scaleX = m_scaleY = 1.f;
        return;
    }
    m_scaleX = m_frameSize.width / design.width;
    m_scaleY = m_frameSize.height / design.height;
    if (m_policy == ResolutionPolicy::ShowAll) m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
    if (m_policy == ResolutionPolicy::NoBorder) m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
}

Rect GLView::getViewportRect() const
{
    const Size& design = getDesignResolutionSize();
    float w = design.width * m_scaleX;
    float h = design.height * m_scaleY;
    return Rect((m_frameSize.width - w) * 0.5f, (m_frameSize.height - h) * 0.5f, w, h);
}

Vec2 GLView::convertFramePointToDesign(float frameX, float frameY) const
{
    Rect vp = getViewportRect();
    float x = (frameX - vp.origin.x) / m_scaleX;
    // Frame pixels count down from the top; design points count up.
    float yFromBottom = m_frameSize.height - frameY;
    float y = (yFromBottom - vp.origin.y) / m_scaleY;
    return Vec2(x, y);
}

void GLView::applyViewport() const
{
    if (!GLContext::isAvailable()) return;
    Rect vp = getViewportRect();
    // The casts truncate; the added half rounds the size, so 1079.9999 becomes 1080 and no pixel
    // row is lost.
    glViewport(static_cast<GLint>(vp.origin.x), static_cast<GLint>(vp.origin.y), static_cast<GLsizei>(vp.size.width + 0.5f),
               static_cast<GLsizei>(vp.size.height + 0.5f));
}

}  // namespace engine
