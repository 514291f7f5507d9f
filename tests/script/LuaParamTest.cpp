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
        // "mixed" holds five entries: an integer key, a name, a key that is the text "3", and two
        // values of kinds that the walk doesn't keep.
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
    // preKey() collects the names of the path, load() follows them and leaves the table it reaches
    // on the Lua stack, where the reads below find it.
    param.preKey("game_t").preKey("ui").load();
    int height = stackTop();
    EXPECT_EQ(param.popInt("one"), 1);
    EXPECT_STREQ(param.popString("name"), "menu");
    EXPECT_FLOAT_EQ(param.popFloat("speed"), 2.5f);
    EXPECT_EQ(param.popInt("numeric"), 12);
    EXPECT_STREQ(param.popString("absent"), "<null-str>");
    EXPECT_EQ(param.popInt("absent"), 0);
    // Each read puts the stack back to the height left by load(), also when the field is missing;
    // otherwise the next read would look into the wrong value. clean() then removes the table.
    EXPECT_EQ(stackTop(), height);
    param.clean();
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaParamTest, BooleanReadsTheValueNotItsNegation)
{
    LuaParam param;
    param.preKey("game_t").preKey("ui").load();
    // Besides true and false, a value counts as true when it converts to a number other than 0:
    // "12" does, while "menu" is no number and reads as false.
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
    // Keys are compared by value, so local variants serve to look up entries that the map created
    // itself.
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
    // Five entries less the function and the boolean leave 3.
    EXPECT_EQ(mixed.size(), 3u);
    EXPECT_STREQ(mixed.getViaPtr(&one)->getString(), "a");
    EXPECT_EQ(mixed.getViaPtr(&b)->getInt(), 2);
    EXPECT_STREQ(mixed.getViaPtr(&three)->getString(), "c");
    param.clean();
}

// Entries of a walked map, nested ones included.
size_t entriesIn(const VariantMap& map)
{
    // Counts a nested map as one entry and then adds what it holds: "arr" above would give 3 + 1 =
    // 4.
    size_t n = 0;
    for (const auto& entry : map.entries()) {
        ++n;
        // The type is checked before the cast, which does no checking of its own.
        if (entry.second->getType() == Variant::Type_Map) n += entriesIn(*static_cast<const VariantMap*>(entry.second));
    }
    return n;
}

TEST_F(LuaParamTest, BackLinksAreLeftOutAndDeepNestingEndsAtTheDepthLimit)
{
    // Each list node links forward, back to its predecessor and to the head. Following those back
    // links would never end, while deep_t has no cycle and is merely 41 tables deep.
    exec(R"(
        loop_t = {}; loop_t.self = loop_t; loop_t.n = 1
        function list(n)
            local head = { v = 1 }
            local node = head
            for i = 2, n do node.next = { v = i, prev = node, head = head }; node = node.next end
            return head
        end
        list3_t = list(3); list10_t = list(10); list200_t = list(200)
        deep_t = {}
        local t = deep_t
        for i = 1, 40 do t.down = {}; t = t.down end
    )");
    // Each node past the first keeps v and next (prev and head point back).
    struct Case {
        // A list of n nodes gives n values and n - 1 links, 2n - 1 entries: 5 for three nodes, 19
        // for ten. When the limit cuts the list, the deepest kept node loses its link, so the same
        // formula holds with the limit as n. The cases need a depth limit from 10 to 40: below
        // that list10_t is cut, above it deep_t fits.
        const char* table;
        size_t entries;
        const char* logLine;
    } cases[] = {
        {"loop_t", 1, "refers back"},
        {"list3_t", 5, "refers back"},
        {"list10_t", 19, "refers back"},
        {"list200_t", 2 * LuaParam::kMaxTableDepth - 1, "nested deeper"},
        {"deep_t", LuaParam::kMaxTableDepth - 1, "nested deeper"},
    };
    for (const Case& c : cases) {
        // The log runs on through the loop and several cases share a message, so the growth is
        // compared. It must be one line per walk, however many links are left out.
        int before = logged(c.logLine);
        LuaParam param;
        param.preKey(c.table).load();
        VariantMap map = param.popTable("");
        EXPECT_EQ(entriesIn(map), c.entries) << c.table;
        EXPECT_EQ(logged(c.logLine), before + 1) << c.table;
        param.clean();
    }
}

TEST_F(LuaParamTest, ATableSharedOnEveryLevelStopsAtTheValueLimit)
{
    // 2^40 paths to the bottom: each level's two fields hold the same table.
    exec(R"(
        shared_t = { x = 1 }
        for i = 1, 40 do shared_t = { a = shared_t, b = shared_t } end
    )");
    // The nesting depth alone can't bound this walk, because the number of entries doubles with
    // each level. A limit on the total is needed as well.
    LuaParam param;
    param.preKey("shared_t").load();
    VariantMap map = param.popTable("");
    // The upper bound shows that the limit holds, the lower one that the walk isn't given up long
    // before reaching it.
    EXPECT_LE(entriesIn(map), static_cast<size_t>(LuaParam::kMaxTableValues));
    EXPECT_GT(entriesIn(map), static_cast<size_t>(LuaParam::kMaxTableValues) / 2);
    EXPECT_EQ(logged("more than"), 1);
    param.clean();
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaParamTest, APathThroughANonTableReadsAsMissing)
{
    exec("plain = 3");
    // A number has no fields, so the second name doesn't matter. The failed path must still leave
    // the reads usable, with their usual values for something missing.
    for (const char* second : {"nothing", "x"}) {
        LuaParam param;
        param.preKey("plain").preKey(second).load();
        EXPECT_EQ(param.popInt("k"), 0);
        EXPECT_STREQ(param.popString("k"), "<null-str>");
        EXPECT_EQ(param.popTable("k").size(), 0u);
        // The params of both rounds share one Lua stack, so each has to clean up before the next
        // one loads.
        param.clean();
    }
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaParamTest, GetStepsIntoSubTablesRaw)
{
    LuaParam param;
    param.preKey("game_t").load();
    // Each get() steps from the table reached before: ui, then arr, then its third element { 5 }.
    param.get("ui").get("arr").get(3);
    EXPECT_EQ(param.popInt("1"), 0);  // string key "1" is not index 1
    param.clean();
    // clean() empties the stack but keeps the collected names, so this key is added to the earlier
    // one and the path becomes game_t, ui.
    param.preKey("ui").load();
    EXPECT_EQ(param.popInt("one"), 1);
    param.clean();
}

}  // namespace
