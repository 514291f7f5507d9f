/*
 * Checks where script hooks fall in a node's update. Nodes, a component and two Lua functions all
 * report to one Lua function, "note", which appends to a table, so C++ and script steps share a
 * single order. The script that defines "note" must run before the first update.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/LuaTestSupport.h"

extern "C" {
#include <lauxlib.h>
}

using namespace engine;

namespace {

class WalkScriptHooksTest : public testsupport::LuaFixture {};

// Appends its name to the Lua table "trace" from C++.
struct TracedNode : Node {
    lua_State* L = nullptr;
    std::string name;
    void doUpdate(float) override
    {
        // The call is unprotected, so "note" has to exist by the time a node is stepped.
        lua_getglobal(L, "note");
        lua_pushstring(L, name.c_str());
        lua_call(L, 1, 0);
    }
};

struct TracedComponent : Component {
    lua_State* L;
    explicit TracedComponent(lua_State* state) : Component("traced"), L(state) {}
    void update(float) override
    {
        lua_getglobal(L, "note");
        lua_pushstring(L, "component");
        lua_call(L, 1, 0);
    }
};

TracedNode* traced(lua_State* L, const std::string& name)
{
    auto* n = new TracedNode();
    n->init();
    n->autorelease();
    n->L = L;
    n->name = name;
    return n;
}

TEST_F(WalkScriptHooksTest, HooksRunAfterBehindChildrenAndBeforeTheNodesOwnStep)
{
    run("trace = {}\n"
        "function note(what) trace[#trace + 1] = what end\n"
        "function onUpdate(dt) note('handler') end\n"
        "function onFrame(node, dt) note('listener') end");
    TracedNode* parent = traced(L, "parent");
    parent->addChild(traced(L, "front"), 1);
    parent->addChild(traced(L, "behind"), -1);
    parent->sortAllChildren();
    lua_getglobal(L, "onUpdate");
    // luaL_ref pops the function from the stack and returns an integer key for it in the registry,
    // which is what the node is given.
    parent->registerScriptUpdateHandler(luaL_ref(L, LUA_REGISTRYINDEX));
    lua_getglobal(L, "onFrame");
    parent->addEnterFrameListener(luaL_ref(L, LUA_REGISTRYINDEX));
    auto* component = new TracedComponent(L);
    parent->addComponent(component);
    component->release();

    parent->update(0.016f);
    // The table is joined into one string so that the whole order is compared at once.
    run("joined = table.concat(trace, ',')");
    EXPECT_EQ("behind,handler,listener,component,parent,front", text("joined"));
}

}  // namespace
