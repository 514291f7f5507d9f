// The scripts read the staffs' angle and state and the bodies' current
// sequence; the objects reach them under their own class.
#include <gtest/gtest.h>

extern "C" {
#include <lua.h>
}

#include "attacks/AttackField.h"
#include "attacks/AttacksBinding.h"
#include "attacks/DogSkill.h"
#include "attacks/GeLingJiQiangBody.h"
#include "attacks/PlayerCannonBody.h"
#include "attacks/PlayerSimpleBody.h"
#include "engine/script/LuaBindingSupport.h"

namespace {

class AttacksBindingTest : public testsupport::AttackField {
protected:
    void SetUp() override
    {
        AttackField::SetUp();
        luaopen_Attacks(L);
        // Drops whatever opening the binding left behind, so the stack check at the end of the
        // test measures only the test's own calls.
        lua_settop(L, 0);
    }
    void global(const char* name, engine::Ref* object)
    {
        // Every object is pushed under the base class name, so a script can see the class DogSkill
        // only if the binding finds it from the object itself.
        engine::luaPushObject(L, object, "engine::Node");
        lua_setglobal(L, name);
    }
};

TEST_F(AttacksBindingTest, StaffAndBodiesAreReadable)
{
    script("renwu_t.JiNeng_7_Lv = 2; renwu_t.JiNeng_22_Lv = 1");
    DogSkill* staff = DogSkill::create();
    // 123.5 has an exact binary form, so it passes through float and still equals the double in
    // the table.
    staff->setAngel(123.5f);
    staff->setState(7);
    PlayerSimpleBody* simple = PlayerSimpleBody::create();
    PlayerCannonBody* cannon = PlayerCannonBody::create();
    GeLingJiQiangBody* gatling = GeLingJiQiangBody::create();
    global("staff", staff);
    global("simple", simple);
    global("cannon", cannon);
    global("gatling", gatling);
    struct Case {
        const char* expression;
        double value;
    } cases[] = {
        {"staff:getAngel()", 123.5}, {"staff:getR()", 70},          {"staff:getState()", 7},
        {"simple:getSequence()", 1}, {"cannon:getSequence()", 4},   {"gatling:getSequence()", 2},
        {"gatling:getVariant()", 2}, {"staff:getPositionX()", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(number(c.expression), c.value) << c.expression;
    EXPECT_EQ(text("tolua.type(staff)"), "DogSkill");
    // Pushing the objects, reading them and asking for the type must each leave the Lua stack
    // balanced; one leftover value would show here.
    EXPECT_EQ(stackTop(), 0);
}

}  // namespace
