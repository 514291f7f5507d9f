/*
 * Drives the director one frame at a time with a chosen dt and checks what a frame does and in
 * which order: actions, updates by priority, timers, then the scene swap and the drain of the
 * autorelease pool. Most tests run a scene, hang call-backs on its nodes and compare what those
 * recorded with the frames that were stepped. Others count live objects around a drain or the
 * director's end, to show that timers, actions and what their functions hold are let go.
 * Call-backs write into locals of the test, so some tests take them off again before they return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DirectorFrameTest : public testsupport::EngineFixture {
protected:
    // Outlives the scenes, which still log their exit when the fixture tears down.
    std::vector<std::string> trace;
};

// Logs its entry after the base class has entered and its exit before the base class leaves. Both
// write through trace, which must be set before the scene runs; makeScene sees to that.
struct LifecycleScene : Scene {
    std::vector<std::string>* trace = nullptr;
    std::string name;
    void onEnter() override
    {
        Scene::onEnter();
        trace->push_back(name + ".enter");
    }
    void onExit() override
    {
        trace->push_back(name + ".exit");
        Scene::onExit();
    }
};

// The scene comes back autoreleased, so the caller has to give it to the director or retain it
// before the pool drains.
LifecycleScene* makeScene(std::vector<std::string>* trace, const std::string& name)
{
    auto* s = new LifecycleScene();
    s->init();
    s->autorelease();
    s->trace = trace;
    s->name = name;
    return s;
}

TEST_F(DirectorFrameTest, ReplaceSceneTakesEffectAtTheSceneSwapStep)
{
    Director* d = Director::getInstance();
    d->runWithScene(makeScene(&trace, "a"));
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter"}));
    LifecycleScene* b = makeScene(&trace, "b");
    // The call only queues the scene: the old one goes on running until the next frame, which lets
    // a exit before b enters.
    d->replaceScene(b);
    EXPECT_NE(d->getRunningScene(), b);
    frames(1);
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.exit", "b.enter"}));
}

// The three paused frames record nothing. The first frame after resume gets a dt of 0 instead of
// the time that passed, and the next one 0.5 again. A dt that is not a number or is negative also
// counts as 0, so time does not run backwards or spoil later sums.
TEST_F(DirectorFrameTest, PausedDirectorStepsNothingAndResumeDoesNotCatchUp)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    std::vector<float> dts;
    Node* target = Node::create();
    d->getRunningScene()->addChild(target);
    d->getScheduler()->scheduleUpdate(target, 0, false, [&](float dt) { dts.push_back(dt); });
    frames(1, 0.5f);
    d->pause();
    frames(3, 0.5f);
    EXPECT_EQ(dts.size(), 1u);
    d->resume();
    frames(2, 0.5f);
    frames(1, std::nanf(""));
    frames(1, -1.f);
    EXPECT_EQ(dts, (std::vector<float>{0.5f, 0.f, 0.5f, 0.f, 0.f}));
    // The update writes into the local dts, so it must go before the test returns, as the target
    // itself lives on in the scene.
    d->getScheduler()->unscheduleUpdate(target);
}

// The single call is due at 0.25 s and comes on frame 13, at 0.26 s. By 0.28 s the repeating timer
// has fired at 0.1 and 0.2 s; its third and last call falls at 0.3 s, inside the second batch of
// frames.
TEST_F(DirectorFrameTest, TimersFireByIntervalRepeatAndDelay)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    Node* n = Node::create();
    d->getRunningScene()->addChild(n);
    int once = 0, repeated = 0;
    n->scheduleOnce([&](float) { ++once; }, "once", 0.25f);
    n->schedule([&](float) { ++repeated; }, "rep", 0.1f, 2, 0.f);
    frames(14, 0.02f);  // 0.28 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 2);
    frames(10, 0.02f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // first call plus two repeats, then gone
    EXPECT_FALSE(d->getScheduler()->isScheduled("rep", n));
}

TEST_F(DirectorFrameTest, AutoreleasedObjectsGoAtFrameEnd)
{
    Node* n = Node::create();
    // The test's own reference keeps the node past the drain. Of the two references, the pool's
    // goes at the end of the frame and a count of 1 is left.
    n->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(n));
    frames(1);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(n));
    EXPECT_EQ(n->getReferenceCount(), 1u);
    n->release();
}

// The view shows the design at double size, so the touch at (100, 60) becomes (50, 30). Views
// count y downwards and the design upwards, which turns 30 into 480 - 30 = 450.
TEST_F(DirectorFrameTest, TouchesArriveInDesignCoordinatesYUp)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    view->setFrameSize(1708, 960);  // twice the design size
    view->setDesignResolutionSize(854, 480, ResolutionPolicy::ExactFit);
    struct Recorder : Layer {
        std::vector<Vec2> began;
        int ended = 0;
        void onTouchesBegan(const std::vector<Touch*>& t) override { began.push_back(t[0]->getLocation()); }
        void onTouchesEnded(const std::vector<Touch*>&) override { ++ended; }
    };
    auto* layer = new Recorder();
    layer->init();
    layer->autorelease();
    layer->setTouchEnabled(true);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    d->handleTouchesBegin({0}, {100.f}, {60.f});
    d->handleTouchesEnd({0}, {100.f}, {60.f});
    layer->setTouchEnabled(false);
    // This touch comes after touches were switched off, so the count of begun touches has to stay
    // at one.
    d->handleTouchesBegin({1}, {0.f}, {0.f});
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_FLOAT_EQ(layer->began[0].x, 50.f);
    EXPECT_FLOAT_EQ(layer->began[0].y, 450.f);
    EXPECT_EQ(layer->ended, 1);
}

// A stopped animation skips the whole frame, timers included. The timer has no interval and so
// fires once a frame: three stopped frames give 0 calls, two running ones give 2.
TEST_F(DirectorFrameTest, StoppedAnimationRunsNoFrame)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    int calls = 0;
    Node* n = Node::create();
    d->getRunningScene()->addChild(n);
    n->schedule([&](float) { ++calls; }, "tick");
    d->stopAnimation();
    frames(3);
    EXPECT_EQ(calls, 0);
    d->startAnimation();
    frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(DirectorFrameTest, ANodeFreedWithoutCleanUpTakesItsTimersWithIt)
{
    // Never entered, so never cleaned up: its update and timer must not
    // outlive it (a later node at the same address would inherit them),
    // nor what the timer's function holds.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Node* held = Node::create();
    Node* n = Node::create();
    n->scheduleUpdate();
    n->schedule([keep = RefPtr<Node>(held)](float) {}, "tick", 1.f);
    // Kept only as a key for the two lookups below; the node is already gone by then, so the
    // pointer is not followed.
    const void* address = n;
    const int live = Ref::liveCount();
    AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(scheduler->isUpdateScheduled(static_cast<const Ref*>(address)));
    EXPECT_FALSE(scheduler->isScheduled("tick", static_cast<const Ref*>(address)));
    // The drain frees the node, and with its timer goes the function that held the other node: two
    // objects fewer.
    EXPECT_EQ(Ref::liveCount(), live - 2);
}

TEST_F(DirectorFrameTest, TimerWhoseFunctionHeldTheLastReferenceToAScheduledNode)
{
    // Dropping the timer frees the held node, which unschedules its own
    // timers from inside the scheduler's removal.
    Node* n = Node::create();
    Node* held = Node::create();
    held->schedule([](float) {}, "own", 1.f);
    n->schedule([keep = RefPtr<Node>(held)](float) {}, "tick", 1.f);
    n->retain();
    AutoreleasePool::getInstance()->drain();
    // Two nodes are left to count on: n through the retain above, and held through the timer's
    // function alone.
    const int live = Ref::liveCount();
    n->unschedule("tick");
    EXPECT_EQ(Ref::liveCount(), live - 1);
    // The new node is held by the pool and by the timer's function. Once n is released and the
    // pool drained, both are gone, so of the nodes counted in live neither is left: the total is
    // down by two.
    n->schedule([keep = RefPtr<Node>(Node::create())](float) {}, "tick", 1.f);
    n->release();  // the same, from the node's own destructor
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Ref::liveCount(), live - 2);
}

TEST_F(DirectorFrameTest, TeardownReleasesALayerKeptOnlyByItsActions)
{
    // Taken out without clean-up, the layer lives on through its action;
    // the director's end releases it, and its exit from the touch
    // dispatcher must still find one.
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    layer->runAction(RepeatForever::create(DelayTime::create(1.f)));
    scene->removeChild(layer, false);
    // The drain at the end of this frame takes the pool's reference, so that only the running
    // action still keeps the layer.
    frames(1);
    const int live = Ref::liveCount();
    Director::purge();
    // The layer, the RepeatForever and the DelayTime inside it are already three objects, hence
    // more than two fewer.
    EXPECT_LT(Ref::liveCount(), live - 2);  // the layer and its actions went
}

TEST_F(DirectorFrameTest, TimersFireOnTheFrameTheyAreDueAndKeepTheirRhythm)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    Node* n = Node::create();
    d->getRunningScene()->addChild(n);
    // Float sums of 1/60 fall short of whole seconds; the calls must not slip a frame.
    struct Delay {
        float seconds;
        unsigned long frame;
    } delays[] = {{1.0f, 60}, {1.5f, 90}, {2.0f, 120}};
    std::vector<unsigned long> fired(3, 0);
    for (int i = 0; i < 3; ++i)
        n->scheduleOnce([&, i](float) { fired[i] = d->getTotalFrames() + 1; }, "once" + std::to_string(i),
                        delays[i].seconds);
    int every = 0;
    n->schedule([&](float) { ++every; }, "every", 0.25f);
    frames(120, 1.f / 60.f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fired[i], delays[i].frame) << delays[i].seconds;
    // An overshoot counts towards the next call: 2 s of 0.25 s intervals.
    EXPECT_EQ(every, 8);
}

TEST_F(DirectorFrameTest, OneFrameRunsActionsThenUpdatesByPriorityThenTimers)
{
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    std::vector<std::string> order;
    Node* low = Node::create();
    Node* high = Node::create();
    d->getRunningScene()->addChild(low);
    d->getRunningScene()->addChild(high);
    // Priority 5 is registered before -5 on purpose of the check below: running them in order of
    // registration would give the wrong sequence, so only sorting by priority passes.
    d->getScheduler()->scheduleUpdate(high, 5, false, [&](float) { order.push_back("update 5"); });
    d->getScheduler()->scheduleUpdate(low, -5, false, [&](float) { order.push_back("update -5"); });
    // Due after 0.01 s, so the single frame of 0.02 s is long enough to fire it.
    low->scheduleOnce([&](float) { order.push_back("timer"); }, "t", 0.01f);
    struct Probe : Action {
        std::vector<std::string>* order;
        void step(float) override { order->push_back("action"); }
        // Does not finish by itself, so it stays on the node until stopAllActions.
        bool isDone() const override { return false; }
    };
    auto* probe = new Probe();
    probe->order = &order;
    low->runAction(probe);
    probe->release();
    frames(1, 0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update -5", "update 5", "timer"}));
    // The action and both updates write into the local order, so they are taken off before it goes
    // out of scope.
    low->stopAllActions();
    d->getScheduler()->unscheduleUpdate(low);
    d->getScheduler()->unscheduleUpdate(high);
}

}  // namespace

