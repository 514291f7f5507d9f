// Skill level keys: each upgradable skill's level (normally 1-3) lives in
// renwu_t under "JiNeng_<n>_Lv"; these are the numbers n. Note n is the
// skill's place in the scripts' list, not its skill id.
#pragma once

#include <string>

namespace SkillLevel {
enum Value : int {
    HanBinZhang = 2,
    NianHuaZhi = 3,
    JiuYangShengGong = 4,
    DaGouBang = 5,
    DefaultGun = 6,
    HeDanJiQiang = 7,
    ChangEYueTu = 8,  // also the DingShenDaFa freeze field
    KuangShenTieQiu = 9,
    Dash = 10,
    JinZhongZhao = 11,
    DingShenDaFa = 12,
    AnRanXiaoHunXie = 14,
    XiaoLongFuTi = 15,
    CiBaoShouLiJian = 16,
    LiuMaiShenJian = 18,
    KuiHuaDianXue = 19,
    QianNiao = 20,
    XiXinDaFa = 21,
    GeLinJiQiang = 22,
    Staff = 23,
    PropLimit = 24,
    QianKunDaNuoYi = 26,
    DiYuTanKe = 27,
};

// "JiNeng_<n>_Lv".
std::string key(int n);
// The level from renwu_t; 0 when the scripts do not have it.
int read(int n);
}  // namespace SkillLevel
