// Frame cost of N bouncing sprites of one 26x37 procedural texture in an
// 854x480 headless GL ES 2.0 view (Mesa surfaceless EGL).
//   bunnymark N [FRAMES] [--update-only]
// 30 warm-up frames, then FRAMES (300) counted ones; prints
//   bunnymark n=N frame_ms=MEAN fps=FPS
// --update-only moves the sprites and runs the frame without drawing.
#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bunnymark N [FRAMES] [--update-only]\n");
        return 2;
    }
    int n = std::atoi(argv[1]);
    int frames = 300;
    bool updateOnly = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update-only") == 0)
            updateOnly = true;
        else
            frames = std::atoi(argv[i]);
    }
    if (n < 0 || frames <= 0) {
        std::fprintf(stderr, "bunnymark: N must be >= 0 and FRAMES > 0\n");
        return 2;
    }

    engine::OffscreenGLContext gl;
    if (!bench::setUpHeadlessDirector(gl, "bunnymark")) return 1;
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
    std::printf("bunnymark n=%d frame_ms=%.3f fps=%.1f\n", n, frameMs, 1000.0 / frameMs);
    engine::GLContext::setAvailable(true);
    engine::Director::purge();
    return 0;
}
