// Runs the frame: ticks the scheduler (actions, updates, timers), swaps in
// a requested scene, visits and draws the running scene, drains the
// autorelease pool. The host calls mainLoop once per frame with its dt.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Accelerometer.h"
#include "engine/core/FrameTiming.h"

namespace engine {

class ActionManager;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    enum class Projection { TwoD };

    static Director* getInstance();
    // The director if there is one; never makes one (for destructors, which
    // may run while or after it is torn down).
    static Director* existingInstance();
    // Tears the process-wide director down (tests use it between cases).
    static void purge();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view.get(); }
    // The design size; the frame size while no design resolution is set.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;

    Scene* getRunningScene() const { return m_runningScene.get(); }
    void runWithScene(Scene* scene);
    // Takes effect at the scene-swap step of the next frame (or of this one
    // when called during its tick).
    void replaceScene(Scene* scene);
    Scene* getNextScene() const { return m_nextScene.get(); }

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // The application asks to end (a quit button, Back on the first
    // screen); the host closes it when it next looks.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    void setProjection(Projection projection);
    // Applies projection and viewport for the current view (after a resize).
    void applyProjection();
    // Blending, depth test off, clear colour: the state drawing assumes.
    void setGLDefaultValues();
    void setClearColor(float r, float g, float b, float a);

    // One frame of dt seconds.
    void mainLoop(float dt);
    // The draw step alone (visit the running scene).
    void drawScene();
    unsigned long getTotalFrames() const { return m_totalFrames; }
    // The split of the last mainLoop frame (statistics only).
    const FrameTiming& getLastFrameTiming() const { return m_lastFrameTiming; }
    // dt the last tick used (0 on the first frame after a resume).
    float getDeltaTime() const { return m_deltaTime; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }

    // Touches in frame pixels (origin top-left), converted through the view.
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys);

    // The one accelerometer delegate (not owned), or null.
    void setAccelerometerDelegate(AccelerometerDelegate* delegate) { m_accelerometerDelegate = delegate; }
    AccelerometerDelegate* getAccelerometerDelegate() const { return m_accelerometerDelegate; }
    void deliverAcceleration(const Acceleration& acceleration);
    const Acceleration& getLastAcceleration() const { return m_lastAcceleration; }

private:
    Director();
    ~Director();
    void setNextScene();

    RefPtr<GLView> m_view;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    AccelerometerDelegate* m_accelerometerDelegate = nullptr;
    Acceleration m_lastAcceleration;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_animating = true;
    bool m_nextDeltaTimeZero = false;
    float m_deltaTime = 0.f;
    unsigned long m_totalFrames = 0;
    FrameTiming m_lastFrameTiming;
    float m_clearColor[4] = {0.f, 0.f, 0.f, 1.f};
    Projection m_projection = Projection::TwoD;
};

}  // namespace engine
