// Start-up through native init as the platform calls it, the context-loss
// path, and background and foreground in and out of a round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/GlobalObj.h"
#include "app/NativeEntry.h"
#include "app/ProjectConfig.h"
#include "engine/base/ScriptEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "scene/MyGame.h"
#include "script/ScriptFixture.h"
#include "sources/module/VornModule.h"
#include "support/RecordedAudio.h"
#include "toolkit/AudioManager.h"

namespace {

// Fixture for start-up and lifecycle tests. SetUp points the engine at the "basic" package and
// drops the director, so that the first nativeInit takes the first-start path. The tests then call
// the delegate's platform callbacks directly and judge the outcome by Lua globals, log counts,
// recorded audio requests and the notifications gathered in posted.
class LifecycleTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        root = testsupport::fixturePackage("basic");
        engine::FileUtils::getInstance()->setResourceRoot(root);
        // Native init decides by the director's view: none yet.
        engine::Director::purge();
        // The lambda copies the name pointer, which refers to a string literal and so stays valid
        // after the loop. Each notification appends its name and a space, which lets one string
        // comparison check order and number together.
        for (const char* name : {"APP_ENTER_BACKGROUND_EVENT", "APP_ENTER_FOREGROUND_EVENT", "event_come_to_foreground"})
            engine::NotificationCenter::getInstance()->addObserver(this, name,
                                                               [this, name](engine::Ref*) { posted += name + std::string(" "); });
    }
    void TearDown() override
    {
        // The observers capture this, so they are withdrawn before the fixture goes away; a later
        // notification would otherwise write into a destroyed string.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        ScriptFixture::TearDown();
    }
    void launch()
    {
        // 1280x720 is the frame size that the tests expect after start-up. The ASSERT below
        // returns from launch only, so the calling test carries on after a failure.
        NativeEntry::nativeInit(1280, 720);
        ASSERT_NE(NativeEntry::getDelegate(), nullptr);
    }
    // Into a round the way the scripts start one.
    void startRound()
    {
        exec("Link:getInstance():myAddScene()");
        // myAddScene only queues the new scene; it becomes the running scene when the next frame
        // is processed.
        frames(1);
        ASSERT_NE(dynamic_cast<MyGame*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    }
    // Looks at the operation name alone, over everything recorded since the last clearRequests. A
    // test has to clear the list just before the step it wants to judge.
    bool requested(const char* op) const
    {
        for (const engine::AudioRequest& r : testsupport::recordedAudio().requests())
            if (r.op == op) return true;
        return false;
    }

    std::string root;
    // Names of the observed notifications in the order they arrived, each followed by a space,
    // hence the trailing space in the expected strings.
    std::string posted;
};

TEST_F(LifecycleTest, FirstStartRunsTheMainScriptThenTheDataScripts)
{
    launch();
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), engine::GLView::getInstance());
    EXPECT_EQ(engine::GLView::getInstance()->getFrameSize().width, 1280.f);
    // The frame keeps the device size while the scene works in design units of 854x480.
    EXPECT_EQ(director->getWinSize().width, 854.f);
    EXPECT_EQ(director->getWinSize().height, 480.f);
    EXPECT_NE(engine::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    EXPECT_NE(director->getRunningScene(), nullptr);

    EXPECT_EQ(number("main_runs"), 1);
    EXPECT_EQ(text("link_at_start"), "true");
    EXPECT_EQ(text("order"), "main LinkData jiNeng ActorLinShiData RenWu ");
    EXPECT_EQ(text("startup_file"), root + "/scripts/main.lua");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
    // package's own script directory must come first in package.path, and whatever follows is left
    // open.
    EXPECT_EQ(text("package.path").rfind(root + "/scripts/?.lua", 0), 0u) << text("package.path");
    EXPECT_EQ(VornModule::getPackage(), "scripts/game/data");
    EXPECT_EQ(logged("no precompiled framework archive"), 1);
}

TEST_F(LifecycleTest, ARecreatedGLContextDoesNotRunTheScriptsAgain)
{
    launch();
    AppDelegate* delegate = NativeEntry::getDelegate();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The director now has a view, so both calls take the context-loss path: each logs one reload
    // and posts one event, while delegate, scene and script state stay as they were.
    NativeEntry::nativeInit(1280, 720);
    NativeEntry::nativeInit(720, 1280);
    EXPECT_EQ(NativeEntry::getDelegate(), delegate);
    EXPECT_EQ(engine::Application::getInstance(), delegate);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(number("main_runs"), 1);
    EXPECT_EQ(text("order"), "main LinkData jiNeng ActorLinShiData RenWu ");
    EXPECT_EQ(posted, "event_come_to_foreground event_come_to_foreground ");
    EXPECT_EQ(logged("reloading shaders and textures"), 2);
    // The last call passed 720x1280, yet the width is still 1280: a recreated context does not
    // change the frame size.
    EXPECT_EQ(engine::GLView::getInstance()->getFrameSize().width, 1280.f);
}

