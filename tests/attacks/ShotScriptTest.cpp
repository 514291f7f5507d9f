// Shots as the scripts read them.
#include <gtest/gtest.h>

extern "C" {
#include <lua.h>
}

#include "attacks/Shot.h"
#include "attacks/ShotFixture.h"
#include "engine/script/LuaBindingSupport.h"

namespace {

// Hands one shot to Lua as a global and reads its getters back into a table, which is compared
// entry by entry with the expected numbers. The getters are reachable from scripts, while the two
// setters tried are nil there.
class ShotScriptTest : public testsupport::ShotFixture {};

TEST_F(ShotScriptTest, EveryFieldOfAShotIsReadableAndNoneWritable)
{
    Shot* s = shot(9, 10, 20);
    s->setMonsterID(4);
    s->setJiNengCiShu(6);
    s->setR(12.f);
    s->setAngel(33.f);
    s->setHurt(2);
    s->setMoveAngle(45.f);
    engine::luaPushObject(L, s, "engine::Node");
    lua_setglobal(L, "s");
    // The order of the calls must match want below. isEnding is turned into 1 or 0 so that the
    // whole table can be read as numbers.
    exec("t = {s:getType(), s:getJiNeng_ID(), s:getLifeTime(), s:getR(), s:getAngel(), s:getJiNengCiShu(),"
         " s:getYiDong(), s:getYiDong_First(), s:getMonsterID(), s:getHurt(), s:isEnding() and 1 or 0,"
         " s:getSpeeed(), s:getMoveAngle(), s:getBodyRadius(), s:getPositionX()}");
    const double want[] = {8, 9, 10, 12, 33, 6, 1, 1, 4, 2, 0, 100, 45, 20, 10};
    // Lua tables count from 1, hence i + 1.
    for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(number(("t[" + std::to_string(i + 1) + "]").c_str()), want[i]) << i;
    EXPECT_EQ(text("type(s.setType)"), "nil");
    EXPECT_EQ(text("type(s.setLifeTime)"), "nil");
}

}  // namespace
