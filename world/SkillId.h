// Skill ids (a shot's JiNeng_ID): which skill a shot belongs to, deciding
// its hit effects and the missions it credits. Each equals the number of
// the shot type that carries it; KuangShenTieQiuFuQiu carries
// KuangShenTieQiu.
#pragma once

#include "world/ShotType.h"

namespace SkillId {
enum Value : int {
    None = -1,  // a new shot's id
    Unset = 0,  // what a builder of a skill-less type leaves
    PaoPaoQiang = ShotType::PaoPaoQiang,
    HanBingZhang = ShotType::HanBingZhang,
    NianHuaZhi = ShotType::NianHuaZhi,
    NianHuaZhiDianYun = ShotType::NianHuaZhiDianYun,
    HeDanJiQiang = ShotType::HeDanJiQiang,
    PaiSHanDaoHai = ShotType::PaiSHanDaoHai,
    JiuYangShengGong = ShotType::JiuYangShengGong,
    JinZhongZhao = ShotType::JinZhongZhao,
    KuangShenTieQiu = ShotType::KuangShenTieQiu,
    DaGouBang = ShotType::DaGouBang,
    XiaoHunXie = ShotType::XiaoHunXie,
    XiaoHunXieHuoXie = ShotType::XiaoHunXieHuoXie,
    XiaoHunXieBingXie = ShotType::XiaoHunXieBingXie,
    DuGuJiuJian = ShotType::DuGuJiuJian,
    RuLaiShenZhang = ShotType::RuLaiShenZhang,
    LiuMaiShenJian = ShotType::LiuMaiShenJian,
    CiBaoShouLiJian = ShotType::CiBaoShouLiJian,
    XiXinDaFa = ShotType::XiXinDaFa,
    ChangEYueTu = ShotType::ChangEYueTu,
    ChangEYueTuBenPaoTuZi = ShotType::ChangEYueTuBenPaoTuZi,
    ChangEYueTuHuTi = ShotType::ChangEYueTuHuTi,
};
}  // namespace SkillId
