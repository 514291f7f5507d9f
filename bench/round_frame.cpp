// One frame of a running round's logic, headless: the game scene's walk
// over the world manager, the play field's bookkeeping and 300 plain game
// objects moving by angle and clamped to the arena; the same round with
// 200 monsters of mixed kinds and move-AIs after the hero; 300 shots among
// 200 monsters; and the heavy scene (monsters, gatling gun, swords, vortex
// and staffs at once), headless and drawn at 854x480.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <vector>

#include "bench/HeavyRound.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ObjectArray.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/SpriteBatcher.h"
#include "world/GameObj.h"

namespace {

using bench::HeavyScene;
using bench::kMonsterAIs;
using bench::startRound;
const float kDt = bench::kRoundDt;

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

// 300 straight shots among 200 monsters: every shot tests every monster
// every frame. The monsters stand in Run with a hit count no hit changes,
// so every pair is a full contact test and nobody dies; a shot that leaves
// the arena comes back in at the other side after the frame.
void BM_ShotsAmongMonsters(benchmark::State& state)
{
    MyGame* game = startRound();
    GameObjManager* world = GameObjManager::getInstance();
    // The waves would add monsters in Spawn once a long run passes 4.5 s.
    world->setMonsterCreater(nullptr);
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
    engine::AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_ShotsAmongMonsters)->Args({300, 200})->Unit(benchmark::kMicrosecond);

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
    engine::AutoreleasePool::getInstance()->drain();
}
// 3000 frames, 50 s of play: before the background change at 100 s
// clears the field, so the monsters stay on it the whole time.
BENCHMARK(BM_RoundFrameMonsters)->Arg(200)->Iterations(3000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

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
    engine::AutoreleasePool::getInstance()->drain();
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
    // One context for every repetition: the picture caches outlive a round
    // and keep their textures in it.
    static engine::OffscreenGLContext gl;
    if (!gl.isValid() && !gl.create(854, 480)) {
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
    engine::AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_HeavyRoundFrameDrawn)->Arg(200)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
