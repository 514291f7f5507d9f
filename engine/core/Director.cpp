#include "engine/core/Director.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/GLView.h"
#include "engine/core/HeapTuning.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

namespace {
Director* g_director = nullptr;
// The action manager steps before every other update target.
constexpr int kActionManagerPriority = -0x7fffffff;
// On-demand textures (large pictures seldom drawn) undrawn for this many
// frames give their storage back; checked this often. A second: a played
// round rarely draws a sheet again after longer, and power-ups taken in a
// row would otherwise keep every sheet of the run at once.
constexpr unsigned long kIdleTextureFrames = 60;
constexpr unsigned long kIdleTextureCheckFrames = 10;
}  // namespace

Director* Director::getInstance()
{
    if (!g_director) g_director = new Director();
    return g_director;
}

// Unlike getInstance(), this never creates a director, so it can return null.
Director* Director::existingInstance() { return g_director; }

void Director::purge()
{
    // The pointer stays set while the destructor runs, so code called from there that asks for the
    // director gets this one and does not create another. Objects waiting in the pool are released
    // afterwards, when existingInstance() is already null.
    delete g_director;
    g_director = nullptr;
    AutoreleasePool::getInstance()->drain();
}

Director::Director()
{
    keepHeapBetweenFrames();
    m_scheduler = Scheduler::create();
    m_actionManager = ActionManager::create();
    ActionManager* actions = m_actionManager.get();
    // The lambda captures a raw pointer, which holds no reference; the destructor unschedules it
    // before letting go of the action manager.
    m_scheduler->scheduleUpdate(actions, kActionManagerPriority, false, [actions](float dt) { actions->update(dt); });
    m_touchDispatcher = std::make_unique<TouchDispatcher>();
}

Director::~Director()
{
    if (m_runningScene) {
        // The scene leaves while the scheduler, actions and dispatcher still exist, so its exit
        // and cleanup code can use them.
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene.reset();
    m_nextScene.reset();
    // Nodes kept only by their actions die here, and a layer among them
    // still leaves the touch dispatcher: it goes last.
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAllForTarget(m_actionManager.get());
    m_touchDispatcher.reset();
    m_actionManager.reset();
    // Nodes that die with the scheduler's functions look for it: reset()
    // clears the member before the release.
    m_scheduler.reset();
    m_view.reset();
}

void Director::setOpenGLView(GLView* view)
{
    if (view == m_view.get()) return;
    m_view = view;
    // The projection is built from the view's design size, so it must be reloaded here. With a
    // null view it stays at the identity.
    applyProjection();
}

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size(); }

Size Director::getWinSizeInPixels() const { return m_view ? m_view->getFrameSize() : Size(); }

// Enters the scene at once only when none is running; otherwise the scene is queued as in
// replaceScene().
void Director::runWithScene(Scene* scene)
{
    if (!scene) return;
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) return;
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // Only queued: mainLoop switches after the scheduler update, so a scene can replace itself
    // from its own update without being destroyed under it. A second call before the switch
    // overwrites the first, whose scene is then never entered.
    m_nextScene = scene;
}

// Requires a queued scene, which mainLoop checks before the call.
void Director::setNextScene()
{
    // The queue is emptied before any hook runs, so a replaceScene() made from onEnter() is kept
    // for the next frame.
    RefPtr<Scene> next = std::move(m_nextScene);
    if (m_runningScene) {
        m_runningScene->onExit();
        m_runningScene->cleanup();
        // The director drops the old scene before the new one enters, so both need not be alive
        // through the new scene's setup.
        m_runningScene.reset();
    }
    m_runningScene = std::move(next);
    m_runningScene->onEnter();
    m_runningScene->onEnterTransitionDidFinish();
}

void Director::pause()
{
    // Only the scheduler update is skipped; drawing and queued scene changes go on.
    m_paused = true;
}

void Director::resume()
{
    // Resuming while not paused must not zero the next delta, or running actions would lose a
    // frame of time.
    if (!m_paused) return;
    m_paused = false;
    m_nextDeltaTimeZero = true;
}

// From here mainLoop only drains the pool: no update, scene change, drawing or frame count until
// startAnimation().
void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation()
{
    m_animating = true;
    m_nextDeltaTimeZero = true;
}

void Director::setProjection(Projection projection)
{
    m_projection = projection;
    applyProjection();
}

