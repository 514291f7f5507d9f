/*
 * Turns the platform's launch, background and foreground calls into engine calls. Launch ties the
 * view and the script engine to the director, hands start-up to a StartupCall, runs the data
 * scripts and starts the picture preload. Going to the background stops the frame loop, the
 * director and the audio; coming back undoes this only as far as the sound switch and the round's
 * state allow. Both directions test the same two things, a running MyGame scene and m_ActorDead,
 * and must stay in step.
 */
#include "app/AppDelegate.h"

#include "app/DataScripts.h"
#include "app/GlobalObj.h"
#include "app/HxScreenChanger.h"
#include "app/Link.h"
#include "app/StartupCall.h"
#include "engine/actions/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "scene/MyGame.h"
#include "scene/RoundPreload.h"
#include "script/LuaEx.h"

namespace {

// The cast gives null for a scene of another type and also when no scene is running, so both count
// as outside a round.
bool inRound(engine::Director* director) { return dynamic_cast<MyGame*>(director->getRunningScene()) != nullptr; }

}  // namespace

// Because this is a copy, later changes to the shared configuration do not reach the debugger type
// tested at launch.
AppDelegate::AppDelegate() : m_ProjectConfig(*ProjectConfig::getInstance())
{
    // Made now so that it outlives the delegate at process end.
    engine::AudioEngine::getInstance();
    // The settings store's default home (FileUtils::defaultDataDirectory).
    engine::FileUtils::getInstance()->setApplicationName("oldwoman");
}

AppDelegate::~AppDelegate() { engine::AudioEngine::getInstance()->end(); }

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* glView = engine::GLView::getInstance();
    director->setOpenGLView(glView);
    // Has to come before start-up builds a scene, since layouts count in 854x480 design units and
    // not in device pixels.
    HxScreenChanger::getInstance()->initView(glView);
    director->setProjection(engine::Director::Projection::TwoD);
    engine::ScriptEngineManager::getInstance()->setScriptEngine(engine::LuaEngine::getInstance());

    StartupCall* call = StartupCall::create(this);
    if (m_ProjectConfig.getDebuggerType() != ProjectConfig::kDebuggerNone)
        startupAfterDebuggerLabel(call);
    else
        call->startup();

    for (const char* file : DataScripts::kFiles) LuaEx::runscript(DataScripts::kDirectory, file);
    // The round's pictures come in while the title is shown.
    RoundPreload::getInstance()->start();
    return true;
}

void AppDelegate::startupAfterDebuggerLabel(StartupCall* call)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    engine::LabelTTF* label = engine::LabelTTF::create(kDebuggerWaitText, "Arial", 32);
    engine::Size win = director->getWinSize();
    label->setPosition(win.width / 2, win.height / 2);
    scene->addChild(label);
    director->runWithScene(scene);
    // The action keeps the call alive until it runs.
    scene->runAction(engine::CallFunc::create(call, &StartupCall::startup));
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director* director = engine::Director::getInstance();
    // Asked for before pause() below, because after it isPaused() would be true and the dialog
    // would be skipped. A director that is already paused gets no second dialog.
    if (inRound(director) && !GlobalObj::getInstance()->m_ActorDead && !director->isPaused())
        GlobalObj::getInstance()->UI_ZhanTing();

    // Two separate stops: the foreground call restarts the animation in every case, but resumes
    // the director only under a condition.
    director->stopAnimation();
    director->pause();

    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::AudioEngine::getInstance()->pauseAllEffects();

    engine::NotificationCenter::getInstance()->postNotification("APP_ENTER_BACKGROUND_EVENT");
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director* director = engine::Director::getInstance();
    // Frames must run again even when the director stays paused, or the pause dialog could not be
    // shown.
    director->startAnimation();

    // With the sound switched off, the music and effects paused on the way to the background stay
    // paused.
    if (Link::getInstance()->getSound()) {
        engine::AudioEngine::getInstance()->resumeBackgroundMusic();
        engine::AudioEngine::getInstance()->resumeAllEffects();
    }

    engine::NotificationCenter::getInstance()->postNotification("APP_ENTER_FOREGROUND_EVENT");

    // In a round with the hero up, the pause dialog is on screen: the
    // scripts resume the director when the player closes it.
    if (!inRound(director) || GlobalObj::getInstance()->m_ActorDead) director->resume();
}
