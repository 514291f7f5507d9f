/*
 * Checks how the engine calls into Lua: the arguments each kind of handler receives, when handlers
 * run in a frame, and how long the references to them live. C++ code turns a global Lua function
 * into an integer reference and passes it to the script engine or to a node; scripts hand
 * functions to the bindings directly. The handlers append to Lua tables or counters, which are
 * joined into one string so that a single comparison covers both content and order. A node owns
 * the references given to it and releases them when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/LuaTestSupport.h"

using namespace engine;

namespace {

// Helpers for taking and inspecting references and for sending a tap through the director.
class LuaEngineTest : public testsupport::LuaFixture {
protected:
    // A fresh reference to the global function `name`.
    int ref(const char* name)
    {
        // refFunction() leaves the function on the stack, so it is popped here to keep the stack
        // level. The reference stays until it is removed or until the node it was given to is
        // destroyed.
        lua_getglobal(L, name);
        int r = stack->refFunction(-1);
        lua_pop(L, 1);
        return r;
    }
    // Looks straight into the registry slot, without calling anything. Slot numbers can be handed
    // out again, so ask before taking new references, or a released handler may seem to be alive.
    bool refHoldsFunction(int handler)
    {
        lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
        bool isFunction = lua_isfunction(L, -1);
        lua_pop(L, 1);
        return isFunction;
    }
    // Begin and end share the id and the position, so no touch stays down and the next tap starts
    // a new one.
    void tap(float x, float y)
    {
        Director::getInstance()->handleTouchesBegin({1}, {x}, {y});
        Director::getInstance()->handleTouchesEnd({1}, {x}, {y});
    }
};

TEST_F(LuaEngineTest, HandlersReceiveTheirArguments)
{
    // record() writes one line per call, with objects as their class name. select('#') counts nil
    // arguments too; a table built from `...` would lose a trailing nil and the "nil" case below
    // could not be told from no argument at all.
    run("log = {}\n"
        "function record(...) local parts = {} for i = 1, select('#', ...) do local v = select(i, ...)\n"
        "  parts[#parts + 1] = type(v) == 'userdata' and tolua.type(v) or tostring(v) end\n"
        "  log[#log + 1] = table.concat(parts, ' ') return true end");
    Node* node = Node::create();
    int h = ref("record");
    // A node update gets only the time step, while an enter-frame listener gets the node first.
    // The fractions are exact in binary: a float such as 0.1 would widen to a double that prints
    // with extra digits.
    struct Case {
        std::function<int()> call;
        const char* expected;
    } cases[] = {
        {[&] { return lua->executeNodeUpdate(h, node, 0.5f); }, "0.5"},
        {[&] { return lua->executeEnterFrame(h, node, 0.25f); }, "engine::Node 0.25"},
        {[&] { return lua->executeNodeEvent(h, node, "enter"); }, "enter"},
        {[&] { return lua->executeCallFunc(h, node); }, "engine::Node"},
        {[&] { return lua->executeCallFunc(h, nullptr); }, "nil"},
        {[&] { return lua->executeAccelerometer(h, 0.5f, -0.25f, 1.f, 12.5); }, "0.5 -0.25 1 12.5"},
        {[&] { return lua->executeSchedule(h, 2.f); }, "2"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // The handler returns true, which arrives as 1.
        EXPECT_EQ(1, cases[i].call()) << cases[i].expected;
        lua_getglobal(L, "log");
        // The cases run in order and Lua arrays start at 1, so case i wrote entry i + 1.
        lua_rawgeti(L, -1, static_cast<int>(i + 1));
        EXPECT_STREQ(cases[i].expected, lua_tostring(L, -1));
        // Drops both the entry and the log table.
        lua_pop(L, 2);
    }
    // No handler: nothing runs, nothing is logged.
    EXPECT_EQ(0, lua->executeSchedule(0, 1.f));
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(0, lua_gettop(L));
    lua->removeScriptHandler(h);
}

TEST_F(LuaEngineTest, TouchEventsSingleAndAllAtOnce)
{
    run("events = {}\n"
        "function single(event, x, y) events[#events + 1] = event .. ' ' .. x .. ' ' .. y; return true end\n"
        "function all(event, points) local t = {event}\n"
        "  for i = 1, #points do t[#t + 1] = tostring(points[i]) end\n"
        "  events[#events + 1] = table.concat(t, ' ') end");
    Touch* a = Touch::create(3, Vec2(10, 20));
    Touch* b = Touch::create(4, Vec2(30, 40));
    // In single mode the handler gets event, x and y, without the touch id.
    EXPECT_EQ(1, lua->executeTouchEvent(ref("single"), "began", {a}, false));
    // All touches arrive in one call as a flat array of x, y and id, so two touches make six
    // numbers: 10 20 3 30 40 4. This handler returns nothing, which gives 0.
    EXPECT_EQ(0, lua->executeTouchEvent(ref("all"), "moved", {a, b}, true));
    run("joined = table.concat(events, '|')");
    EXPECT_EQ("began 10 20|moved 10 20 3 30 40 4", text("joined"));
}

// A handler that fails is not dropped. It is called again each frame, so three frames mean three
// calls, three messages and three tracebacks.
TEST_F(LuaEngineTest, ErrorInAHandlerIsLoggedAndTheFrameGoesOn)
{
    run("calls = 0\n"
        "function bad(dt) calls = calls + 1; error('handler broke') end");
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    // The node takes the reference over, so the test does not remove it.
    node->registerScriptUpdateHandler(ref("bad"));
    Director::getInstance()->runWithScene(scene);
    // Only the scene is scheduled; the child's handler runs because the update walks down from the
    // scene.
    scene->scheduleUpdate();
    frames(3);
    EXPECT_EQ(3, number("calls"));
    EXPECT_EQ(3u, linesWith("handler broke"));
    EXPECT_EQ(3u, linesWith("stack traceback"));
    EXPECT_EQ(0, lua_gettop(L));
}

// Pins the order within one frame: the update handler, then the enter-frame listeners. It also
// shows that a listener can be removed while the update handler stays.
TEST_F(LuaEngineTest, ScriptUpdateHandlerAndEnterFrameListenersRunInTheWalk)
{
    Scene* scene = Scene::create();
    scene->setTag(1);
    Director::getInstance()->runWithScene(scene);
    scene->scheduleUpdate();
    frames(1);
    // The event handler is registered after the child was added to the running scene, so no enter
    // event shows up in the trace.
    run("trace = {}\n"
        "local scene = engine.Director:getInstance():getRunningScene()\n"
        "local child = engine.Node:create()\n"
        "child:setTag(7)\n"
        "scene:addChild(child, -1)\n"
        "child:registerScriptUpdateHandler(function(dt) trace[#trace + 1] = 'update ' .. dt end)\n"
        "listener = child:addEnterFrameListener(function(node, dt) trace[#trace + 1] = 'frame ' .. node:getTag() end)\n"
        "child:registerScriptHandler(function(event) trace[#trace + 1] = event end)");
    frames(2, 0.5f);
    // `child` was local to the first chunk and is found again by its tag, while `listener` is the
    // id that the removal needs.
    run("child = engine.Director:getInstance():getRunningScene():getChildByTag(7)\n"
        "child:removeEnterFrameListener(listener)");
    frames(1, 0.5f);
    run("child:removeFromParent(); joined = table.concat(trace, ',')");
    // Two frames with both callbacks, one with the update alone after the removal, then the events
    // from leaving the parent, exit before cleanup.
    EXPECT_EQ("update 0.5,frame 7,update 0.5,frame 7,update 0.5,exit,cleanup", text("joined"));
}

// Here the node is scheduled itself and its scene is not.
TEST_F(LuaEngineTest, StandaloneNodeUpdatesWithItsScriptHandler)
{
    Director::getInstance()->runWithScene(Scene::create());
    frames(1);
    run("total = 0\n"
        "ticker = engine.Node:create()\n"
        "engine.Director:getInstance():getRunningScene():addChild(ticker)\n"
        "ticker:scheduleUpdateWithScriptHandler(function(dt) total = total + dt end)");
    frames(4, 0.25f);
    // 4 x 0.25 is exactly 1 in binary. The total then has to stay there, first because the node is
    // unscheduled and later because the director is paused, although the node has been scheduled
    // again.
    EXPECT_DOUBLE_EQ(1.0, number("total"));
    run("ticker:unscheduleUpdate()");
    frames(2, 0.25f);
    EXPECT_DOUBLE_EQ(1.0, number("total"));
    Director::getInstance()->pause();
    run("ticker:scheduleUpdate()");
    frames(2, 0.25f);
    EXPECT_DOUBLE_EQ(1.0, number("total"));
}

// References are held in the Lua registry, so one that is not released would keep its function,
// and whatever that captures, alive for good.
TEST_F(LuaEngineTest, HandlerReferencesAreReleasedWithTheNode)
{
    run("function a() end function b() end function c() end");
    int update = ref("a"), event = ref("b"), listener = ref("c");
    Node* node = Node::create();
    // With this reference the node outlives the drain below, and the release() after it is the
    // last one, so destruction happens exactly there.
    node->retain();
    node->registerScriptUpdateHandler(update);
    node->registerScriptNodeEventHandler(event);
    node->addEnterFrameListener(listener);
    AutoreleasePool::getInstance()->drain();
    EXPECT_TRUE(refHoldsFunction(update) && refHoldsFunction(event) && refHoldsFunction(listener));
    node->release();
    EXPECT_FALSE(refHoldsFunction(update));
    EXPECT_FALSE(refHoldsFunction(event));
    EXPECT_FALSE(refHoldsFunction(listener));

    // The same through the bindings: the function given to the node is
    // released when the node goes.
    run("weak = setmetatable({}, {__mode = 'k'})\n"
        "local node = engine.Node:create()\n"
        "local f = function() end\n"
        "weak[f] = true\n"
        "node:registerScriptUpdateHandler(f)");
    // Nothing retained the script's node, so the drain destroys it. The local `f` ended with its
    // chunk, which leaves the node's reference as the only thing that could still hold the
    // function.
    AutoreleasePool::getInstance()->drain();
    // The table has weak keys and does not hold the function itself, so the count is the number of
    // functions that survived the collection.
    run("collectgarbage('collect'); count = 0; for _ in pairs(weak) do count = count + 1 end");
    EXPECT_EQ(0, number("count"));
}

TEST_F(LuaEngineTest, ScriptTimersFireUntilUnscheduled)
{
    Director::getInstance()->runWithScene(Scene::create());
    // An interval of 0 fires every frame. The timer stops itself from inside its own callback,
    // through the global `timer`, which is set by the time the first tick comes.
    run("ticks = 0\n"
        "timer = engine.ScriptTimer:schedule(function(dt) ticks = ticks + 1\n"
        "  if ticks == 3 then engine.ScriptTimer:unschedule(timer) end end, 0)");
    frames(5);
    EXPECT_EQ(3, number("ticks"));
    EXPECT_FALSE(ScriptTimer::isScheduled(static_cast<unsigned>(number("timer"))));
    run("slow = 0; engine.ScriptTimer:schedule(function(dt) slow = slow + 1 end, 0.5)");
    // Sixty default frames make one second, enough for two ticks of 0.5.
    frames(60);
    EXPECT_EQ(2, number("slow"));
}

TEST_F(LuaEngineTest, LayerScriptTouchHandlerThroughTheDirector)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    frames(1);
    // The return value of the began call decides whether the layer claims the touch: x 100 is
    // below 400 and is claimed, x 500 is not.
    run("seen = {}\n"
        "local layer = engine.Layer:create()\n"
        "layer:registerScriptTouchHandler(function(event, x, y)\n"
        "  seen[#seen + 1] = event .. ' ' .. x .. ' ' .. y\n"
        "  return x < 400 end)\n"
        "layer:setTouchEnabled(true)\n"
        "engine.Director:getInstance():getRunningScene():addChild(layer)");
    // Frame pixels, origin top-left: y 80 is design y 400.
    tap(100, 80);
    tap(500, 80);  // not claimed: no ended
    run("joined = table.concat(seen, ',')");
    EXPECT_EQ("began 100 400,ended 100 400,began 500 400", text("joined"));
}

}  // namespace
