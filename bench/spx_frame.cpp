// Frame cost of N animated HxSpriteX nodes of "memberG" (the monsters'
// animation, sequences 3..7 by kind) bouncing in an 854x480 headless GL ES
// 2.0 view (Mesa surfaceless EGL), the toolkit's counterpart of bunnymark.
//   spx_frame [PACKAGE_DIR] [N] [FRAMES] [--scale S] [--with-bunnymark]
// PACKAGE_DIR defaults to $SPX_PACKAGE_DIR, then <build>/demo-package; N to
// 2000, FRAMES to 300 (after 30 warm-up frames). Prints
//   spx_frame n=N frame_ms=MEAN fps=FPS draw_calls=PER_FRAME
// --with-bunnymark then runs the engine's bunnymark with the same N from
// this program's folder, so both lines come from one run on one machine.
// --scale draws every node at scale S: the monsters are several times the
// bunny's 26x37, so a small S shows the per-node cost apart from fill rate.
#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/HeadlessBench.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/OffscreenGLContext.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/scene/Scene.h"
#include "toolkit/HxSpriteX.h"
#include "toolkit/ResourcesManager.h"
#include "toolkit/SPXData.h"

namespace fs = std::filesystem;

namespace {


struct Monster {
    HxSpriteX* sprite;
    bench::Bouncer body;
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    bool withBunnymark = false;
    float scale = 1.f;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with-bunnymark") == 0)
            withBunnymark = true;
        else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = static_cast<float>(std::atof(argv[++i]));
        else
            positional.push_back(argv[i]);
    }
    std::string root;
    if (!positional.empty())
        root = positional[0];
    else if (const char* env = std::getenv("SPX_PACKAGE_DIR"))
        root = env;
    else
        root = (fs::absolute(argv[0]).lexically_normal().parent_path().parent_path() / "demo-package").string();
    const int n = positional.size() > 1 ? std::atoi(positional[1].c_str()) : 2000;
    const int frames = positional.size() > 2 ? std::atoi(positional[2].c_str()) : 300;
    if (n < 0 || frames <= 0) {
        std::fprintf(stderr, "usage: spx_frame [PACKAGE_DIR] [N] [FRAMES] [--scale S] [--with-bunnymark]\n");
        return 2;
    }

    engine::OffscreenGLContext gl;
    if (!bench::setUpHeadlessDirector(gl, "spx_frame")) return 1;
    engine::Director* director = engine::Director::getInstance();

    // Absolute, so file names resolve the same from any working directory.
    root = fs::absolute(root).string();
    engine::FileUtils::getInstance()->setResourceRoot(root);
    ResourcesManager::getInstance()->loadSpx("member", "memberG");
    SPXData* data = ResourcesManager::getInstance()->getSpxData("memberG");
    if (!data || data->getTotalFrameCount() == 0 || !data->getTexture2D()) {
        std::fprintf(stderr, "spx_frame: no usable member/memberG in %s\n", root.c_str());
        return 1;
    }

    engine::Scene* scene = engine::Scene::create();
    // The game scene's update is the node walk; every sprite animates in it.
    scene->scheduleUpdate();
    srand48(20240601);
    std::vector<Monster> monsters(static_cast<size_t>(n));
    for (Monster& m : monsters) {
        m.sprite = ResourcesManager::getInstance()->getSpriteX("memberG");
        m.sprite->m_SequenceIndex = 3 + static_cast<int>(lrand48() % 5);
        m.sprite->m_FrameIndex = 0;
        m.sprite->setFrameFrequency(10.f + static_cast<float>(lrand48() % 10));
        m.sprite->setIsMirror(lrand48() % 2 == 0);
        m.sprite->setScale(scale);
        m.body = bench::Bouncer::random();
        m.sprite->setPosition(m.body.x, m.body.y);
        scene->addChild(m.sprite);
    }
    director->runWithScene(scene);

    unsigned drawCalls = 0;
    auto step = [&]() {
        for (Monster& m : monsters) {
            m.body.step();
            m.sprite->setPosition(m.body.x, m.body.y);
        }
        engine::GLStateCache::resetDrawCalls();
        director->mainLoop(bench::kDt);
        engine::SpriteBatcher::flush();
        glFinish();
        drawCalls = engine::GLStateCache::drawCalls();
    };

    const double frameMs = bench::meanFrameMs(frames, step);

    if (const char* shot = std::getenv("SPX_FRAME_PNG")) gl.savePNG(shot);
    std::printf("spx_frame n=%d scale=%.2f frame_ms=%.3f fps=%.1f draw_calls=%u tiles_per_node_max=%d\n", n, scale,
                frameMs, 1000.0 / frameMs, drawCalls, data->getMaxTileCount());
    std::fflush(stdout);
    engine::Director::purge();
    gl.destroy();

    if (withBunnymark) {
        const fs::path bunnymark = fs::absolute(argv[0]).lexically_normal().parent_path() / "bunnymark";
        const std::string command = "\"" + bunnymark.string() + "\" " + std::to_string(n) + " " + std::to_string(frames);
        return std::system(command.c_str()) == 0 ? 0 : 1;
    }
    return 0;
}
