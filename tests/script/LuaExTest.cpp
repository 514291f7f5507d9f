// Reads of script tables through every path shape, the conversions of the
// Lua API, the empty stack after every operation (also inside a native
// call made by a script) and the sound outcome for a path through a
// non-table.
#include <gtest/gtest.h>

extern "C" {
#include <lua.h>
}

#include "engine/base/StringObject.h"
#include "script/LuaEx.h"
#include "script/ScriptFixture.h"

namespace {

// Reads values out of global Lua tables along paths of names and indexes, and calls Lua functions
// from native code. The fixture builds tables for the different path shapes; a read walks its
// path, converts the last value to an int, a float or a string object, and empties the stack. A
// path that breaks off, a value that does not convert and a raised error end as 0 or as an empty
// string, so the results are used here without a check. Raised errors and numbers that are not
// finite leave a log line as well.
class LuaExTest : public testsupport::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        exec(R"(
            renwu_t = { JiNeng_3_Lv = 4, text = "12", flag = true, tenth = 0.1, name = "hero",
                        list = { 7, 8, 9 }, sub = { deep = { x = 5 } },
                        rows = { { v = 31 }, { v = 32 } } }
            RenWuData_t = { { num_1 = 10, renwu_Type = 3 }, { num_1 = 20, renwu_Type = 13 } }
            grid_t = { { { k = 11, s = { t = 12 } }, { k = 21 } },
                       { { k = 31 }, { k = 41, s = { t = 42 } } } }
            nested_t = { { a = { b = 6 }, l = { { z = 61 }, { z = 62.5, s = "z2" } } } }
            arr_t = { 3 }
            not_a_table = 5
            text_global = "abc"
        )");
    }
};

