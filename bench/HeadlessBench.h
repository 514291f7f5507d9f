// What the frame benchmarks share: an 854x480 headless GL view under the
// director, bodies bouncing at its edges, and timing of counted frames
// after warm-up ones.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/OffscreenGLContext.h"

namespace bench {

constexpr int kWidth = 854;
constexpr int kHeight = 480;
constexpr float kDt = 1.f / 60.f;
constexpr int kWarmUp = 30;

// A context of the view's size made current, and the director drawing into
// it; false (with a line naming `program`) when no context can be made.
inline bool setUpHeadlessDirector(engine::OffscreenGLContext& gl, const char* program)
{
    if (!gl.create(kWidth, kHeight)) {
        std::fprintf(stderr, "%s: no GL ES 2.0 context: %s\n", program, gl.error().c_str());
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    director->setGLDefaultValues();
    director->setClearColor(0.2f, 0.3f, 0.4f, 1.f);
    return true;
}

// A body at a seeded random place with a velocity in +-240 points/second.
struct Bouncer {
    float x, y, vx, vy;

    static Bouncer random()
    {
        Bouncer b;
        b.x = static_cast<float>(drand48() * kWidth);
        b.y = static_cast<float>(drand48() * kHeight);
        b.vx = static_cast<float>((drand48() * 2.0 - 1.0) * 240.0);
        b.vy = static_cast<float>((drand48() * 2.0 - 1.0) * 240.0);
        return b;
    }
    // One fixed step, turning back at the view's edges.
    void step()
    {
        x += vx * kDt;
        y += vy * kDt;
        if (x < 0.f) x = 0.f, vx = -vx;
        if (x > kWidth) x = kWidth, vx = -vx;
        if (y < 0.f) y = 0.f, vy = -vy;
        if (y > kHeight) y = kHeight, vy = -vy;
    }
};

// Mean milliseconds of `frames` frames after the warm-up ones.
inline double meanFrameMs(int frames, const std::function<void()>& frame)
{
    for (int i = 0; i < kWarmUp; ++i) frame();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds * 1000.0 / frames;
}

}  // namespace bench