TEST_F(LifecycleTest, BackgroundDuringARoundShowsThePauseDialogOnceAndStaysPaused)
{
    launch();
    startRound();
    engine::Director* director = engine::Director::getInstance();
    AppDelegate* app = NativeEntry::getDelegate();
    testsupport::recordedAudio().clearRequests();

    // Pausing and animating are separate states. Going to the background sets the pause and stops
    // the animation; coming back restarts the animation, but during a round the pause stays until
    // the scripts lift it.
    app->applicationDidEnterBackground();
    EXPECT_EQ(text("table.concat(calls, ' ')"), "zhanting_UI");
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(requested("pauseMusic"));
    EXPECT_TRUE(requested("pauseAllEffects"));

    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(director->isPaused());

    // Again while the dialog is up: no second dialog.
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(text("table.concat(calls, ' ')"), "zhanting_UI");
    EXPECT_TRUE(director->isPaused());
    // Both trips post both events, although the dialog was opened only on the first.
    EXPECT_EQ(posted, "APP_ENTER_BACKGROUND_EVENT APP_ENTER_FOREGROUND_EVENT APP_ENTER_BACKGROUND_EVENT "
                      "APP_ENTER_FOREGROUND_EVENT ");

    // The scripts close the dialog.
    exec("Link:getInstance():getState()");
    // getState resumes the director as a side effect of the query, and that ends the pause left
    // over from the return.
    EXPECT_FALSE(director->isPaused());
}

TEST_F(LifecycleTest, BackgroundWithTheHeroDownOrFromAMenuResumesOnReturn)
{
    launch();
    engine::Director* director = engine::Director::getInstance();
    AppDelegate* app = NativeEntry::getDelegate();
    struct Case {
        const char* what;
        bool inRound;
        bool heroDown;
    } cases[] = {{"menu", false, false}, {"hero down", true, true}, {"menu, flag left set", false, true}};
    // The pause dialog needs a running round and a living hero. Each case breaks at least one of
    // these conditions, the last one both, so no dialog opens and the return must lift the pause
    // by itself.
    for (const Case& c : cases) {
        if (c.inRound) {
            startRound();
        } else {
            director->replaceScene(engine::Scene::create());
            frames(1);
        }
        // Set after the scene change, so the flag holds the case's value whatever the start of a
        // round does to it.
        GlobalObj::getInstance()->m_ActorDead = c.heroDown;
        exec("calls = {}");
        app->applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused()) << c.what;
        app->applicationWillEnterForeground();
        EXPECT_EQ(text("table.concat(calls, ' ')"), "") << c.what;
        EXPECT_FALSE(director->isPaused()) << c.what;
        EXPECT_TRUE(director->isAnimating()) << c.what;
    }
}

TEST_F(LifecycleTest, WithTheSoundOffReturningKeepsMusicAndEffectsSilent)
{
    launch();
    AppDelegate* app = NativeEntry::getDelegate();
    for (bool on : {false, true}) {
        exec(std::string("Link:getInstance():setSound(") + (on ? "true" : "false") + ")");
        app->applicationDidEnterBackground();
        // Cleared between the two callbacks, so that only requests made by the return to the
        // foreground are counted.
        testsupport::recordedAudio().clearRequests();
        app->applicationWillEnterForeground();
        EXPECT_EQ(requested("resumeMusic"), on);
        EXPECT_EQ(requested("resumeAllEffects"), on);
        // Holds for both settings: music that comes back is resumed where it stopped, not started
        // anew.
        EXPECT_FALSE(requested("playMusic"));
    }
}

TEST_F(LifecycleTest, ABackslashScriptPathYieldsTheRightSearchDirectory)
{
    for (const char* configured : {"$PROJDIR\\scripts\\main.lua", "scripts\\main.lua"}) {
        ProjectConfig::getInstance()->setScriptFile(configured);
        // Dropping the director and the delegate makes the next nativeInit a first start again.
        // The Lua state lives on, which is why main_runs is put back to 0 by hand.
        engine::Director::purge();
        NativeEntry::destroyDelegate();
        exec("main_runs = 0");
        launch();
        EXPECT_EQ(number("main_runs"), 1) << configured;
        // Both spellings, with $PROJDIR and relative, must end as the same absolute path with
        // forward slashes.
        EXPECT_EQ(text("startup_file"), root + "/scripts/main.lua") << configured;
        EXPECT_EQ(text("package.path").rfind(root + "/scripts/?.lua", 0), 0u) << text("package.path");
    }
}

