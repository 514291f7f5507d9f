// The sample package's four data scripts, run in a bare Lua state in the
// launch order, against what the library reads from them.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/DataScripts.h"

namespace {

const std::string kDataDir = std::string(TEST_SOURCE_DIR "/demo/") + DataScripts::kDirectory + "/";

class DemoDataScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        L = luaL_newstate();
        luaL_openlibs(L);
        for (const char* file : DataScripts::kFiles) {
            std::string path = kDataDir + file;
            ASSERT_EQ(luaL_dofile(L, path.c_str()), 0) << lua_tostring(L, -1);
        }
    }
    void TearDown() override { lua_close(L); }

    // The value at table.key / table[index].key, or nil; leaves nothing behind.
    int type(const char* table, const char* key)
    {
        push(table, key);
        int t = lua_type(L, -1);
        lua_settop(L, 0);
        return t;
    }
    double number(const char* table, const char* key)
    {
        push(table, key);
        EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER) << table << "." << key;
        double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    double rowNumber(const char* table, int index, const char* key)
    {
        lua_getglobal(L, table);
        lua_rawgeti(L, -1, index);
        if (!lua_istable(L, -1)) {
            lua_settop(L, 0);
            ADD_FAILURE() << table << "[" << index << "] is no table";
            return -1;
        }
        lua_getfield(L, -1, key);
        EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER) << table << "[" << index << "]." << key;
        double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    double element(const char* table, int index)
    {
        lua_getglobal(L, table);
        lua_rawgeti(L, -1, index);
        EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER) << table << "[" << index << "]";
        double v = lua_tonumber(L, -1);
        lua_settop(L, 0);
        return v;
    }
    void run(const std::string& code)
    {
        ASSERT_EQ(luaL_dostring(L, code.c_str()), 0) << lua_tostring(L, -1);
        lua_settop(L, 0);
    }
    static bool whole(double v) { return std::floor(v) == v; }

    lua_State* L = nullptr;

private:
    void push(const char* table, const char* key)
    {
        lua_getglobal(L, table);
        if (!lua_istable(L, -1)) {
            ADD_FAILURE() << table << " is no table";
            lua_pushnil(L);
            return;
        }
        lua_getfield(L, -1, key);
    }
};

// The mission ids whose credit the library decides by a kind or a clock.
const int kKindMatched[] = {3, 54, 68, 132, 181, 53, 59, 63, 85, 100, 116, 122, 126, 149,
                            164, 180, 186, 191, 40, 103, 107, 167, 171};
const int kNianHuaZhiKindMatched[] = {3, 54, 68, 132, 181};
const int kTimed[] = {58, 121, 185, 28, 91, 155, 95, 110, 174};
// Missions the library starts over before it counts (one blow, the field).
const int kRecounted[] = {101, 2, 66, 130, 78, 142, 27, 90, 154, 129, 159, 133, 50, 57,
                          113, 120, 177, 184, 46, 109, 173};
// Mission types whose progress the library computes instead of counting.
const std::set<int> kMeasuredTypes = {8, 12, 13, 14, 27};
const std::set<int> kTypesWithoutProgress = {43, 44, 46, 47, 48};

}  // namespace

TEST_F(DemoDataScripts, SharedStateHasEveryKeyTheLibraryReads)
{
    for (const char* key : {"RenWu_1", "RenWu_2", "RenWu_3"}) {
        double id = number("renwu_t", key);
        EXPECT_TRUE(whole(id) && id >= 1 && id <= 191) << key;
    }
    for (const char* key : {"RenWuJinDu_1", "RenWuJinDu_2", "RenWuJinDu_3", "total_time"})
        EXPECT_EQ(number("renwu_t", key), 0) << key;
    EXPECT_LT(number("renwu_t", "JiaoCheng_Tag"), 1000);  // a new player's first Start plays the tutorial
    EXPECT_GT(number("renwu_t", "tilizhi"), 0);
    for (const char* key : {"baodongjiaya", "linboweibu", "yijinjing"}) EXPECT_EQ(number("renwu_t", key), 1) << key;

    // Every level the library reads, within 1 and the skill's top level.
    const int levels[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 26, 27};
    for (int n : levels) {
        std::string key = "JiNeng_" + std::to_string(n) + "_Lv";
        double lv = number("renwu_t", key.c_str());
        EXPECT_TRUE(whole(lv) && lv >= 1 && lv <= rowNumber("JiNeng_t", n, "maxLv")) << key << " = " << lv;
    }
    // Levels the library tells apart: the gun and the bodies know 1 and 2 only.
    for (int n : {6, 7, 10, 22, 27}) EXPECT_LE(rowNumber("JiNeng_t", n, "maxLv"), 2) << n;
}

