// The game's channel into the script user interface: every dialog, banner
// and result screen is asked for by calling a named script function. Also
// the mission-progress rule and a few process-wide flags.
#pragma once

#include "engine/scene/Node.h"

class GlobalObj : public engine::Node {
public:
    static GlobalObj* getInstance();

    // Hooks without an argument.
    void UI_RenWuTask();
    void UI_Go();
    void UI_ZhanTing();
    void UI_FuHuo();
    void UI_TongJi();  // leaves the round
    void UI_TiShangDian();
    void UI_DaZhaoDongHua_DuGuJiuJIan();
    void UI_DaZhaoDongHua_PaiShanDaoHai();
    void UI_DaZhaoDongHua_RuLaiShengZhang();
    void UI_DaZhaoDongHua();
    void UI_RenWu();
    void UI_FenMian();  // leaves the round
    void UI_XingShouLiBao();  // leaves the round

    // Hooks with one integer: the round results, stamina refills, mission
    // progress and the special move's skill id.
    void set_Actor_B_Kill_Monster(int n);
    void set_Actor_B_Time(int n);
    void set_Actor_B_JinBi(int n);
    void set_Actor_B_SiShen(int n);
    void set_Actor_B_NanGuaGuai(int n);
    void set_Actor_B_ShiTouRen(int n);
    void set_Actor_B_Ghost(int n);
    void setTiLiZhi(int n);
    void set_Ren_Wu_1_Jin_Du(int n);
    void set_Ren_Wu_2_Jin_Du(int n);
    void set_Ren_Wu_3_Jin_Du(int n);
    void set_Fang_Da_Zhao_Ji_Neng_ID(int n);

    // Credits mission `id` when it is one of the three active missions:
    // the first slot holding it gets the new progress its type gives
    // (the rule is MissionProgress's).
    void setRenWuJingDu(int id);

    // Process-wide flags.
    int m_JiaoChengStep = 0;
    bool m_ActorDead = false;
    bool m_InJiaoCheng = false;
    bool m_ShakeReady = true;
    bool m_QianNiaoReady = true;

private:
    GlobalObj() = default;
    static GlobalObj* makeInstance();

    // Calls the script global `name` (with `arg` when hasArg), logging a
    // missing or failing function; the VM stack is emptied afterwards.
    void callHook(const char* name);
    void callHook(const char* name, int arg);
    void callScript(const char* name, bool hasArg, int arg);
    // After a hook that leaves the round.
    void leaveRound();

    static GlobalObj* s_Instance;
};
