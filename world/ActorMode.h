// The hero's modes. The hero starts in None; 2-5 and 11-13 are never
// entered. Power-up modes carry the name of the skill that gives them.
#pragma once

namespace ActorMode {
enum Value : int {
    None = -1,
    Appear = 0,
    Normal = 1,
    JinZhongZhao = 6,
    Dying = 7,
    Revived = 8,
    Blink = 9,
    Practice = 10,
    SkillCast = 14,
    HanBinZhang = 15,
    HeDanJiQiang = 16,
    DaGouBang = 17,
    KuangShenTieQiu = 18,
    CiBaoShouLiJian = 19,
    XiXinDaFa = 20,
    DiYuTanKe = 21,
    QianKunDaNuoYi = 22,
    GeLinJiQiang = 23,
    KuiHuaDianXue = 24,
    NianHuaZhi = 25,
    DingShenDaFa = 26,
    XiaoLongFuTi = 27,
    QianNiao = 28,  // written directly, without setMode's set-up
};
}  // namespace ActorMode
