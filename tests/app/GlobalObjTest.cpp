// Every UI hook calls its script function with its argument; a missing or
// failing function costs a log line; the mission-progress rule by type.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "scene/MyGame.h"
#include "script/ScriptFixture.h"

namespace {

// Stubs written by record look up the global list calls when they run, not when they are defined.
// A test can therefore empty the list with a new table and keep its stubs, but the list has to
// exist before a stub is called.
class GlobalObjTest : public testsupport::ScriptFixture {
protected:
    // Defines `name` to record its call as "name(args)" in the list calls.
    void record(const std::string& name)
    {
        // The stub is built as Lua source. table.concat takes only strings and numbers, so a nil
        // or boolean argument would raise an error inside the stub instead of being recorded; a
        // call without arguments gives "name()".
        exec(name + " = function(...) local a = {...}; calls[#calls + 1] = '" + name +
             "(' .. table.concat(a, ',') .. ')' end");
    }
    // Entries come back in call order with one space between them, and an empty list gives the
    // empty text.
    std::string calls() { return text("table.concat(calls, ' ')"); }
};

// Each hook runs twice, first with its function recorded and then with the global removed, so both
// the call and the missing-function path are covered.
TEST_F(GlobalObjTest, EveryHookCallsItsScriptFunction)
{
    GlobalObj* g = GlobalObj::getInstance();
    struct Hook {
        std::function<void()> call;
        const char* expected;
    } hooks[] = {
        {[g] { g->UI_RenWuTask(); }, "renWuTask()"},
        {[g] { g->UI_Go(); }, "go_UI()"},
        {[g] { g->UI_ZhanTing(); }, "zhanting_UI()"},
        {[g] { g->UI_FuHuo(); }, "fuhuo_UI()"},
        {[g] { g->UI_TongJi(); }, "TongJiScene()"},
        {[g] { g->UI_TiShangDian(); }, "tilibuzu_UI()"},
        {[g] { g->UI_DaZhaoDongHua_DuGuJiuJIan(); }, "fadazhao_dugujiujian_UI()"},
        {[g] { g->UI_DaZhaoDongHua_PaiShanDaoHai(); }, "fadazhao_paishandaohai_UI()"},
        {[g] { g->UI_DaZhaoDongHua_RuLaiShengZhang(); }, "fadazhao_rulaishengzhang_UI()"},
        {[g] { g->UI_DaZhaoDongHua(); }, "fadazhao_UI()"},
        {[g] { g->UI_RenWu(); }, "renwu_UI()"},
        {[g] { g->UI_FenMian(); }, "fengmian_UI()"},
        {[g] { g->UI_XingShouLiBao(); }, "xingshoulibao_UI()"},
        {[g] { g->set_Actor_B_Kill_Monster(11); }, "set_B_killMonster(11)"},
        {[g] { g->set_Actor_B_Time(12); }, "set_B_Time(12)"},
        {[g] { g->set_Actor_B_JinBi(13); }, "set_B_JinBiNum(13)"},
        {[g] { g->set_Actor_B_SiShen(14); }, "set_B_KillSiShen(14)"},
        {[g] { g->set_Actor_B_NanGuaGuai(15); }, "set_B_NanGuaGuai(15)"},
        {[g] { g->set_Actor_B_ShiTouRen(16); }, "set_B_Kill_ShiTouRen(16)"},
        {[g] { g->set_Actor_B_Ghost(17); }, "set_B_ZuoGui(17)"},
        {[g] { g->setTiLiZhi(18); }, "set_ti_li_zhi(18)"},
        {[g] { g->set_Ren_Wu_1_Jin_Du(19); }, "renwu_1_jin_du(19)"},
        {[g] { g->set_Ren_Wu_2_Jin_Du(20); }, "renwu_2_jin_du(20)"},
        {[g] { g->set_Ren_Wu_3_Jin_Du(-21); }, "renwu_3_jin_du(-21)"},
        {[g] { g->set_Fang_Da_Zhao_Ji_Neng_ID(22); }, "set_fang_da_zhao_jineng_id(22)"},
    };
    for (const Hook& hook : hooks) {
        // The function name is the expected text up to its bracket: "set_B_killMonster(11)" gives
        // "set_B_killMonster".
        std::string name(hook.expected, std::string(hook.expected).find('('));
        exec("calls = {}");
        record(name);
        hook.call();
        EXPECT_EQ(calls(), hook.expected);
        EXPECT_EQ(stackTop(), 0) << name;
        // With the global gone the same hook must return normally and log the quoted name exactly
        // once.
        exec(name + " = nil");
        hook.call();
        EXPECT_EQ(logged("'" + name + "' is missing"), 1) << name;
    }
}

// The error must not leave a value on the Lua stack, and a different hook called afterwards must
// still reach its function.
TEST_F(GlobalObjTest, AFailingHookIsLoggedAndTheGameGoesOn)
{
    exec("function zhanting_UI() error('dialog broke') end");
    GlobalObj::getInstance()->UI_ZhanTing();
    EXPECT_EQ(logged("dialog broke"), 1);
    EXPECT_EQ(stackTop(), 0);
    exec("calls = {}");
    record("go_UI");
    GlobalObj::getInstance()->UI_Go();
    EXPECT_EQ(calls(), "go_UI()");
}

TEST_F(GlobalObjTest, HooksThatLeaveTheRoundDropTheCurrentLayer)
{
    exec("calls = {}");
    for (const char* name : {"TongJiScene", "fengmian_UI", "xingshoulibao_UI", "renwu_UI"}) record(name);
    // The hooks act on the current layer of this game scene, so it has to be running before the
    // first case.
    MyGame* game = MyGame::create();
    engine::Director::getInstance()->runWithScene(game);
    GlobalObj* g = GlobalObj::getInstance();
    struct Case {
        std::function<void()> call;
        bool leaves;
    } cases[] = {
        {[g] { g->UI_TongJi(); }, true},
        {[g] { g->UI_FenMian(); }, true},
        {[g] { g->UI_XingShouLiBao(); }, true},
        {[g] { g->UI_RenWu(); }, false},
    };
    for (const Case& c : cases) {
        // A new layer for each case, because a hook that leaves the round has already cleared the
        // current one.
        engine::Node* layer = engine::Node::create();
        game->setCurLayer(layer, MyGame::kCurLayerTag);
        c.call();
        EXPECT_EQ(game->getCurLayer() == nullptr, c.leaves);
        // The layer itself stays in the scene.
        EXPECT_EQ(layer->getParent(), game);
        // UI_RenWu keeps the layer current, so the pointer is cleared by hand before the layer is
        // taken out of the scene.
        game->setCurLayer(nullptr, 0);
        layer->removeFromParent();
    }
    EXPECT_EQ(calls(), "TongJiScene() fengmian_UI() xingshoulibao_UI() renwu_UI()");
}

class MissionProgressTest : public GlobalObjTest {
protected:
    // The base set-up comes first because exec needs its Lua state.
    void SetUp() override
    {
        GlobalObjTest::SetUp();
        // Slot k holds a mission id in RenWu_k and its progress in RenWuJinDu_k. One credit on
        // this data therefore reports 4 + 1 = 5 for slot 1, 9 + 1 = 10 for slot 2 and 0 + 1 = 1
        // for slot 3.
        exec(R"(
            calls = {}
            renwu_t = { RenWu_1 = 25, RenWu_2 = 38, RenWu_3 = 60,
                        RenWuJinDu_1 = 4, RenWuJinDu_2 = 9, RenWuJinDu_3 = 0, total_time = 321 }
            RenWuData_t = {}
            for id = 1, 200 do RenWuData_t[id] = { renwu_Type = 1 } end
            Actor_LinShi_Data_t = { B_Time = 77 }
            JiNeng_Num_t = { jinengNum = 14 }
        )");
        // These stubs record the new progress without writing it back to renwu_t, so repeated
        // credits start from the same numbers.
        for (const char* name : {"renwu_1_jin_du", "renwu_2_jin_du", "renwu_3_jin_du"}) record(name);
    }
    // Mission 25 sits in slot 1, so changing its type alone selects the rule under test. The
    // result is empty when that type reports nothing.
    std::string creditSlot1WithType(int type)
    {
        exec("calls = {}; RenWuData_t[25].renwu_Type = " + std::to_string(type));
        GlobalObj::getInstance()->setRenWuJingDu(25);
        return calls();
    }
};

TEST_F(MissionProgressTest, NewProgressByMissionType)
{
    // The fractions show that times are cut, not rounded: 12.7 is reported as 12 and 3.99 as 3.
    // Types 8, 12, 13, 14 and 27 report a measured value as it stands, without adding the 4
    // already in the slot.
    GameDataCount::getInstance()->setShunBuTime(12.7f);
    GameDataCount::getInstance()->setYueTuTime(3.99f);
    const char* counting = "renwu_1_jin_du(5)";
    struct Case {
        int type;
        const char* expected;
    } cases[] = {
        {1, counting},  {3, counting},  {7, counting},  {8, "renwu_1_jin_du(77)"},
        {9, counting},  {11, counting}, {12, "renwu_1_jin_du(321)"},
        {13, "renwu_1_jin_du(12)"},     {14, "renwu_1_jin_du(3)"},
        {15, counting}, {26, counting}, {27, "renwu_1_jin_du(14)"},
        {28, counting}, {42, counting}, {43, ""}, {44, ""}, {45, counting},
        {46, ""}, {47, ""}, {48, ""}, {49, counting}, {0, ""}, {50, ""}, {-3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(creditSlot1WithType(c.type), c.expected) << "type " << c.type;
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(MissionProgressTest, OnlyTheFirstMatchingSlotCounts)
{
    GlobalObj::getInstance()->setRenWuJingDu(38);
    EXPECT_EQ(calls(), "renwu_2_jin_du(10)");

    // Mission 38 is now in slots 2 and 3, and the lower slot takes the credit alone.
    exec("calls = {}; renwu_t.RenWu_3 = 38; renwu_t.RenWu_1 = 1");
    GlobalObj::getInstance()->setRenWuJingDu(38);
    EXPECT_EQ(calls(), "renwu_2_jin_du(10)");

    // Mission 99 has an entry in RenWuData_t but is in no slot, so nothing is reported.
    exec("calls = {}");
    GlobalObj::getInstance()->setRenWuJingDu(99);
    EXPECT_EQ(calls(), "");

    // Once slot 2 holds another mission, the search goes on to slot 3, whose progress goes from 0
    // to 1.
    exec("calls = {}; renwu_t.RenWu_2 = 2");
    GlobalObj::getInstance()->setRenWuJingDu(38);
    EXPECT_EQ(calls(), "renwu_3_jin_du(1)");
}

// A credit object compares every set with the missions it read when it was
// made; a fresh credit reads them again, so it sees a mission the scripts
// drew into a slot the credit before finished.
TEST_F(MissionProgressTest, ACreditComparesWithTheMissionsItRead)
{
    // Unlike the plain stub, this one stores the progress, and on finishing mission 25 it puts
    // mission 40 into slot 1 with progress 0.
    exec(R"(renwu_1_jin_du = function(n)
        calls[#calls + 1] = 'renwu_1_jin_du(' .. n .. ')'
        renwu_t.RenWuJinDu_1 = n
        if renwu_t.RenWu_1 == 25 then renwu_t.RenWu_1 = 40; renwu_t.RenWuJinDu_1 = 0 end
    end)");
    const int set[] = {25, 40};
    const MissionProgress missions;
    missions.credit(set);
    missions.credit(set);  // 25 has left slot 1: nothing
    EXPECT_EQ(calls(), "renwu_1_jin_du(5)");
    // The slots are read again here, so 40 is found in slot 1 and its progress goes from 0 to 1.
    MissionProgress::creditNow(set);
    EXPECT_EQ(calls(), "renwu_1_jin_du(5) renwu_1_jin_du(1)");

    // num_3 acts as a time limit in whole seconds, the limit included. At 29.9 the time counts as
    // 29, so limits 30 and 29 both pass; at 30 only mission 38 still does.
    exec("calls = {}; RenWuData_t[38].num_3 = 30; RenWuData_t[60].num_3 = 29");
    GameDataCount::getInstance()->setGameTime(29.9f);
    MissionProgress::creditTimedNow({38, 60});
    EXPECT_EQ(calls(), "renwu_2_jin_du(10) renwu_3_jin_du(1)");
    GameDataCount::getInstance()->setGameTime(30.f);
    exec("calls = {}");
    MissionProgress::creditTimedNow({38, 60});
    EXPECT_EQ(calls(), "renwu_2_jin_du(10)");
    // The game time belongs to a shared object, so it is put back to 0.
    GameDataCount::getInstance()->setGameTime(0.f);
    EXPECT_EQ(stackTop(), 0);
}

// A reset puts back to 0 only a slot below its target; a set of fixed
// length ends at its first 0.
TEST_F(MissionProgressTest, ResetsOnlyUnfinishedSlots)
{
    // The targets are 5, 9 and 1 against progress 4, 9 and 0: slot 2 has reached its target and is
    // left alone.
    exec("RenWuData_t[25].num_1 = 5; RenWuData_t[38].num_1 = 9; RenWuData_t[60].num_1 = 1");
    // Slot indexes start at 0 here, while the script names start at 1: k = 0 calls renwu_1_jin_du.
    for (int k = 0; k < MissionProgress::kSlots; ++k)
        MissionProgress::resetUnfinished(k, MissionProgress::activeMission(k));
    EXPECT_EQ(calls(), "renwu_1_jin_du(0) renwu_3_jin_du(0)");

    // The 38 lies behind the first 0 and is not found, and 0 itself does not count as a member.
    const int padded[8] = {25, 0, 38};
    EXPECT_TRUE(MissionProgress::contains(padded, 25));
    EXPECT_FALSE(MissionProgress::contains(padded, 38));
    EXPECT_FALSE(MissionProgress::contains(padded, 0));
}

}  // namespace
