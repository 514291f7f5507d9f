// Script objects of a named class bound to a native object, and the
// key/value bag kept in a script table.
#include <gtest/gtest.h>

#include <vector>

extern "C" {
#include <lua.h>
}
#include <tolua++.h>

#include "engine/scene/Node.h"
#include "script/LuaBehaviour.h"
#include "script/LuaIntent.h"
#include "script/ScriptFixture.h"

namespace {

// Exercises native code that reaches script objects through the Lua stack and has to leave that
// stack empty. The fixture defines a script class Hero whose New returns a fresh table; bind calls
// New and puts the native object in the field "instance", and later reads, writes and method calls
// go to that table. A get pushes a value and leaves it there for the next field call or for the
// test itself, and clear empties the stack again. LuaIntent keeps integers, strings and integer
// lists under keys in a script table.
class LuaBehaviourTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        exec(R"(
            Hero = {}
            function Hero.New() return { hp = 3, name = "old woman", stats = { speed = 9 } } end
            function Hero.hit(self, n) self.hp = self.hp - (n or 1) end
            function Hero.scale(self, f) self.scaled = f end
            function Hero.count(self) return self.hp * 10 end
            function Hero.fails(self) error("broken method") end
            function Hero.greet(self, who, times) return "hi " .. who, times + 1 end
        )");
    }
};

TEST_F(LuaBehaviourTest, BindCreatesTheScriptObjectHoldingTheNativeObject)
{
    engine::Node* node = engine::Node::create();
    LuaBehaviour behaviour;
    behaviour.bind("Hero", "engine::Node", node);
    ASSERT_TRUE(behaviour.hasScriptObject());
    EXPECT_EQ(stackTop(), 0);

    // The value stays on top, at index -1, until clear removes it; without the clear the stack
    // check below would fail.
    behaviour.get("instance");
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), node);
    behaviour.clear();

    EXPECT_EQ(behaviour.getInteger("hp"), 3);
    EXPECT_STREQ(behaviour.getString("name"), "old woman");
    // A missing string comes back as this marker text, not as a null pointer, so the result can be
    // compared or printed as it is.
    EXPECT_STREQ(behaviour.getString("absent"), "<null-str>");
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaBehaviourTest, FieldsOfASubTableAfterGet)
{
    LuaBehaviour behaviour;
    behaviour.bind("Hero", "engine::Node", nullptr);
    EXPECT_EQ(behaviour.get("stats").getInteger("speed"), 9);
    // What get selects lasts for one field operation, so it is repeated before each one; a bare
    // read goes to the object again.
    behaviour.get("stats").setInteger("speed", 4);
    EXPECT_EQ(behaviour.get("stats").getInteger("speed"), 4);
    EXPECT_EQ(behaviour.getInteger("speed"), 0);  // not a field of the object itself
    behaviour.setFloat("ratio", 0.5f);
    behaviour.setString("title", "granny");
    EXPECT_FLOAT_EQ(behaviour.getFloat("ratio"), 0.5f);
    EXPECT_STREQ(behaviour.getString("title"), "granny");
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaBehaviourTest, MethodCallsPassSelfAndDropErrors)
{
    LuaBehaviour behaviour;
    behaviour.bind("Hero", "engine::Node", nullptr);
    behaviour.call_ArgVoid_RetVoid("hit");
    behaviour.call_ArgInt_RetVoid("hit", 1);
    // hp goes 3, 2, 1: the first hit passes no number and falls back on "n or 1", the second
    // passes 1. Then count returns 1 * 10.
    EXPECT_EQ(behaviour.call_ArgVoid_RetInt("count"), 10);
    behaviour.call_ArgFloat_RetVoid("scale", 1.5f);
    EXPECT_FLOAT_EQ(behaviour.getFloat("scaled"), 1.5f);
    behaviour.call_ArgVoid_RetVoid("fails");
    behaviour.call_ArgVoid_RetVoid("absent");
    // A method that raises gives no result, so the integer form answers 0.
    EXPECT_EQ(behaviour.call_ArgVoid_RetInt("fails"), 0);
    EXPECT_EQ(stackTop(), 0);

    // A call put together by hand needs this order: the function, then self, then the arguments
    // from left to right, as the Lua API expects them on the stack.
    behaviour.invoke_SetFunc("greet");
    behaviour.invoke_PushLuaSelf();
    behaviour.invoke_PushString("Ana");
    behaviour.invoke_PushInt(2);
    // Self counts as an argument, hence 3 for self, "Ana" and 2. The two results stay on the stack
    // until clear: "hi Ana" at -2, and 2 + 1 = 3 at -1.
    ASSERT_EQ(behaviour.invoke_Call(3, 2), 0);
    EXPECT_STREQ(behaviour.return_GetString(-2), "hi Ana");
    EXPECT_EQ(behaviour.return_GetInt(-1), 3);
    behaviour.clear();
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaBehaviourTest, AMissingClassOrNewLeavesNoObject)
{
    // The three names fail at different points: Absent has no global, NoNew has a table without
    // New, and BadNew has a New that raises.
    exec("NoNew = {} ; BadNew = { New = function() error('cannot make') end }");
    for (const char* name : {"Absent", "NoNew", "BadNew"}) {
        LuaBehaviour behaviour;
        behaviour.bind(name, "engine::Node", nullptr);
        EXPECT_FALSE(behaviour.hasScriptObject()) << name;
        EXPECT_EQ(behaviour.getInteger("hp"), 0);
        // A call without a script object does nothing and still leaves the stack empty.
        behaviour.call_ArgVoid_RetVoid("hit");
        EXPECT_EQ(stackTop(), 0);
    }
    // One line only, since BadNew is the one class whose New gets to run.
    EXPECT_EQ(logged("cannot make"), 1);
}

