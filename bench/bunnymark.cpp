// Frame cost of N bouncing sprites of one 26x37 procedural texture in an
// 854x480 headless GL ES 2.0 view (Mesa surfaceless EGL).
//   bunnymark N [FRAMES] [--update-only | --floor]
// 30 warm-up frames, then FRAMES (300) counted ones; prints
//   bunnymark n=N frame_ms=MEAN fps=FPS
// --update-only moves the sprites and runs the frame without drawing;
// --floor draws the same bunnies with the hand-written GL of BunnyFloor.h.
//   bunnymark --compare [--runs R] [--threads T,T..] [N..]
// measures the engine and the floor side by side, each run in a fresh
// process, alternating, at each LP_NUM_THREADS (default 2,8) and each N
// (default 1000 5000 20000); prints the medians and floor/engine.
#include <GLES2/gl2.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BunnyFloor.h"
#include "bench/HeadlessBench.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/GLContext.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kBunnyW = 26;
constexpr int kBunnyH = 37;

// A white bunny with pink inner ears and dark eyes on a transparent
// background, premultiplied.
std::vector<unsigned char> bunnyPixels()
{
    std::vector<unsigned char> px(static_cast<size_t>(kBunnyW) * kBunnyH * 4, 0);
    auto put = [&](int x, int y, unsigned char r, unsigned char g, unsigned char b) {
        unsigned char* p = &px[(static_cast<size_t>(y) * kBunnyW + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    };
    for (int y = 0; y < kBunnyH; ++y)
        for (int x = 0; x < kBunnyW; ++x) {
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Body: an ellipse in the lower part (rows grow downwards).
            float bx = (fx - 13.f) / 12.f, by = (fy - 26.f) / 10.5f;
            // Ears: two thin ellipses on top.
            float e1x = (fx - 8.f) / 3.2f, e2x = (fx - 18.f) / 3.2f, ey = (fy - 9.f) / 9.f;
            bool body = bx * bx + by * by <= 1.f;
            bool ear1 = e1x * e1x + ey * ey <= 1.f, ear2 = e2x * e2x + ey * ey <= 1.f;
            if (body || ear1 || ear2) put(x, y, 250, 250, 250);
            if ((ear1 && e1x * e1x * 4 + ey * ey * 1.4f <= 1.f) || (ear2 && e2x * e2x * 4 + ey * ey * 1.4f <= 1.f))
                put(x, y, 240, 150, 170);
        }
    for (int x : {9, 16}) put(x, 23, 30, 30, 30);
    put(12, 27, 230, 100, 120);
    put(13, 27, 230, 100, 120);
    return px;
}

struct Bunny {
    engine::Sprite* sprite;
    bench::Bouncer body;
};

double engineFrameMs(int n, int frames, bool updateOnly)
{
    engine::OffscreenGLContext gl;
    if (!bench::setUpHeadlessDirector(gl, "bunnymark")) return -1.0;
    engine::Director* director = engine::Director::getInstance();

    std::vector<unsigned char> pixels = bunnyPixels();
    engine::Texture2D* texture = engine::Texture2D::create();
    texture->initWithData(pixels.data(), kBunnyW, kBunnyH);
    texture->setAntiAliasTexParameters();

    engine::Scene* scene = engine::Scene::create();
    srand48(20240601);
    std::vector<Bunny> bunnies(static_cast<size_t>(n));
    for (Bunny& b : bunnies) {
        b.sprite = engine::Sprite::createWithTexture(texture);
        b.body = bench::Bouncer::random();
        b.sprite->setPosition(b.body.x, b.body.y);
        scene->addChild(b.sprite);
    }
    director->runWithScene(scene);

    auto step = [&]() {
        for (Bunny& b : bunnies) {
            b.body.step();
            b.sprite->setPosition(b.body.x, b.body.y);
        }
        // Without a GL context the frame visits (and sorts) but draws nothing.
        engine::GLContext::setAvailable(!updateOnly);
        director->mainLoop(bench::kDt);
        if (!updateOnly) {
            engine::SpriteBatcher::flush();
            glFinish();
        }
    };

    double frameMs = bench::meanFrameMs(frames, step);

    if (const char* shot = std::getenv("BUNNYMARK_PNG")) {
        engine::GLContext::setAvailable(true);
        gl.savePNG(shot);
    }
    engine::GLContext::setAvailable(true);
    engine::Director::purge();
    return frameMs;
}

double floorFrameMs(int n, int frames)
{
    engine::OffscreenGLContext gl;
    if (!gl.create(bench::kWidth, bench::kHeight)) {
        std::fprintf(stderr, "bunnymark: no GL ES 2.0 context: %s\n", gl.error().c_str());
        return -1.0;
    }
    std::vector<unsigned char> pixels = bunnyPixels();
    srand48(20240601);
    bench::BunnyFloor floor;
    if (!floor.init(n, pixels.data(), kBunnyW, kBunnyH)) return -1.0;
    double frameMs = bench::meanFrameMs(frames, [&]() { floor.frame(); });
    if (const char* shot = std::getenv("BUNNYMARK_PNG")) gl.savePNG(shot);
    return frameMs;
}

// One measurement in a child process (fresh context, fresh heap, the
// thread count given), so neither side inherits the other's state.
double measureInChild(bool floor, int n, int frames, const std::string& threads)
{
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("LP_NUM_THREADS", threads.c_str(), 1);
        double ms = floor ? floorFrameMs(n, frames) : engineFrameMs(n, frames, false);
        ssize_t written = write(fds[1], &ms, sizeof ms);
        _exit(written == static_cast<ssize_t>(sizeof ms) ? 0 : 1);
    }
    close(fds[1]);
    double ms = -1.0;
    if (pid < 0 || read(fds[0], &ms, sizeof ms) != static_cast<ssize_t>(sizeof ms)) ms = -1.0;
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) * 0.5;
}

