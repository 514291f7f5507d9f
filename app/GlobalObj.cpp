/*
 * Turns native requests into calls of named Lua globals and works out mission progress. The
 * one-line methods each pass a function name, some with an integer, to callHook, and these calls
 * end in callScript, which pushes, calls and then empties the Lua stack. setRenWuJingDu reads the
 * active missions from Lua tables, picks a rule by mission type and hands the result back through
 * the same hooks. Progress therefore lives with the scripts; no copy is kept here.
 */
#include "app/GlobalObj.h"

extern "C" {
#include <lua.h>
}

#include "app/GameDataCount.h"
#include "engine/base/Log.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "scene/MyGame.h"
#include "script/LuaEx.h"
#include "script/LuaTableWalk.h"

namespace {

// How a mission type turns an event into the slot's new progress.
enum class Progress {
    Count,      // the slot's progress + 1
    BTime,      // Actor_LinShi_Data_t.B_Time
    TotalTime,  // renwu_t.total_time
    DashTime,   // the round's dash time, whole seconds
    YueTuTime,  // the round's YueTu time, whole seconds
    SkillCount, // JiNeng_Num_t.jinengNum
};

// Mission types first..last and their rule; a type in no row gets nothing.
struct MissionRule {
    // Both ends are included, so a row for a single type repeats its number.
    int first;
    int last;
    Progress progress;
};
// The rows do not overlap, so their order does not affect the result. Type 10 falls in 9..11 and
// counts, while 43, 44 and 46 to 48 fall between rows and get no rule.
const MissionRule kMissionRules[] = {
    {1, 7, Progress::Count},
    {8, 8, Progress::BTime},
    {9, 11, Progress::Count},
    {12, 12, Progress::TotalTime},
    {13, 13, Progress::DashTime},
    {14, 14, Progress::YueTuTime},
    {15, 26, Progress::Count},
    {27, 27, Progress::SkillCount},
    {28, 42, Progress::Count},
    {45, 45, Progress::Count},
    {49, 49, Progress::Count},
};

const MissionRule* ruleFor(int type)
{
    for (const MissionRule& rule : kMissionRules)
        if (type >= rule.first && type <= rule.last) return &rule;
    return nullptr;
}

}  // namespace

// Runs during static initialisation. Code added to the constructor must not rely on statics of
// other source files, whose initialisation order is unspecified.
GlobalObj* GlobalObj::s_Instance = GlobalObj::makeInstance();

GlobalObj* GlobalObj::makeInstance()
{
    // Made while the library loads and kept for the process; never added to
    // a scene.
    return new GlobalObj();
}

GlobalObj* GlobalObj::getInstance() { return s_Instance; }

void GlobalObj::callScript(const char* name, bool hasArg, int arg)
{
    engine::LuaStack* stack = engine::LuaEngine::getInstance()->getLuaStack();
    lua_State* L = stack->getLuaState();
    // Room is secured before anything is pushed, because the Lua C API does not grow the stack on
    // a push. If it is refused, the hook is skipped.
    if (!LuaTableWalk::reserve(L, 3)) {
        stack->clean();
        return;
    }
    LuaTableWalk::pushGlobal(L, name);
    // Tested before the call, so a missing script function costs one log entry and the game goes
    // on. The value pushed in its place is removed by clean.
    if (!lua_isfunction(L, -1)) {
        engine::log("app", "script function '%s' is missing", name);
        stack->clean();
        return;
    }
    // The argument goes on top of the function, as Lua's calling order requires, and the count
    // given to executeFunction has to match what was pushed.
    if (hasArg) stack->pushInt(arg);
    // The engine's call reports a failing function on the log.
    stack->executeFunction(hasArg ? 1 : 0);
    stack->clean();
}

// The separate flag lets 0 be a real argument: callHook(name, 0) pushes a 0, while callHook(name)
// pushes nothing.
void GlobalObj::callHook(const char* name) { callScript(name, false, 0); }
void GlobalObj::callHook(const char* name, int arg) { callScript(name, true, arg); }

void GlobalObj::leaveRound()
{
    // Without a current MyGame there is no layer to remove, and the script hook has already run by
    // then.
    if (MyGame* game = MyGame::getInstance()) game->removeCulLayer();
}

