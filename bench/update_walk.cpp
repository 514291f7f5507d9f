// The per-frame node walk over 10,000 nodes whose doUpdate does a little
// work, as a round's objects do; also the headless visit (sorting only).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class Mover : public engine::Node {
public:
    static Mover* create()
    {
        auto* m = new Mover();
        m->init();
        m->autorelease();
        return m;
    }
    void doUpdate(float dt) override
    {
        m_angle += dt * 90.f;
        float r = m_angle * 0.0174532925f;
        setPosition(getPositionX() + std::cos(r) * dt, getPositionY() + std::sin(r) * dt);
    }

private:
    float m_angle = 0.f;
};

engine::Scene* buildTree(int nodes, int fanOut)
{
    auto* scene = engine::Scene::create();
    int made = 0;
    // Layers of fanOut children under a few group nodes, like a play field.
    while (made < nodes) {
        engine::Node* group = Mover::create();
        scene->addChild(group, made % 3 - 1);
        ++made;
        for (int i = 0; i < fanOut && made < nodes; ++i, ++made) group->addChild(Mover::create(), i % 5 - 2);
    }
    return scene;
}

void BM_UpdateWalk(benchmark::State& state)
{
    engine::Director::getInstance()->setOpenGLView(engine::GLView::getInstance());
    engine::GLView::getInstance()->setFrameSize(854, 480);
    engine::Scene* scene = buildTree(static_cast<int>(state.range(0)), 100);
    scene->retain();
    scene->visit();  // sort once, as the first drawn frame would
    for (auto _ : state) scene->update(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    scene->release();
}
BENCHMARK(BM_UpdateWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HeadlessVisit(benchmark::State& state)
{
    engine::Scene* scene = buildTree(static_cast<int>(state.range(0)), 100);
    scene->retain();
    for (auto _ : state) scene->visit();
    scene->release();
}
BENCHMARK(BM_HeadlessVisit)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
