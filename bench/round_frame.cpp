// One frame of a running round's logic, headless: the game scene's walk
// over the world manager, the play field's bookkeeping and 300 plain game
// objects moving by angle and clamped to the arena.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/LinkBinding.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/ScriptEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"

namespace {

const float kDt = 1.f / 60.f;

// A plain object: straight along its angle, turned back at the arena.
class Walker : public GameObj {
public:
    static Walker* create()
    {
        auto* w = new Walker();
        w->init();
        w->autorelease();
        return w;
    }
    void doUpdate(float dt) override
    {
        moveByAngle(dt);
        if (boundaryLimit() != Boundary_None) setMoveAngle(getMoveAngle() + 180.f - 30.f);
    }
};

std::string sourceDir()
{
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/bench/"));
}

// The sample package beside the benchmark in the build tree.
std::string packageDir()
{
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/demo-package";
}

MyGame* startRound()
{
    engine::setLogSink([](const std::string&, const std::string&) {});
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(854, 480);
    view->setDesignResolutionSize(854, 480, engine::ResolutionPolicy::ExactFit);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::AudioEngine::getInstance()->setForceSilent(true);
    engine::FileUtils::getInstance()->addSearchPath(packageDir());
    engine::ScriptEngineManager::getInstance()->setScriptEngine(engine::LuaEngine::getInstance());
    lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
    luaopen_Link(L);
    std::ifstream in(sourceDir() + "/tests/fixtures/app/round/round_data.lua");
    std::stringstream data;
    data << in.rdbuf();
    const std::string code = data.str();
    if (luaL_loadbuffer(L, code.data(), code.size(), "round_data") != 0 || lua_pcall(L, 0, 0, 0) != 0)
        std::fprintf(stderr, "round_frame: the round's data script failed\n");
    lua_settop(L, 0);

    srand48(1);
    MyGame* game = MyGame::create();
    engine::Director::getInstance()->runWithScene(game);
    engine::Director::getInstance()->mainLoop(kDt);
    game->unschedule("setKaiShiYouYi");
    game->setKaiShiYouYi(0.f);
    return game;
}

void BM_RoundFrame(benchmark::State& state)
{
    MyGame* game = startRound();
    engine::Node* field = game->getCurLayer();
    Walker* watched = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        Walker* w = Walker::create();
        w->setPosition(static_cast<float>(60 + lrand48() % 734), static_cast<float>(80 + lrand48() % 320));
        w->setMoveAngle(static_cast<float>(lrand48() % 360));
        w->setSpeeed(static_cast<float>(50 + lrand48() % 200));
        w->setBodyRadius(20.f);
        field->addChild(w, 2);
        watched = w;
    }
    field->sortAllChildren();
    const engine::Vec2 start = watched->getPosition();
    for (auto _ : state) game->update(kDt);
    if (watched->getPosition() == start) state.SkipWithError("the objects did not move");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Director::purge();
    engine::AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_RoundFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
