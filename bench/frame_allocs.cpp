// Heap allocations per steady-state frame: sprites of three kinds (plain,
// tinted, opaque and scaled like the backgrounds) moving in an 854x480
// headless GL ES 2.0 view, counted by a replaced global operator new after
// the warm-up frames. The per-frame path should allocate nothing.
//   frame_allocs [N] [FRAMES]
// prints
//   frame_allocs n=N frames=FRAMES allocations=TOTAL per_frame=MEAN
#include <GLES2/gl2.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/HeadlessBench.h"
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

int main(int argc, char** argv)
{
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
