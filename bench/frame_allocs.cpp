// Heap allocations per steady-state frame, counted by a replaced global
// operator new after the warm-up frames, in an 854x480 headless GL ES 2.0
// view: sprites of three kinds (plain, tinted, opaque and scaled like the
// backgrounds) moving; or (--round) the heavy round drawn (200 monsters,
// the gatling gun, the swords, the vortex, the staffs), where frames that
// make no new object are counted apart. The per-frame path should allocate
// nothing beyond the objects a frame makes.
//   frame_allocs [N] [FRAMES]
//   frame_allocs --round [FRAMES]
// prints
//   frame_allocs n=N frames=FRAMES allocations=TOTAL per_frame=MEAN
//   frame_allocs round=heavy frames=FRAMES quiet_frames=Q quiet_allocations=A ...
#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/HeadlessBench.h"
#include "bench/HeavyRound.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<unsigned long> g_allocations{0};

void* allocate(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
engine::Texture2D* solid(unsigned char r, unsigned char g, unsigned char b, unsigned char a, int w, int h)
{
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
    engine::Texture2D* t = engine::Texture2D::create();
    t->initWithData(px.data(), w, h);
    return t;
}

struct Mover {
    engine::Sprite* sprite;
    bench::Bouncer body;
};
}  // namespace

// The newest arrival among the play field's children and their count:
// either changes in a frame that put a new object on the field or took
// one off.
std::pair<unsigned long, size_t> fieldMark()
{
    unsigned long newest = 0;
    const auto& children = GameObjManager::getInstance()->getCurLayer()->getChildren();
    for (engine::Node* n : children) newest = std::max(newest, n->getOrderOfArrival());
    return {newest, children.size()};
}

// The heavy round (bench::HeavyScene) drawn, its frames counted apart by
// whether they put a new object (a bullet, a coin, a hit effect) on the
// field, took one off or gave the hero the gatling gun again: the others
// should allocate nothing.
int countRound(int frames)
{
    engine::OffscreenGLContext gl;
    if (!gl.create(bench::kWidth, bench::kHeight)) {
        std::fprintf(stderr, "frame_allocs: no GL ES 2.0 context: %s\n", gl.error().c_str());
        return 1;
    }
    {
        bench::HeavyScene scene(200);
        engine::Director::getInstance()->setGLDefaultValues();
        auto frame = [&] {
            scene.step();
            engine::SpriteBatcher::flush();
            glFinish();
        };
        for (int i = 0; i < bench::kWarmUp; ++i) frame();
        unsigned long quiet = 0, quietAllocations = 0, making = 0, makingAllocations = 0;
        auto mark = fieldMark();
        for (int i = 0; i < frames; ++i) {
            const int mode = GameObjManager::getInstance()->getActor()->getMode();
            g_allocations = 0;
            g_counting = true;
            frame();
            g_counting = false;
            const auto now = fieldMark();
            if (now == mark && mode == ActorMode::GeLinJiQiang) {
                ++quiet;
                quietAllocations += g_allocations.load();
            } else {
                ++making;
                makingAllocations += g_allocations.load();
            }
            mark = now;
        }
        if (const char* fault = scene.fault()) std::fprintf(stderr, "frame_allocs: %s\n", fault);
        std::printf("frame_allocs round=heavy frames=%d quiet_frames=%lu quiet_allocations=%lu "
                    "making_frames=%lu making_allocations=%lu per_making_frame=%.1f\n",
                    frames, quiet, quietAllocations, making, makingAllocations,
                    making ? static_cast<double>(makingAllocations) / making : 0.0);
    }
    engine::Director::purge();
    engine::AutoreleasePool::getInstance()->drain();
    gl.destroy();
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--round") return countRound(argc > 2 ? std::atoi(argv[2]) : 600);
    int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    if (n < 0 || frames <= 0) {
        std::fprintf(stderr, "usage: frame_allocs [N] [FRAMES]\n");
        return 2;
    }
    engine::OffscreenGLContext gl;
    if (!bench::setUpHeadlessDirector(gl, "frame_allocs")) return 1;
    engine::Director* director = engine::Director::getInstance();

    engine::Texture2D* translucent = solid(120, 60, 30, 160, 24, 24);
    engine::Texture2D* opaque = solid(40, 90, 200, 255, 24, 24);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::createWithTexture(solid(30, 120, 40, 255, 854, 480));
    background->setPosition(bench::kWidth / 2.f, bench::kHeight / 2.f);
    background->setScale(1.1f);
    scene->addChild(background, -1);
    srand48(20240601);
    std::vector<Mover> movers(static_cast<size_t>(n));
    for (size_t i = 0; i < movers.size(); ++i) {
        Mover& m = movers[i];
        m.sprite = engine::Sprite::createWithTexture(i % 3 == 2 ? opaque : translucent);
        if (i % 3 == 1) m.sprite->setColor(engine::Color3B(255, 128, 64));
        m.body = bench::Bouncer::random();
        scene->addChild(m.sprite);
    }
    director->runWithScene(scene);

    auto frame = [&] {
        for (Mover& m : movers) {
            m.body.step();
            m.sprite->setPosition(m.body.x, m.body.y);
        }
        director->mainLoop(bench::kDt);
        engine::SpriteBatcher::flush();
        glFinish();
    };
    for (int i = 0; i < bench::kWarmUp; ++i) frame();
    g_counting = true;
    for (int i = 0; i < frames; ++i) frame();
    g_counting = false;
    unsigned long total = g_allocations.load();
    std::printf("frame_allocs n=%d frames=%d allocations=%lu per_frame=%.2f\n", n, frames, total,
                static_cast<double>(total) / frames);
    engine::Director::purge();
    return 0;
}
