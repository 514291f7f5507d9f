/*
 * Purges the director before and after each test, so that no scene or view passes from one test to
 * the next, and collects log lines in between.
 */
#include "support/EngineFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "support/RecordedAudio.h"

namespace testsupport {

void EngineFixture::SetUp()
{
    engine::Director::purge();
    recordedAudio();
    engine::setLogSink([this](const std::string& tag, const std::string& line) { logLines.push_back(tag + ": " + line); });
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(854, 480);
    view->setDesignResolutionSize(854, 480, engine::ResolutionPolicy::ExactFit);
    engine::Director::getInstance()->setOpenGLView(view);
}

void EngineFixture::TearDown()
{
    engine::Director::purge();
    engine::AutoreleasePool::getInstance()->drain();
    // The sink holds a pointer to this fixture, so it must go before the fixture does. Removing it
    // last still records what the purge logs.
    engine::setLogSink({});
}

void EngineFixture::frames(int n, float dt)
{
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
}

}  // namespace testsupport