TEST_F(LifecycleTest, AQuoteInTheScriptPathStaysInsideTheStartupString)
{
    // The double quotes in the directory name would end a Lua string literal early if the path
    // were pasted into it unescaped. The process id keeps parallel test runs out of each other's
    // directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gamelib \"quoted\" pkg " + std::to_string(::getpid()));
    // A recursive copy without an overwrite option fails on existing files, so leftovers of an
    // aborted run have to go first.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(root, dir, std::filesystem::copy_options::recursive);
    engine::FileUtils::getInstance()->setResourceRoot(dir.string());
    launch();
    EXPECT_EQ(number("main_runs"), 1);
    EXPECT_EQ(text("startup_file"), dir.string() + "/scripts/main.lua");
    std::filesystem::remove_all(dir);
}

TEST_F(LifecycleTest, AnEncryptedMainScriptRunsWithTheConfiguredKey)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gamelib_encrypted_pkg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(root, dir, std::filesystem::copy_options::recursive);
    const ProjectConfig& config = *ProjectConfig::getInstance();
    // Key and sign are read from the live configuration, so the script is encoded with the same
    // values that start-up uses to decode it.
    std::vector<unsigned char> bytes = engine::LuaStack::encodeScript("encrypted_main_ran = true\n",
                                                                      config.getXXTEAKey(), config.getXXTEASign());
    // Replaces the copied main.lua. Binary mode keeps the encoded bytes unchanged, and the
    // temporary stream closes at the end of the statement, so the file is complete before launch
    // reads it.
    std::ofstream(dir / "scripts/main.lua", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    engine::FileUtils::getInstance()->setResourceRoot(dir.string());
    launch();
    EXPECT_EQ(text("encrypted_main_ran"), "true");
    std::filesystem::remove_all(dir);
}

TEST_F(LifecycleTest, TheFrameworkArchivePreloadsItsChunks)
{
    ProjectConfig::getInstance()->setPrecompiledFrameworkPath("$PROJDIR/res/framework.zip");
    launch();
    EXPECT_EQ(text("require('framework.hello')"), "hello from the archive");
    EXPECT_EQ(logged("no precompiled framework archive"), 0);

    ProjectConfig::getInstance()->setPrecompiledFrameworkPath("$PROJDIR/res/framework.zip");
    // The path is valid again, so the switch alone has to keep the archive from being loaded.
    ProjectConfig::getInstance()->setLoadPrecompiledFramework(false);
    engine::Director::purge();
    NativeEntry::destroyDelegate();
    // package.preload lives in the Lua state; without a new engine the chunk registered by the
    // first start would still be there.
    engine::LuaEngine::destroyInstance();
    launch();
    // The fixture's L pointed into the destroyed engine and must be fetched anew before text uses
    // it.
    L = engine::LuaEngine::getInstance()->getLuaState();
    EXPECT_EQ(text("package.preload['framework.hello']"), "nil");
}

TEST_F(LifecycleTest, WithADebuggerTheWaitLabelShowsAndStartUpFollowsNextFrame)
{
    ProjectConfig::getInstance()->setDebuggerType(1);
    launch();
    engine::Scene* waiting = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->getChildrenCount(), 1u);
    auto* label = dynamic_cast<engine::LabelTTF*>(waiting->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "WAITING FOR CONNECT TO DEBUGGER...");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_EQ(label->getFontSize(), 32.f);
    // The label sits in the middle of the design resolution: 854 / 2 = 427 and 480 / 2 = 240.
    EXPECT_EQ(label->getPosition().x, 427.f);
    EXPECT_EQ(label->getPosition().y, 240.f);
    EXPECT_EQ(number("main_runs"), 0);
    // The data scripts do not wait for the debugger; only the main script is put off, so "main" is
    // absent from the order.
    EXPECT_EQ(text("order"), "LinkData jiNeng ActorLinShiData RenWu ");

    frames(1);
    EXPECT_EQ(number("main_runs"), 1);
    EXPECT_EQ(logged("debugger"), 1);
    // Two more frames show that the delayed start happens once and is not repeated every frame.
    frames(2);
    EXPECT_EQ(number("main_runs"), 1);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), waiting);
}

}  // namespace
