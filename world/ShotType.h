// Shot types: the argument of GameObjManager::createShot, each named after
// its builder. Numbers not listed (below First, above Last, 5-7, 11, 13)
// have no builder.
#pragma once

namespace ShotType {
enum Value : int {
    PaoPaoQiang = 4,
    HanBingZhang = 8,
    NianHuaZhi = 9,
    NianHuaZhiDianYun = 10,
    XiaoLongFuTi = 12,
    HeDanJiQiang = 14,
    QianNiao = 15,
    PaiSHanDaoHai = 16,
    JiuYangShengGong = 17,
    JinZhongZhao = 18,
    KuangShenTieQiu = 19,
    DaGouBang = 20,
    XiaoHunXie = 21,
    XiaoHunXieHuoXie = 22,
    XiaoHunXieBingXie = 23,
    DuGuJiuJian = 24,
    RuLaiShenZhang = 25,
    LiuMaiShenJian = 26,
    CiBaoShouLiJian = 27,
    CiBaoShouLiJianBaoZha = 28,
    XiXinDaFa = 29,
    DiYuTanKeErJi = 30,
    QianKunDaNuoYi = 31,
    GeLinJiQiang = 32,
    ChangEYueTu = 33,
    ChangEYueTuBenPaoTuZi = 34,
    ChangEYueTuHuTi = 35,
    DingShenDaFa = 36,
    DingShenDaFaZhaDanBaoZha = 37,
    KuangShenTieQiuFuQiu = 38,
    DiYuTanKe = 39,

    First = PaoPaoQiang,
    Last = DiYuTanKe,
};
}  // namespace ShotType