TEST_F(LuaExTest, EveryPathShapeReadsItsValue)
{
    EXPECT_EQ(LuaEx::getInt("arr_t", 1), 3);
    EXPECT_EQ(LuaEx::getInt("renwu_t", "JiNeng_3_Lv"), 4);
    // Indexes count from 1, as in Lua: element 2 of { 7, 8, 9 } is 8.
    EXPECT_EQ(LuaEx::getInt("renwu_t", "list", 2), 8);
    EXPECT_EQ(LuaEx::getInt("RenWuData_t", 2, "num_1"), 20);
    EXPECT_EQ(LuaEx::getInt("renwu_t", "sub", "deep"), 0);  // a table reads as 0
    EXPECT_EQ(LuaEx::getInt("grid_t", 2, 1, "k"), 31);
    EXPECT_EQ(LuaEx::getInt("renwu_t", "rows", 2, "v"), 32);
    EXPECT_EQ(LuaEx::getInt("nested_t", 1, "a", "b"), 6);
    // Row 2 and cell 2 lead to { k = 41, s = { t = 42 } }, and the two names then pick 42.
    EXPECT_EQ(LuaEx::getInt("grid_t", 2, 2, "s", "t"), 42);
    EXPECT_EQ(LuaEx::getInt("nested_t", 1, "l", 1, "z"), 61);

    EXPECT_FLOAT_EQ(LuaEx::getFloat("renwu_t", "tenth"), 0.1f);
    EXPECT_FLOAT_EQ(LuaEx::getFloat("RenWuData_t", 1, "num_1"), 10.f);
    EXPECT_FLOAT_EQ(LuaEx::getFloat("nested_t", 1, "a", "b"), 6.f);
    EXPECT_FLOAT_EQ(LuaEx::getFloat("nested_t", 1, "l", 2, "z"), 62.5f);

    // A number is turned into text on the way out, so the stored 3 reads as "3".
    EXPECT_EQ(LuaEx::getString("arr_t", 1)->getString(), "3");
    EXPECT_EQ(LuaEx::getString("renwu_t", "name")->getString(), "hero");
    EXPECT_EQ(LuaEx::getString("RenWuData_t", 1, "num_1")->getString(), "10");
    // The Lua API has no text for a table, and the read answers with an empty string object, not a
    // null pointer.
    EXPECT_EQ(LuaEx::getString("renwu_t", "sub", "deep")->getString(), "");
    EXPECT_EQ(LuaEx::getString("grid_t", 1, 2, "k")->getString(), "21");
    EXPECT_EQ(LuaEx::getString("nested_t", 1, "a", "b")->getString(), "6");
    EXPECT_EQ(LuaEx::getString("grid_t", 1, 1, "s", "t")->getString(), "12");
    EXPECT_EQ(LuaEx::getString("nested_t", 1, "l", 2, "s")->getString(), "z2");
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaExTest, ConversionsFollowTheLuaApi)
{
    EXPECT_EQ(LuaEx::getInt("renwu_t", "JiNeng_9_Lv"), 0);
    EXPECT_EQ(stackTop(), 0);
    // Text that looks like a number converts and a boolean does not: "12" gives 12, true gives 0.
    EXPECT_EQ(LuaEx::getInt("renwu_t", "text"), 12);
    EXPECT_EQ(LuaEx::getInt("renwu_t", "flag"), 0);
    // The comparison is exact on purpose: Lua holds 0.1 as a double, and the read has to narrow it
    // just as the cast does.
    EXPECT_EQ(LuaEx::getFloat("renwu_t", "tenth"), static_cast<float>(0.1));
    EXPECT_EQ(LuaEx::getFloat("renwu_t", "missing"), 0.f);
    EXPECT_EQ(LuaEx::getString("arr_t", 2)->getString(), "");
    EXPECT_EQ(LuaEx::getString("renwu_t", "flag")->getString(), "");
    // The text comes from Lua's own number format applied to the double; going through a float
    // first could bring in extra digits.
    EXPECT_EQ(LuaEx::getString("renwu_t", "tenth")->getString(), "0.1");
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaExTest, NaNAndInfinityReadAsZeroWithOneLogLinePerValue)
{
    // Dividing by zero raises no error in Lua: 0/0 is NaN and 1/0 is infinity. The text 'inf' is
    // included because converting it can give infinity too.
    exec("bad_t = { nan = 0/0, inf = 1/0, ninf = -1/0, text = 'inf', rows = { { v = 0/0 } } }");
    struct Case {
        const char* key;
        const char* logged;
    } cases[] = {
        {"nan", "bad_t.nan is NaN"}, {"inf", "bad_t.inf is infinite"}, {"ninf", "bad_t.ninf"}, {"text", "bad_t.text"}};
    for (const Case& c : cases) {
        // The count of one line below is meant per value, so the lines of the case before have to
        // go first.
        logLines.clear();
        // Three rounds of two reads make six reads of one value but a single line, so the int and
        // float reads share the record of what has been reported.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LuaEx::getInt("bad_t", c.key), 0) << c.key;
            EXPECT_EQ(LuaEx::getFloat("bad_t", c.key), 0.f) << c.key;
        }
        ASSERT_EQ(logLines.size(), 1u) << c.key;
        EXPECT_NE(logLines[0].find(c.logged), std::string::npos) << logLines[0];
        EXPECT_EQ(stackTop(), 0);
    }
    logLines.clear();
    EXPECT_EQ(LuaEx::getInt("bad_t", "rows", 1, "v"), 0);  // a path of another shape
    // The logged path is spelled as in Lua, names after a dot and indexes in brackets, so the
    // entry can be found in the script.
    EXPECT_EQ(logged("bad_t.rows[1].v is NaN"), 1);
    logLines.clear();
    EXPECT_EQ(LuaEx::getFloat("bad_t", "rows"), 0.f);  // a table is no bad number
    EXPECT_TRUE(logLines.empty());
}