// A native type no binding knows.
struct Unbound : engine::Ref {};

TEST_F(LuaBehaviourTest, AnUnknownBoundTypeCostsOneLogLineAndBindGoesOn)
{
    exec("made = 0; Foo = { New = function() made = made + 1; return { hp = 5 } end }");
    engine::Node* node = engine::Node::create();
    LuaBehaviour behaviour;
    behaviour.bind("Foo", "NoSuchType", node);
    EXPECT_EQ(behaviour.getClassName(), "Foo");
    EXPECT_EQ(behaviour.getTypeName(), "NoSuchType");
    EXPECT_EQ(behaviour.getNative(), node);
    ASSERT_TRUE(behaviour.hasScriptObject());
    EXPECT_EQ(number("made"), 1);
    EXPECT_EQ(behaviour.getInteger("hp"), 5);
    EXPECT_EQ(logged("NoSuchType"), 1);
    EXPECT_EQ(stackTop(), 0);
    // The node still reaches the script, as the class it was bound as.
    behaviour.get("instance");
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), node);
    behaviour.clear();

    // A native object of no bound class at all reaches it as nil.
    Unbound* plain = new Unbound();
    LuaBehaviour other;
    other.bind("Foo", "NoSuchType", plain);
    ASSERT_TRUE(other.hasScriptObject());
    // The count reaches 2: each bind makes an object of its own, even when the native one cannot
    // be passed on.
    EXPECT_EQ(number("made"), 2);
    other.get("instance");
    EXPECT_TRUE(lua_isnil(L, -1));
    other.clear();
    plain->release();
}

TEST_F(LuaBehaviourTest, DestructionReleasesTheScriptObject)
{
    exec("collected = setmetatable({}, { __mode = 'v' })");
    {
        LuaBehaviour behaviour;
        behaviour.bind("Hero", "engine::Node", nullptr);
        behaviour.get("stats");
        // The stats table is on top before this line. Pushing "collected" moves it to -2, the copy
        // then goes on top, and lua_rawseti stores that copy as collected[1]. The values of
        // collected are weak, so the entry does not keep stats alive.
        lua_getglobal(L, "collected");
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, 1);
        behaviour.clear();
    }
    // The collection has to come after the block, once the destructor has let go of the object;
    // stats then has no strong reference left and the weak entry reads as nil.
    exec("collectgarbage('collect')");
    EXPECT_EQ(text("collected[1]"), "nil");
}

using LuaIntentTest = testsupport::ScriptFixture;

TEST_F(LuaIntentTest, KeepsIntegersStringsAndLists)
{
    LuaIntent intent(7);
    EXPECT_EQ(intent.getTag(), 7);
    // A missing integer is -1 here, where LuaBehaviour::getInteger answers 0.
    EXPECT_EQ(intent.getInt("never"), -1);
    EXPECT_EQ(stackTop(), 0);
    intent.putInt("coins", 12);
    intent.putInt(nullptr, 5);
    intent.putString("name", "ZuoGui");
    EXPECT_EQ(intent.getInt("coins"), 12);
    EXPECT_STREQ(intent.getString("name"), "ZuoGui");
    EXPECT_STREQ(intent.getString("never"), "");
    EXPECT_TRUE(intent.hasKey("coins"));
    intent.removeKey("coins");
    EXPECT_FALSE(intent.hasKey("coins"));
    EXPECT_EQ(intent.getInt("coins"), -1);

    for (int v : {4, 8, 15}) intent.putVectorInt("ids", v);
    // The 99 shows that reading a list replaces what the vector held and does not append to it.
    std::vector<int> out = {99};
    intent.getVectorInt("ids", out);
    EXPECT_EQ(out, (std::vector<int>{4, 8, 15}));
    // Creating a list under a key already in use starts it again empty.
    intent.createVectorInt("ids");
    intent.getVectorInt("ids", out);
    EXPECT_TRUE(out.empty());
    intent.getVectorInt("never", out);
    EXPECT_TRUE(out.empty());

    // An integer field is not turned into a list.
    intent.putInt("count", 1);
    intent.putVectorInt("count", 2);
    EXPECT_EQ(intent.getInt("count"), 1);
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaIntentTest, OperationsEmptyTheStackAlsoWhenItWasNotEmpty)
{
    LuaIntent intent;
    // These stand for values left by someone else. putInt clears the whole stack, not just what it
    // pushed itself, so nothing can be kept there across a call.
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 2);
    intent.putInt("a", 3);
    EXPECT_EQ(stackTop(), 0);
    lua_pushinteger(L, 1);
    EXPECT_EQ(intent.getInt("a"), 3);
    EXPECT_EQ(stackTop(), 0);
}

}  // namespace