void GlobalObj::UI_RenWuTask() { callHook("renWuTask"); }
void GlobalObj::UI_Go() { callHook("go_UI"); }
void GlobalObj::UI_ZhanTing() { callHook("zhanting_UI"); }
void GlobalObj::UI_FuHuo() { callHook("fuhuo_UI"); }
void GlobalObj::UI_TongJi()
{
    callHook("TongJiScene");
    leaveRound();
}
void GlobalObj::UI_TiShangDian() { callHook("tilibuzu_UI"); }
void GlobalObj::UI_DaZhaoDongHua_DuGuJiuJIan() { callHook("fadazhao_dugujiujian_UI"); }
void GlobalObj::UI_DaZhaoDongHua_PaiShanDaoHai() { callHook("fadazhao_paishandaohai_UI"); }
void GlobalObj::UI_DaZhaoDongHua_RuLaiShengZhang() { callHook("fadazhao_rulaishengzhang_UI"); }
void GlobalObj::UI_DaZhaoDongHua() { callHook("fadazhao_UI"); }
void GlobalObj::UI_RenWu() { callHook("renwu_UI"); }
void GlobalObj::UI_FenMian()
{
    callHook("fengmian_UI");
    leaveRound();
}
void GlobalObj::UI_XingShouLiBao()
{
    callHook("xingshoulibao_UI");
    leaveRound();
}

void GlobalObj::set_Actor_B_Kill_Monster(int n) { callHook("set_B_killMonster", n); }
void GlobalObj::set_Actor_B_Time(int n) { callHook("set_B_Time", n); }
void GlobalObj::set_Actor_B_JinBi(int n) { callHook("set_B_JinBiNum", n); }
void GlobalObj::set_Actor_B_SiShen(int n) { callHook("set_B_KillSiShen", n); }
void GlobalObj::set_Actor_B_NanGuaGuai(int n) { callHook("set_B_NanGuaGuai", n); }
void GlobalObj::set_Actor_B_ShiTouRen(int n) { callHook("set_B_Kill_ShiTouRen", n); }
void GlobalObj::set_Actor_B_Ghost(int n) { callHook("set_B_ZuoGui", n); }
void GlobalObj::setTiLiZhi(int n) { callHook("set_ti_li_zhi", n); }
void GlobalObj::set_Ren_Wu_1_Jin_Du(int n) { callHook("renwu_1_jin_du", n); }
void GlobalObj::set_Ren_Wu_2_Jin_Du(int n) { callHook("renwu_2_jin_du", n); }
void GlobalObj::set_Ren_Wu_3_Jin_Du(int n) { callHook("renwu_3_jin_du", n); }
void GlobalObj::set_Fang_Da_Zhao_Ji_Neng_ID(int n) { callHook("set_fang_da_zhao_jineng_id", n); }

void GlobalObj::setRenWuJingDu(int id)
{
    int type = LuaEx::getInt("RenWuData_t", id, "renwu_Type");
    const int ids[3] = {
        LuaEx::getInt("renwu_t", "RenWu_1"),
        LuaEx::getInt("renwu_t", "RenWu_2"),
        LuaEx::getInt("renwu_t", "RenWu_3"),
    };
    const int progress[3] = {
        LuaEx::getInt("renwu_t", "RenWuJinDu_1"),
        LuaEx::getInt("renwu_t", "RenWuJinDu_2"),
        LuaEx::getInt("renwu_t", "RenWuJinDu_3"),
    };

    // The slot < 0 test ends the search at the first match: with active ids 12, 5, 5 and id 5,
    // slot 1 is credited and slot 2 is left alone. An id that is not active changes nothing.
    int slot = -1;
    for (int k = 0; k < 3 && slot < 0; ++k)
        if (ids[k] == id) slot = k;
    if (slot < 0) return;

    const MissionRule* rule = ruleFor(type);
    if (!rule) return;

    // Count builds on the slot's own progress, so each call is worth one step and 4 becomes 5. The
    // other rules replace the progress with a total kept elsewhere, so repeating a call with the
    // same total does not add up.
    int value = 0;
    switch (rule->progress) {
    case Progress::Count: value = progress[slot] + 1; break;
    case Progress::BTime: value = LuaEx::getInt("Actor_LinShi_Data_t", "B_Time"); break;
    case Progress::TotalTime: value = LuaEx::getInt("renwu_t", "total_time"); break;
    // The cast drops the fraction, so 7.9 seconds is reported as 7.
    case Progress::DashTime: value = static_cast<int>(GameDataCount::getInstance()->getShunBuTime()); break;
    case Progress::YueTuTime: value = static_cast<int>(GameDataCount::getInstance()->getYueTuTime()); break;
    case Progress::SkillCount: value = LuaEx::getInt("JiNeng_Num_t", "jinengNum"); break;
    }

    // slot can only be 0, 1 or 2 here, so default stands for the third mission.
    switch (slot) {
    case 0: set_Ren_Wu_1_Jin_Du(value); break;
    case 1: set_Ren_Wu_2_Jin_Du(value); break;
    default: set_Ren_Wu_3_Jin_Du(value); break;
    }
}