int compare(int argc, char** argv)
{
    int runs = 5;
    std::vector<std::string> threads;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            std::string list = argv[++i];
            for (size_t start = 0; start <= list.size();) {
                size_t comma = list.find(',', start);
                if (comma == std::string::npos) comma = list.size();
                if (comma > start) threads.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    if (threads.empty()) threads = {"2", "8"};
    if (counts.empty()) counts = {1000, 5000, 20000};
    if (runs <= 0 || std::any_of(counts.begin(), counts.end(), [](int n) { return n <= 0; })) {
        std::fprintf(stderr, "bunnymark: runs and N must be > 0\n");
        return 2;
    }
    std::printf("%-8s %7s %11s %11s %12s  (median of %d alternating runs)\n", "threads", "n", "engine_ms",
                "floor_ms", "floor/engine", runs);
    for (const std::string& t : threads)
        for (int n : counts) {
            // Enough frames for a steady figure without minutes per run.
            int frames = std::clamp(200000 / n, 20, 300);
            std::vector<double> engineMs, floorMs, ratios;
            for (int r = 0; r < runs; ++r) {
                double e = measureInChild(false, n, frames, t);
                double f = measureInChild(true, n, frames, t);
                if (e <= 0.0 || f <= 0.0) {
                    std::fprintf(stderr, "bunnymark: a run failed (n=%d threads=%s)\n", n, t.c_str());
                    return 1;
                }
                engineMs.push_back(e);
                floorMs.push_back(f);
                ratios.push_back(f / e);
            }
            std::printf("%-8s %7d %11.3f %11.3f %12.3f\n", t.c_str(), n, median(engineMs), median(floorMs),
                        median(ratios));
            std::fflush(stdout);
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--compare") == 0) return compare(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bunnymark N [FRAMES] [--update-only | --floor]\n"
                             "       bunnymark --compare [--runs R] [--threads T,T..] [N..]\n");
        return 2;
    }
    int n = std::atoi(argv[1]);
    int frames = 300;
    bool updateOnly = false, floor = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update-only") == 0)
            updateOnly = true;
        else if (std::strcmp(argv[i], "--floor") == 0)
            floor = true;
        else
            frames = std::atoi(argv[i]);
    }
    if (n < 0 || frames <= 0) {
        std::fprintf(stderr, "bunnymark: N must be >= 0 and FRAMES > 0\n");
        return 2;
    }
    double frameMs = floor ? floorFrameMs(n, frames) : engineFrameMs(n, frames, updateOnly);
    if (frameMs < 0.0) return 1;
    std::printf("bunnymark n=%d frame_ms=%.3f fps=%.1f\n", n, frameMs, 1000.0 / frameMs);
    return 0;
}
