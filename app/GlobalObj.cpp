/*
 * Carries requests from the game to the script user interface by calling global Lua functions by
 * name. The public methods pass a fixed name, and for some one integer, through callHook to
 * callScript, which finds the function, runs it and empties the stack. Three of the screen hooks
 * go on to leaveRound once their script call has returned. Mission progress takes a longer path:
 * setRenWuJingDu hands the id to MissionProgress, which comes back through one of the set_Ren_Wu
 * hooks.
 */
#include "app/GlobalObj.h"

extern "C" {
#include <lua.h>
}

#include "app/MissionProgress.h"
#include "engine/base/Log.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "scene/MyGame.h"
#include "script/LuaTableWalk.h"

// Set during static initialisation, whose order across source files is not fixed, so another
// file's static initialiser must not count on getInstance() being non-null.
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
    // The stack space is secured before anything is pushed; when there is none, the request is
    // dropped and the game goes on.
    if (!LuaTableWalk::reserve(L, 3)) {
        stack->clean();
        return;
    }
    LuaTableWalk::pushGlobal(L, name);
    // An undefined name arrives here as nil and fails this test too, so a missing hook costs one
    // log line.
    if (!lua_isfunction(L, -1)) {
        engine::log("app", "script function '%s' is missing", name);
        stack->clean();
        return;
    }
    // Lua expects the argument above the function, and the count given to executeFunction must
    // agree with what was pushed: 1 with an argument, 0 without.
    if (hasArg) stack->pushInt(arg);
    // The engine's call reports a failing function on the log.
    stack->executeFunction(hasArg ? 1 : 0);
    // Empties the whole stack, not just what was pushed here, so a caller must not keep values of
    // its own on it across a hook.
    stack->clean();
}

// The 0 is a filler: it is not pushed, so the script function receives no argument at all.
void GlobalObj::callHook(const char* name) { callScript(name, false, 0); }
void GlobalObj::callHook(const char* name, int arg) { callScript(name, true, arg); }

// Without a MyGame this does nothing, so the hooks that use it also work outside a round.
void GlobalObj::leaveRound()
{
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

// This and the setters after it pass their number on unchanged and without a range check.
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

void GlobalObj::setRenWuJingDu(int id) { MissionProgress::advance(id); }
