// The shot factory's table: the builder that turns a fresh shot into each
// shot type's projectile. A type without a row (5-7, 11, 13, anything
// outside ShotType::First..Last) has no builder: its shot dies at the end
// of its first frame. The builders are members of the world manager.
#include "world/GameObjManager.h"

#include "attacks/Shot.h"
#include "world/ShotType.h"

namespace {

using Builder = GameObjManager::ShotBuilder;

// The builder is a pointer to a member function, so a caller needs a GameObjManager to run it on
// as well as the shot it fills in.
struct BuilderRow {
    int type;
    Builder build;
};
// Rows are found by type, so their order is free. A new shot type needs its builder in
// GameObjManager and a row here; a type left out still compiles and then has no builder.
constexpr BuilderRow kShotBuilders[] = {
    {ShotType::PaoPaoQiang, &GameObjManager::PaoPaoQiang},
    {ShotType::HanBingZhang, &GameObjManager::HanBingZhang},
    {ShotType::NianHuaZhi, &GameObjManager::NianHuaZhi},
    {ShotType::NianHuaZhiDianYun, &GameObjManager::NianHuaZhiDianYun},
    {ShotType::XiaoLongFuTi, &GameObjManager::XiaoLongFuTi},
    {ShotType::HeDanJiQiang, &GameObjManager::HeDanJiQiang},
    {ShotType::QianNiao, &GameObjManager::QianNiao},
    {ShotType::PaiSHanDaoHai, &GameObjManager::PaiSHanDaoHai},
    {ShotType::JiuYangShengGong, &GameObjManager::JiuYangShengGong},
    {ShotType::JinZhongZhao, &GameObjManager::JinZhongZhao},
    {ShotType::KuangShenTieQiu, &GameObjManager::KuangShenTieQiu},
    {ShotType::DaGouBang, &GameObjManager::DaGouBang},
    {ShotType::XiaoHunXie, &GameObjManager::XiaoHunXie},
    {ShotType::XiaoHunXieHuoXie, &GameObjManager::XiaoHunXieHuoXie},
    {ShotType::XiaoHunXieBingXie, &GameObjManager::XiaoHunXieBingXie},
    {ShotType::DuGuJiuJian, &GameObjManager::DuGuJiuJian},
    {ShotType::RuLaiShenZhang, &GameObjManager::RuLaiShenZhang},
    {ShotType::LiuMaiShenJian, &GameObjManager::LiuMaiShenJian},
    {ShotType::CiBaoShouLiJian, &GameObjManager::CiBaoShouLiJian},
    {ShotType::CiBaoShouLiJianBaoZha, &GameObjManager::CiBaoShouLiJianBaoZha},
    {ShotType::XiXinDaFa, &GameObjManager::XiXinDaFa},
    {ShotType::DiYuTanKeErJi, &GameObjManager::DiYuTanKeErJi},
    {ShotType::QianKunDaNuoYi, &GameObjManager::QianKunDaNuoYi},
    {ShotType::GeLinJiQiang, &GameObjManager::GeLinJiQiang},
    {ShotType::ChangEYueTu, &GameObjManager::ChangEYueTu},
    {ShotType::ChangEYueTuBenPaoTuZi, &GameObjManager::ChangEYueTuBenPaoTuZi},
    {ShotType::ChangEYueTuHuTi, &GameObjManager::ChangEYueTuHuTi},
    {ShotType::DingShenDaFa, &GameObjManager::DingShenDaFa},
    {ShotType::DingShenDaFaZhaDanBaoZha, &GameObjManager::DingShenDaFaZhaDanBaoZha},
    {ShotType::KuangShenTieQiuFuQiu, &GameObjManager::KuangShenTieQiuFuQiu},
    {ShotType::DiYuTanKe, &GameObjManager::DiYuTanKe},
};

// Each type once, inside First..Last.
constexpr bool wellKeyed()
{
    const size_t rows = sizeof(kShotBuilders) / sizeof(kShotBuilders[0]);
    // Each row is tested against the range and against the rows before it, so a pair is compared
    // once: row 2 against rows 0 and 1.
    for (size_t i = 0; i < rows; ++i) {
        const BuilderRow& row = kShotBuilders[i];
        if (row.type < ShotType::First || row.type > ShotType::Last) return false;
        for (size_t j = 0; j < i; ++j)
            if (kShotBuilders[j].type == row.type) return false;
    }
    return true;
}
// Stops the build on a repeated or out-of-range type. It does not ask for a row for each type in
// the range, since gaps are allowed.
static_assert(wellKeyed(), "one row per shot type");

}  // namespace

// Returns the first row with the type, which the check above makes the only one. Types without a
// row, negative ones or ones past Last included, give null, so a caller must test the result
// before calling it.
GameObjManager::ShotBuilder GameObjManager::shotBuilder(int type)
{
    for (const BuilderRow& row : kShotBuilders)
        if (row.type == type) return row.build;
    return nullptr;
}
