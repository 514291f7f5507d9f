// Prop groups: a prop id (the skill it grants, also the sequence of its
// icon in "skill_Icon") divided by three. The three ids of a group give
// the same effect.
#pragma once

namespace PropGroup {
enum Value : int {
    HanBinZhang = 0,
    NianHuaZhi = 1,
    JiuYangShengGong = 2,
    DaGouBang = 3,
    HeDanJiQiang = 4,
    ChangEYueTu = 5,
    KuangShenTieQiu = 6,
    JinZhongZhao = 7,
    DingShenDaFa = 8,
    DuGuJiuJian = 9,  // special move
    AnRanXiaoHunXie = 10,
    XiaoLongFuTi = 11,
    CiBaoShouLiJian = 12,
    PaiShanDaoHai = 13,  // special move
    LiuMaiShenJian = 14,
    KuiHuaDianXue = 15,
    QianNiao = 16,
    XiXinDaFa = 17,
    GeLinJiQiang = 18,
    UsedUp = 19,  // no effect: the prop is used up
    RuLaiShenZhang = 20,  // special move
    QianKunDaNuoYi = 21,
    DiYuTanKe = 22,
};

inline int ofProp(int propId) { return propId / 3; }
}  // namespace PropGroup
