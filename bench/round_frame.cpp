// One frame of a running round's logic, headless: the game scene's walk
// over the world manager, the play field's bookkeeping and 300 plain game
// objects moving by angle and clamped to the arena; the same round with
// 200 monsters of mixed kinds and move-AIs after the hero; 300 shots among
// 200 monsters; and the heavy scene (monsters, gatling gun, swords, vortex
// and staffs at once), headless and drawn at 854x480.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/LinkBinding.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/ScriptEngine.h"
#include "enemies/Monster.h"
#include "engine/base/ObjectArray.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/SpriteBatcher.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/PropGroup.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "world/GameObj.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/ShotType.h"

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

// The round's data script, then `extra` (more script settings, may be
// null), then a fresh round past its start delay. With a GL context made
// current beforehand the round's pictures are uploaded into it.
MyGame* startRound(const char* extra = nullptr)
{
    engine::setLogSink([](const std::string&, const std::string&) {});
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(854, 480);
    view->setDesignResolutionSize(854, 480, engine::ResolutionPolicy::ExactFit);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::AudioEngine::instance().setForceSilent(true);
    engine::FileUtils::instance().addSearchPath(packageDir());
    engine::ScriptEngineManager::instance().setScriptEngine(engine::LuaEngine::getInstance());
    lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
    luaopen_Link(L);
    std::ifstream in(sourceDir() + "/tests/fixtures/app/round/round_data.lua");
    std::stringstream data;
    data << in.rdbuf();
    std::string code = data.str();
    if (extra) code += std::string("\n") + extra;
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
    engine::AutoreleasePool::instance().drain();
}
BENCHMARK(BM_RoundFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// 300 straight shots among 200 monsters: every shot tests every monster
// every frame. The monsters stand in Run with a hit count no hit changes,
// so every pair is a full contact test and nobody dies; a shot that leaves
// the arena comes back in at the other side after the frame.
void BM_ShotsAmongMonsters(benchmark::State& state)
{
    MyGame* game = startRound();
    GameObjManager* world = GameObjManager::getInstance();
    const int kinds[] = {MonsterKind::ShiSheng, MonsterKind::NanGuaGuai, MonsterKind::TwoHitA,
                         MonsterKind::TwoHitB, MonsterKind::ShiTouRen};
    for (int i = 0; i < state.range(1); ++i) {
        Monster* m = world->createMonster(kinds[i % 5], MoveAI::idleAI);
        m->setPosition(static_cast<float>(60 + lrand48() % 734), static_cast<float>(80 + lrand48() % 320));
        m->setState(ObjectState::Run);
        m->m_Hits = 4;
    }
    std::vector<Shot*> shots;
    for (int i = 0; i < state.range(0); ++i) {
        Shot* s = world->createShot(ShotType::PaoPaoQiang);
        s->setPosition(static_cast<float>(lrand48() % 854), static_cast<float>(lrand48() % 480));
        s->setMoveAngle(static_cast<float>(lrand48() % 360));
        s->setJiNeng_ID(4);
        s->setLifeTime(1e9f);
        shots.push_back(s);
    }
    game->getCurLayer()->sortAllChildren();
    long hurt = 0;
    for (auto _ : state) {
        game->update(kDt);
        for (Shot* s : shots) {
            const engine::Vec2 p = s->getPosition();
            if (p.x < 0.f || p.x > 854.f) s->setPositionX(p.x < 0.f ? p.x + 854.f : p.x - 854.f);
            if (p.y < 0.f || p.y > 480.f) s->setPositionY(p.y < 0.f ? p.y + 480.f : p.y - 480.f);
        }
    }
    for (engine::Ref* r : *world->getMonsters())
        if (static_cast<Monster*>(r)->getState() != ObjectState::Run) ++hurt;
    if (hurt) state.SkipWithError("a monster left Run");
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
    engine::Director::purge();
    engine::AutoreleasePool::instance().drain();
}
BENCHMARK(BM_ShotsAmongMonsters)->Args({300, 200})->Unit(benchmark::kMicrosecond);

// Monsters by share: mostly chasers, some fleeing (with and without the
// bounce), a few idle. Kinds cycle through all six.
const int kMonsterAIs[] = {
    MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI,
    MoveAI::moveToPlayerAI, MoveAI::getAwayAI_2,    MoveAI::getAwayAI_2,    MoveAI::getAwayAI,
    MoveAI::idleAI,         MoveAI::lineMoveAi,
};

void BM_RoundFrameMonsters(benchmark::State& state)
{
    MyGame* game = startRound();
    GameObjManager* world = GameObjManager::getInstance();
    // The test places the monsters; the waves would keep adding more.
    world->setMonsterCreater(nullptr);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const int kind = 1 + i % 6;
        Monster* m = world->createMonster(kind, kMonsterAIs[i % 10]);
        m->setPosition(static_cast<float>(60 + lrand48() % 734), static_cast<float>(80 + lrand48() % 320));
        m->setMoveAngle(static_cast<float>(lrand48() % 360));
        m->setScale(1.f);
        m->setState(ObjectState::Run);
    }
    game->getCurLayer()->sortAllChildren();
    auto* first = static_cast<Monster*>(world->getMonsters()->objectAt(0));
    first->retain();
    const engine::Vec2 start = first->getPosition();
    for (auto _ : state) game->update(kDt);
    if (first->getPosition() == start) state.SkipWithError("the monsters did not move");
    first->release();
    state.counters["monsters_left"] = static_cast<double>(world->getMonsters()->count());
    state.SetItemsProcessed(state.iterations() * count);
    engine::Director::purge();
    engine::AutoreleasePool::instance().drain();
}
// 3000 frames, 50 s of play: before the background change at 100 s
// clears the field, so the monsters stay on it the whole time.
BENCHMARK(BM_RoundFrameMonsters)->Arg(200)->Iterations(3000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The heavy scene: 200 monsters of mixed kinds and move-AIs after the hero
// in the gatling gun's mode, a DuGuJiuJian's 50 swords over the arena, the
// XiXinDaFa vortex at the hero and the two staffs around her, all at once.
// Monsters need four hits (no hit changes them, so every test stays a full
// one and the field stays full); the ZuoGui, which shields the rest of the
// list from shots, come last. The gatling mode is taken again whenever its
// five seconds run out; the swords and the vortex last the whole run.
const char* const kHeavyLevels =
    "renwu_t.baodongjiaya = 1 renwu_t.JiNeng_23_Lv = 2 renwu_t.JiNeng_22_Lv = 2 renwu_t.JiNeng_21_Lv = 3";

class HeavyScene {
public:
    explicit HeavyScene(int monsters) : m_Game(startRound(kHeavyLevels))
    {
        GameObjManager* world = GameObjManager::getInstance();
        world->setMonsterCreater(nullptr);
        world->setPropCreater(nullptr);
        const int kinds[] = {MonsterKind::ShiSheng, MonsterKind::NanGuaGuai, MonsterKind::TwoHitA,
                             MonsterKind::TwoHitB, MonsterKind::ShiTouRen};
        const int zuoGui = monsters / 20;
        for (int i = 0; i < monsters; ++i) {
            const int kind = i < monsters - zuoGui ? kinds[i % 5] : MonsterKind::ZuoGui;
            Monster* m = world->createMonster(kind, kMonsterAIs[i % 10]);
            m->setPosition(static_cast<float>(60 + lrand48() % 734), static_cast<float>(80 + lrand48() % 320));
            m->setMoveAngle(static_cast<float>(lrand48() % 360));
            m->setScale(1.f);
            m->setState(ObjectState::Run);
            m->m_Hits = 4;
        }
        m_Hero = world->getActor();
        m_Hero->eatProp(PropGroup::XiXinDaFa * 3);
        if (auto* vortex = dynamic_cast<Shot*>(world->getCurLayer()->getChildByTag(ChildTag::Vortex)))
            vortex->setLifeTime(1e9f);
        m_Swords = world->createShot(ShotType::DuGuJiuJian);
        if (m_Swords) m_Swords->setLifeTime(1e9f);
        m_Hero->eatProp(PropGroup::GeLinJiQiang * 3);
        m_Game->getCurLayer()->sortAllChildren();
    }

    // Takes the gatling gun again where its mode ran out in the last frame.
    void keepGatling()
    {
        if (m_Hero->getMode() != ActorMode::GeLinJiQiang) m_Hero->eatProp(PropGroup::GeLinJiQiang * 3);
    }
    // One whole frame through the director: the actions (the gatling's
    // wind-up and firing, the swords' growth) step there, not in the
    // scene's own update. Returns the frame's logic milliseconds.
    double step()
    {
        keepGatling();
        engine::Director::getInstance()->mainLoop(kDt);
        return engine::Director::getInstance()->getLastFrameTiming().logicMs;
    }

    // What is wrong with the scene after the run, or null.
    const char* fault()
    {
        keepGatling();
        GameObjManager* world = GameObjManager::getInstance();
        if (!m_Swords || m_Swords->getChildrenCount() < 50) return "fewer than 50 swords";
        if (!world->getCurLayer()->getChildByTag(ChildTag::Vortex)) return "no vortex";
        if (!world->getCurLayer()->getChildByTag(ChildTag::FirstStaff) ||
            !world->getCurLayer()->getChildByTag(ChildTag::SecondStaff))
            return "not two staffs";
        if (m_Hero->getMode() != ActorMode::GeLinJiQiang) return "the hero left the gatling mode";
        return nullptr;
    }

    // Shots on the field now (the gatling's bullets among them).
    static size_t shotsOnField()
    {
        size_t shots = 0;
        for (engine::Node* n : GameObjManager::getInstance()->getCurLayer()->getChildren())
            if (dynamic_cast<Shot*>(n)) ++shots;
        return shots;
    }

private:
    MyGame* m_Game;
    Actor* m_Hero = nullptr;
    Shot* m_Swords = nullptr;
};

void BM_HeavyRoundFrame(benchmark::State& state)
{
    HeavyScene scene(static_cast<int>(state.range(0)));
    size_t shots = 0;
    for (auto _ : state) {
        state.SetIterationTime(scene.step() / 1000.0);
        shots += HeavyScene::shotsOnField();
    }
    if (const char* fault = scene.fault()) state.SkipWithError(fault);
    state.counters["monsters_left"] = static_cast<double>(GameObjManager::getInstance()->getMonsters()->count());
    state.counters["shots_mean"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
    engine::Director::purge();
    engine::AutoreleasePool::instance().drain();
}
// Timed by the director's own split: its logic part (scheduler, actions,
// scene change), without the node walk's drawing.
BENCHMARK(BM_HeavyRoundFrame)
    ->Arg(200)
    ->Iterations(3000)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The heavy scene drawn at 854x480 into a headless GL ES 2.0 context: the
// whole frame (logic, the node walk's drawing, the batcher's flush) up to
// glFinish. Run with LP_NUM_THREADS=2 for the phone-like figure.
void BM_HeavyRoundFrameDrawn(benchmark::State& state)
{
    engine::OffscreenGLContext gl;
    if (!gl.create(854, 480)) {
        state.SkipWithError("no GL ES 2.0 context");
        return;
    }
    {
        HeavyScene scene(static_cast<int>(state.range(0)));
        engine::Director* director = engine::Director::getInstance();
        director->setGLDefaultValues();
        unsigned drawCalls = 0;
        for (auto _ : state) {
            engine::GLStateCache::resetDrawCalls();
            scene.step();
            engine::SpriteBatcher::flush();
            glFinish();
            drawCalls = engine::GLStateCache::drawCalls();
        }
        if (const char* fault = scene.fault()) state.SkipWithError(fault);
        if (const char* png = std::getenv("ROUND_FRAME_PNG")) gl.savePNG(png);
        state.counters["draw_calls"] = drawCalls;
    }
    engine::Director::purge();
    engine::AutoreleasePool::instance().drain();
    gl.destroy();
}
BENCHMARK(BM_HeavyRoundFrameDrawn)->Arg(200)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