void Director::applyProjection()
{
    Size size = getWinSize();
    MatrixStack::projection().reset();
    MatrixStack::modelView().reset();
    // An empty size would make the orthographic divisors zero. For a valid size, one unit is one
    // design point with the origin at the lower left, and z = 0 lies midway in the depth range.
    if (size.width > 0.f && size.height > 0.f)
        MatrixStack::projection().load(Mat4::orthographic(0.f, size.width, 0.f, size.height, -1024.f, 1024.f));
    if (m_view) m_view->applyViewport();
}

void Director::setGLDefaultValues()
{
    if (!GLContext::isAvailable()) return;
    // Queued quads are drawn first, under the state they were queued for.
    SpriteBatcher::flush();
    glEnable(GL_BLEND);
    // This blend expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(m_clearColor[0], m_clearColor[1], m_clearColor[2], m_clearColor[3]);
    // The blend set here bypassed the cache.
    GLStateCache::invalidate();
    applyProjection();
}

void Director::setClearColor(float r, float g, float b, float a)
{
    m_clearColor[0] = r;
    m_clearColor[1] = g;
    m_clearColor[2] = b;
    m_clearColor[3] = a;
    // The stored colour is enough without a context; setGLDefaultValues() applies it later.
    if (GLContext::isAvailable()) glClearColor(r, g, b, a);
}

void Director::mainLoop(float dt)
{
    if (!m_animating) {
        AutoreleasePool::getInstance()->drain();
        return;
    }
    if (m_nextDeltaTimeZero) {
        dt = 0.f;
        m_nextDeltaTimeZero = false;
    }
    if (!(dt >= 0.f) || dt == HUGE_VALF) dt = 0.f;  // negative, NaN or infinite: no time passed
    m_deltaTime = dt;

    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    const Clock::time_point start = Clock::now();
    if (!m_paused) m_scheduler->update(dt);
    if (m_nextScene) setNextScene();
    const Clock::time_point logicDone = Clock::now();
    const unsigned callsBefore = GLStateCache::drawCalls();
    Texture2D::setFrameClock(m_totalFrames);
    drawScene();
    m_lastFrameTiming.logicMs = ms(start, logicDone);
    m_lastFrameTiming.drawMs = ms(logicDone, Clock::now());
    m_lastFrameTiming.drawCalls = GLStateCache::drawCalls() - callsBefore;
    // After drawing: a sound device asked for starts opening now (not in
    // competition with the first frame), one opened plays what was asked.
    AudioEngine::getInstance()->poll();
    if (m_totalFrames % kIdleTextureCheckFrames == 0)
        TextureCache::getInstance()->releaseIdleTextures(m_totalFrames, kIdleTextureFrames);
    ++m_totalFrames;
    AutoreleasePool::getInstance()->drain();
}

void Director::drawScene()
{
    bool gl = GLContext::isAvailable();
    if (gl) {
        SpriteBatcher::flush();  // quads queued outside a frame belong before the clear
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (m_runningScene) {
        // Each visit starts from the identity, so no transform carries over from the previous
        // frame. The scene is visited even without a GL context.
        MatrixStack::modelView().reset();
        m_runningScene->visit();
    }
    // Sprites queue their quads; the frame is complete only once they are drawn.
    if (gl) SpriteBatcher::flush();
}

namespace {
// Pairs the coordinates up to the shorter list; without a view they pass through unconverted.
std::vector<Vec2> toDesign(GLView* view, const std::vector<float>& xs, const std::vector<float>& ys)
{
    std::vector<Vec2> points;
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        points.push_back(view ? view->convertFramePointToDesign(xs[i], ys[i]) : Vec2(xs[i], ys[i]));
    return points;
}
}  // namespace

// The four touch handlers differ only in the phase they pass on.
void Director::handleTouchesBegin(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys)
{
    m_touchDispatcher->handleTouches(TouchPhase::Began, ids, toDesign(m_view.get(), xs, ys));
}

void Director::handleTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys)
{
    m_touchDispatcher->handleTouches(TouchPhase::Moved, ids, toDesign(m_view.get(), xs, ys));
}

void Director::handleTouchesEnd(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys)
{
    m_touchDispatcher->handleTouches(TouchPhase::Ended, ids, toDesign(m_view.get(), xs, ys));
}

void Director::handleTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys)
{
    m_touchDispatcher->handleTouches(TouchPhase::Cancelled, ids, toDesign(m_view.get(), xs, ys));
}

void Director::deliverAcceleration(const Acceleration& acceleration)
{
    // Stored before the delegate is called, so the latest reading is kept even when there is no
    // delegate.
    m_lastAcceleration = acceleration;
    if (m_accelerometerDelegate) m_accelerometerDelegate->didAccelerate(acceleration);
}

}  // namespace engine