TEST_F(DemoDataScripts, OwnedPropsCoverEveryPropGroup)
{
    int count = static_cast<int>(number("JiNeng_Num_t", "jinengNum"));
    std::set<int> groups;
    for (int i = 1; i <= count; ++i) {
        double id = element("JiNeng_YiGouMai_t", i);
        EXPECT_TRUE(whole(id) && id >= 0 && id <= 68) << i;
        groups.insert(static_cast<int>(id) / 3);
    }
    EXPECT_EQ(groups.size(), 23u);
    EXPECT_EQ(*groups.begin(), 0);
    EXPECT_EQ(*groups.rbegin(), 22);
    lua_getglobal(L, "JiNeng_YiGouMai_t");
    EXPECT_EQ(static_cast<int>(lua_objlen(L, -1)), count);
    lua_settop(L, 0);

    // An upgrade moves the prop to the next icon of its group.
    run("renwu_t.jinbi = 5000 assert(JiNeng_upgrade(3)) assert(not JiNeng_upgrade(13))");
    EXPECT_EQ(number("renwu_t", "JiNeng_3_Lv"), 2);
    run("local has = false for _, id in ipairs(JiNeng_YiGouMai_t) do has = has or id == 4 end assert(has)");
}

TEST_F(DemoDataScripts, MissionsCoverEveryTypeWithSensibleTargets)
{
    std::set<int> types;
    for (int id = 1; id <= 191; ++id) {
        double type = rowNumber("RenWuData_t", id, "renwu_Type");
        double target = rowNumber("RenWuData_t", id, "num_1");
        double kind = rowNumber("RenWuData_t", id, "num_2");
        double seconds = rowNumber("RenWuData_t", id, "num_3");
        EXPECT_TRUE(whole(type) && type >= 1 && type <= 49) << id;
        EXPECT_TRUE(whole(target) && target >= 1) << id;
        EXPECT_TRUE(kind >= 0 && kind <= 6 && seconds >= 0) << id;
        types.insert(static_cast<int>(type));
    }
    EXPECT_EQ(types.size(), 49u);  // every row of the library's type table, every counting type
    lua_getglobal(L, "RenWuData_t");
    lua_rawgeti(L, -1, 192);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_settop(L, 0);

    for (int id : kKindMatched) EXPECT_GE(rowNumber("RenWuData_t", id, "num_2"), 1) << id;
    // Shots never hurt a ZuoGui, so flower missions cannot ask for one.
    for (int id : kNianHuaZhiKindMatched) EXPECT_NE(rowNumber("RenWuData_t", id, "num_2"), 3) << id;
    for (int id : kTimed) {
        double seconds = rowNumber("RenWuData_t", id, "num_3");
        EXPECT_TRUE(seconds >= 30 && seconds <= 300) << id;
    }
    for (int id : kRecounted) {
        int type = static_cast<int>(rowNumber("RenWuData_t", id, "renwu_Type"));
        EXPECT_EQ(kMeasuredTypes.count(type) + kTypesWithoutProgress.count(type), 0u) << id;
    }
    // The three starting missions are ones the library credits.
    for (const char* slot : {"RenWu_1", "RenWu_2", "RenWu_3"}) {
        int id = static_cast<int>(number("renwu_t", slot));
        EXPECT_EQ(kTypesWithoutProgress.count(static_cast<int>(rowNumber("RenWuData_t", id, "renwu_Type"))), 0u);
    }
    run("assert(RenWu_describe(181) == 'Defeat 12 Stone golems with Flower darts', RenWu_describe(181))");
    run("assert(RenWu_describe(58) == 'Collect 20 coins in the first 60 seconds', RenWu_describe(58))");
}

TEST_F(DemoDataScripts, HeroTunablesAndRoundResults)
{
    EXPECT_GE(std::floor(number("Actor_LinShi_Data_t", "L_TiLiZhiJieSaoSpeed_1")), 1);
    EXPECT_GE(std::floor(number("Actor_LinShi_Data_t", "L_TiLiZhiJieSaoSpeed_2")), 1);
    double regen = number("Actor_LinShi_Data_t", "L_TiLiZhengZhangSpeed");
    EXPECT_TRUE(whole(regen) && regen > 0);
    EXPECT_EQ(number("Actor_LinShi_Data_t", "B_Time"), 0);

    // Each value handed to a setter comes back in the table.
    struct Setter {
        const char* function;
        const char* key;
    };
    const Setter setters[] = {{"set_B_killMonster", "B_killMonster"}, {"set_B_Time", "B_Time"},
                              {"set_B_JinBiNum", "B_JinBiNum"},       {"set_B_KillSiShen", "B_KillSiShen"},
                              {"set_B_NanGuaGuai", "B_NanGuaGuai"},   {"set_B_Kill_ShiTouRen", "B_Kill_ShiTouRen"},
                              {"set_B_ZuoGui", "B_ZuoGui"}};
    int value = 11;
    for (const Setter& s : setters) {
        run(std::string(s.function) + "(" + std::to_string(value) + ")");
        EXPECT_EQ(number("Actor_LinShi_Data_t", s.key), value) << s.function;
        ++value;
    }
    // Dying again after a revive reports the same round's totals: only the
    // difference reaches the bank.
    run("ActorLinShi_newRound() renwu_t.jinbi = 0 renwu_t.total_time = 0 "
        "set_B_Time(40) set_B_JinBiNum(10) set_B_Time(95) set_B_JinBiNum(25)");
    EXPECT_EQ(number("renwu_t", "jinbi"), 25);
    EXPECT_EQ(number("renwu_t", "total_time"), 95);
}
