#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TouchDispatcherTest = testsupport::EngineFixture;

// Closes itself on the first touch it sees, like a "tap anywhere" panel.
struct ClosingLayer : Layer {
    explicit ClosingLayer(int* seen) : seen(seen) {}
    bool onTouchBegan(Touch*) override
    {
        ++*seen;
        removeFromParentAndCleanup(true);
        return false;
    }
    int* seen;
};

TEST_F(TouchDispatcherTest, DelegateRemovedByOneTouchGetsNoOtherTouchOfTheSameEvent)
{
    int seen = 0;
    Scene* scene = Scene::create();
    auto* layer = new ClosingLayer(&seen);
    layer->init();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    layer->release();  // the scene holds the only reference
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    AutoreleasePool::getInstance()->drain();
    const int live = Ref::liveCount();
    // Two fingers down in one event: the first frees the layer.
    d->handleTouchesBegin({1, 2}, {100.f, 300.f}, {100.f, 100.f});
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    d->handleTouchesEnd({1, 2}, {100.f, 300.f}, {100.f, 100.f});
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Ref::liveCount(), live - 1);  // the layer is gone, the touches too
}

}  // namespace