TEST_F(LuaExTest, NonTablesAlongThePathReadAsMissing)
{
    // Missing global, a number global, a string global (its metatable
    // indexes the string library), a missing table mid-path, a number
    // mid-path, and an __index metamethod that raises.
    exec(R"(raising_t = setmetatable({}, { __index = function() error("no such key") end }))");
    // The reads run while the array is being filled, so all seven paths have been walked, and the
    // error of raising_t is already logged, before the first check.
    struct Case {
        const char* what;
        int value;
    } cases[] = {
        {"missing global", LuaEx::getInt("no_such_t", "k")},
        {"number global", LuaEx::getInt("not_a_table", "k")},
        {"string global", LuaEx::getInt("text_global", "len")},
        {"missing mid-path", LuaEx::getInt("renwu_t", "nothing", 2, "v")},
        {"number mid-path", LuaEx::getInt("renwu_t", "JiNeng_3_Lv", "x")},
        {"raising metamethod", LuaEx::getInt("raising_t", "k")},
        {"null table name", LuaEx::getInt(nullptr, "k")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, 0) << c.what;
    // The pointer is used unchecked: a failed string read still returns an object, holding "".
    EXPECT_EQ(LuaEx::getString("not_a_table", 1)->getString(), "");
    EXPECT_EQ(LuaEx::getFloat("renwu_t", 1, "x", "y"), 0.f);
    // Of the paths above only raising_t raises this text, and its one read makes one line.
    EXPECT_EQ(logged("no such key"), 1);
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaExTest, MetamethodsApplyAlongThePath)
{
    exec(R"(defaults_t = setmetatable({}, { __index = { speed = 7 } }))");
    // The key speed is not in defaults_t itself; 7 comes from its __index table, which raw table
    // access would miss.
    EXPECT_EQ(LuaEx::getInt("defaults_t", "speed"), 7);
}

TEST_F(LuaExTest, InvokeOperationsCallPlainFunctionsAndDropErrors)
{
    exec(R"(
        calls_t = {}
        ui_t = {
            hello = function(...) calls_t[#calls_t + 1] = select('#', ...) end,
            twice = function(a) return a * 2 end,
            pair = function(a, b) pair_sum = a + b end,
            fails = function() error("boom") end,
        }
    )");
    LuaEx::invokeFunc("ui_t", "hello");
    // The script stores how many arguments it got. A 0 shows that ui_t is not passed as self,
    // unlike in the method calls of LuaBehaviour.
    EXPECT_EQ(number("calls_t[1]"), 0);  // no self
    EXPECT_EQ(LuaEx::invokeFunc_ArgInt_RetInt("ui_t", "twice", 21), 42);
    LuaEx::invokeFunc_ArgIntInt_RetVoid("ui_t", "pair", 3, 4);
    EXPECT_EQ(number("pair_sum"), 7);
    // Three failures with the same answer: a function that raises, a name that is absent, and a
    // global that is no table.
    EXPECT_EQ(LuaEx::invokeFunc_ArgInt_RetInt("ui_t", "fails", 1), 0);
    EXPECT_EQ(LuaEx::invokeFunc_ArgInt_RetInt("ui_t", "absent", 1), 0);
    EXPECT_EQ(LuaEx::invokeFunc_ArgInt_RetInt("not_a_table", "twice", 1), 0);
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaExTest, CallsOfGlobalFunctions)
{
    exec(R"(
        function answer() return 42 end
        function parse(text) parsed = text end
    )");
    EXPECT_EQ(LuaEx::callFunc("answer"), 42);
    EXPECT_EQ(stackTop(), 0);
    // Values left on the stack before the call go too, as with every read.
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 2);
    EXPECT_EQ(LuaEx::callFunc("answer"), 42);
    EXPECT_EQ(stackTop(), 0);
    // The JSON goes over as plain text and reaches the script unchanged, quotes included; parsing
    // it is left to the function called.
    LuaEx::callParseJsonFunc("parse", "{\"a\":1}");
    EXPECT_EQ(text("parsed"), "{\"a\":1}");
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(LuaExTest, AReadInsideANativeCallEmptiesThatCallsFrame)
{
    // A native function called from Lua reads its argument, then a table:
    // the read empties the native call's frame, and the script caller's own
    // values are untouched.
    lua_pushcfunction(L, [](lua_State* L) -> int {
        // The argument has to be copied out first: the read on the next line empties this call's
        // frame, and index 1 would then hold nothing.
        int argument = static_cast<int>(lua_tointeger(L, 1));
        int level = LuaEx::getInt("renwu_t", "JiNeng_3_Lv");
        int height = lua_gettop(L);
        // The digits keep the three parts apart: 5 * 100 + 4 * 10 + 0 = 540. Had the two arguments
        // stayed in the frame, the height would be 2 and the sum 542.
        lua_pushinteger(L, argument * 100 + level * 10 + height);
        return 1;
    });
    lua_setglobal(L, "native_read");
    lua_settop(L, 0);
    exec(R"(
        local a, b = 1, 2
        result = native_read(5, "extra")
        after = a + b
    )");
    EXPECT_EQ(number("result"), 540);  // argument 5, level 4, frame height 0
    // A native call has a stack frame of its own, so the locals a and b of the calling chunk
    // survive and give 1 + 2.
    EXPECT_EQ(number("after"), 3);
}

}  // namespace
