// The shot factory's table: one row per shot type from ShotType::First to
// ShotType::Last, each the builder that turns a fresh shot into that type's
// projectile, or null for a type without one (its shot dies at the end of
// its first frame). The builders are members of the world manager.
#include "world/GameObjManager.h"

#include "attacks/Shot.h"
#include "world/ShotType.h"

namespace {

using Builder = GameObjManager::ShotBuilder;

const Builder kShotBuilders[] = {
    &GameObjManager::PaoPaoQiang,  // 4
    nullptr,  // 5
    nullptr,  // 6
    nullptr,  // 7
    &GameObjManager::HanBingZhang,  // 8
    &GameObjManager::NianHuaZhi,  // 9
    &GameObjManager::NianHuaZhiDianYun,  // 10
    nullptr,  // 11
    &GameObjManager::XiaoLongFuTi,  // 12
    nullptr,  // 13
    &GameObjManager::HeDanJiQiang,  // 14
    &GameObjManager::QianNiao,  // 15
    &GameObjManager::PaiSHanDaoHai,  // 16
    &GameObjManager::JiuYangShengGong,  // 17
    &GameObjManager::JinZhongZhao,  // 18
    &GameObjManager::KuangShenTieQiu,  // 19
    &GameObjManager::DaGouBang,  // 20
    &GameObjManager::XiaoHunXie,  // 21
    &GameObjManager::XiaoHunXieHuoXie,  // 22
    &GameObjManager::XiaoHunXieBingXie,  // 23
    &GameObjManager::DuGuJiuJian,  // 24
    &GameObjManager::RuLaiShenZhang,  // 25
    &GameObjManager::LiuMaiShenJian,  // 26
    &GameObjManager::CiBaoShouLiJian,  // 27
    &GameObjManager::CiBaoShouLiJianBaoZha,  // 28
    &GameObjManager::XiXinDaFa,  // 29
    &GameObjManager::DiYuTanKeErJi,  // 30
    &GameObjManager::QianKunDaNuoYi,  // 31
    &GameObjManager::GeLinJiQiang,  // 32
    &GameObjManager::ChangEYueTu,  // 33
    &GameObjManager::ChangEYueTuBenPaoTuZi,  // 34
    &GameObjManager::ChangEYueTuHuTi,  // 35
    &GameObjManager::DingShenDaFa,  // 36
    &GameObjManager::DingShenDaFaZhaDanBaoZha,  // 37
    &GameObjManager::KuangShenTieQiuFuQiu,  // 38
    &GameObjManager::DiYuTanKe,  // 39
};
static_assert(sizeof(kShotBuilders) / sizeof(kShotBuilders[0]) == ShotType::Last - ShotType::First + 1,
              "one row per shot type");

}  // namespace

GameObjManager::ShotBuilder GameObjManager::shotBuilder(int type)
{
    if (type < ShotType::First || type > ShotType::Last) return nullptr;
    return kShotBuilders[type - ShotType::First];
}
