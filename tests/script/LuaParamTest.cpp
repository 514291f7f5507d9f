// Reads of one table's fields along a path of names, and walks of whole
// tables into tagged values.
#include <gtest/gtest.h>

#include <cstring>

#include "script/LuaParam.h"
#include "script/ScriptFixture.h"
#include "script/VariantInt.h"
#include "script/VariantString.h"

namespace {

class LuaParamTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        exec(R"(
            game_t = { ui = { one = 1, zero = 0, yes = true, no = false, name = "menu", speed = 2.5,
                              numeric = "12",
                              arr = { 10, "x", { 5 } },
                              mixed = { [1] = "a", b = 2, ["3"] = "c", f = function() end, t = true } } }
        )");
    }
};

TEST_F(LuaParamTest, ReadsSeveralFieldsOfTheLoadedTable)
{
    LuaParam param;
    param.preKey("game_t").preKey("ui").load();
    int height = stackTop();
    EXPECT_EQ(param.popInt("one"), 1);
    EXPECT_STREQ(param.popString("name"), "menu");
    EXPECT_FLOAT_EQ(param.popFloat("speed"), 2.5f);
    EXPECT_EQ(param.popInt("numeric"), 12);
    EXPECT_STREQ(param.popString("absent"), "<null-str>");
    EXPECT_EQ(param.popInt("absent"), 0);
    EXPECT_EQ(stackTop(), height);
    param.clean();
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaParamTest, BooleanReadsTheValueNotItsNegation)
{
    LuaParam param;
    param.preKey("game_t").preKey("ui").load();
    struct Case {
        const char* key;
        bool expected;
    } cases[] = {{"one", true}, {"zero", false}, {"yes", true}, {"no", false},
                 {"absent", false}, {"numeric", true}, {"name", false}};
    for (const Case& c : cases) EXPECT_EQ(param.popBoolean(c.key), c.expected) << c.key;
    param.clean();
}

TEST_F(LuaParamTest, WalksATableIntoVariants)
{
    LuaParam param;
    param.preKey("game_t").preKey("ui").load();
    VariantMap arr = param.popTable("arr");
    ASSERT_EQ(arr.size(), 3u);
    VariantInt one(1), two(2), three(3);
    ASSERT_NE(arr.getViaPtr(&one), nullptr);
    EXPECT_EQ(arr.getViaPtr(&one)->getType(), Variant::Type_Int);
    EXPECT_EQ(arr.getViaPtr(&one)->getInt(), 10);
    EXPECT_EQ(arr.getViaPtr(&two)->getType(), Variant::Type_String);
    EXPECT_STREQ(arr.getViaPtr(&two)->getString(), "x");
    ASSERT_EQ(arr.getViaPtr(&three)->getType(), Variant::Type_Map);
    EXPECT_EQ(arr.getViaPtr(&three)->getViaPtr(&one)->getInt(), 5);

    // Numbers before strings (the key "3" is an integer), and functions and
    // booleans are not kept.
    VariantMap mixed = param.popTable("mixed");
    VariantString b("b");
    EXPECT_EQ(mixed.size(), 3u);
    EXPECT_STREQ(mixed.getViaPtr(&one)->getString(), "a");
    EXPECT_EQ(mixed.getViaPtr(&b)->getInt(), 2);
    EXPECT_STREQ(mixed.getViaPtr(&three)->getString(), "c");
    param.clean();
}

TEST_F(LuaParamTest, ACyclicTableEndsAtTheDepthLimit)
{
    exec("loop_t = {}; loop_t.self = loop_t; loop_t.n = 1");
    LuaParam param;
    param.preKey("loop_t").load();
    VariantMap map = param.popTable("");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(logged("nested deeper"), 1);
    param.clean();
}

TEST_F(LuaParamTest, APathThroughANonTableReadsAsMissing)
{
    exec("plain = 3");
    for (const char* second : {"nothing", "x"}) {
        LuaParam param;
        param.preKey("plain").preKey(second).load();
        EXPECT_EQ(param.popInt("k"), 0);
        EXPECT_STREQ(param.popString("k"), "<null-str>");
        EXPECT_EQ(param.popTable("k").size(), 0u);
        param.clean();
    }
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaParamTest, GetStepsIntoSubTablesRaw)
{
    LuaParam param;
    param.preKey("game_t").load();
    param.get("ui").get("arr").get(3);
    EXPECT_EQ(param.popInt("1"), 0);  // string key "1" is not index 1
    param.clean();
    param.preKey("ui").load();
    EXPECT_EQ(param.popInt("one"), 1);
    param.clean();
}

}  // namespace
