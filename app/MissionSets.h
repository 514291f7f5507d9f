// Which missions each event of the round credits: one set per rule, named
// after its event, each credited through MissionProgress (slot by slot,
// mission 1 first). Where a mission is counted, look here.
#pragma once

#include "world/SkillId.h"

namespace MissionSets {

// --- the hero (player/) --------------------------------------------------

// A bubble of the default gun fired.
inline constexpr int kGunFired[] = {6, 67, 131};
// A coin taken; the timed set only while the game time (whole seconds) is
// at most the mission's "num_3"; the magnet set while in QianKunDaNuoYi.
inline constexpr int kCoinTaken[] = {57, 55, 47, 31, 22, 45, 158, 32, 60, 187};
inline constexpr int kCoinTakenInTime[] = {58, 121, 185};
inline constexpr int kCoinTakenByMagnet[] = {34, 97, 161};
// A coin caught by the XiXinDaFa vortex.
inline constexpr int kCoinInVortex[] = {64, 127, 190};
// A moon rabbit touched, and rabbits sent by a level-2 (or higher) ChangEYueTu.
inline constexpr int kRabbit[] = {12, 75, 139};
// A moon rabbit touched in time ("num_3"): slot 1 and slots 2 and 3 count
// different sets.
inline constexpr int kRabbitInTimeFirstSlot[] = {95, 110, 174};
inline constexpr int kRabbitInTimeOtherSlots[] = {95, 47, 110, 174};
// Props taken: JinZhongZhao, ChangEYueTu at level 1, XiXinDaFa.
inline constexpr int kJinZhongZhaoTaken[] = {41, 51, 104, 114, 168, 178};
inline constexpr int kChangEYueTuTaken[] = {17, 39, 80, 102, 144, 166};
inline constexpr int kXiXinDaFaTaken[] = {24, 87, 151};
// A last hit by her own body in HanBinZhang and DiYuTanKe.
inline constexpr int kHanBinZhangKill[] = {94, 27, 42, 52, 108, 115, 169, 172, 179};
inline constexpr int kDiYuTanKeKill[] = {128, 89, 153};

// At the end of play (her dying ends), group by group: every active mission
// of a group is credited once, or, for a group per owned skill, once for
// every owned skill whose id is not a multiple of 3.
struct EndOfPlayGroup {
    int ids[6];
    int count;
    bool perOwnedSkill;
};
inline constexpr EndOfPlayGroup kEndOfPlay[] = {
    {{50, 7, 36, 69, 99, 163}, 6, false},
    {{124, 35, 98, 162, 61, 188}, 6, false},
    {{48, 111, 175}, 3, true},
    {{14, 77, 141}, 3, false},
    {{16, 79, 143}, 3, false},
};

// --- monsters (enemies/) --------------------------------------------------

// A monster's death, by kind; ShiSheng's second set while the hero is
// slowed, NanGuaGuai's second set in time ("num_3").
inline constexpr int kShiShengDied[] = {1, 2, 5, 15, 65};
inline constexpr int kShiShengDiedWhileSlowed[] = {18, 81, 145};
inline constexpr int kNanGuaGuaiDied[] = {11, 72, 138};
inline constexpr int kNanGuaGuaiDiedInTime[] = {28, 91, 155};
inline constexpr int kZuoGuiDied[] = {30, 93, 157, 55, 118, 182};
inline constexpr int kTwoHitADied[] = {21, 84, 148};
inline constexpr int kTwoHitBDied[] = {29, 92, 156};
inline constexpr int kShiTouRenDied[] = {19, 82, 146};

// --- the play field (scene/) and Link (app/) -----------------------------

// NanGuaGuai alive on the field at once: while one is active, an unfinished
// one goes back to 0 each frame and every living NanGuaGuai credits it.
inline constexpr int kNanGuaGuaiOnField[] = {46, 109, 173};
// A revive taken.
inline constexpr int kRevive[] = {25, 38, 165};

// --- attacks (attacks/) ---------------------------------------------------

// A staff touched a monster of the mission's target kind ("num_2").
inline constexpr int kStaffTouch[] = {53,  59,  63,  85,  100, 116, 122, 126, 149,
                                      164, 180, 186, 191, 40,  103, 107, 167, 171};

// Mission id lists of the shot tables end at the first 0.
inline constexpr int kMaxShotMissions = 8;

// Missions that count only what one shot kills within one frame: while a
// shot of the skill lives, every frame puts an unfinished one back to 0
// before the frame's kills are credited. Columns: skill id, mission ids.
struct OneBlowRow {
    int skill;
    int missions[kMaxShotMissions];
};
inline constexpr OneBlowRow kOneBlow[] = {
    {SkillId::DuGuJiuJian, {101, 2, 66, 130, 78, 142}},
    {SkillId::PaiSHanDaoHai, {27, 90, 154, 129}},
    {SkillId::RuLaiShenZhang, {159, 133, 50, 57, 113, 120, 177, 184}},
};

// A shot's last hit, row by row in this order (a skill in two rows credits
// twice). Columns: skill ids (0 ends the list), which monster kind counts,
// mission ids.
enum class KillKind {
    ShiSheng,       // only kills of kind 1
    MissionTarget,  // the mission's own target kind ("num_2")
};
struct ShotKillRow {
    int skills[3];
    KillKind kind;
    int missions[kMaxShotMissions];
};
inline constexpr ShotKillRow kShotKill[] = {
    {{SkillId::DuGuJiuJian}, KillKind::ShiSheng, {105, 101, 2, 66, 130, 78, 142}},
    {{SkillId::NianHuaZhi, SkillId::NianHuaZhiDianYun}, KillKind::MissionTarget, {3, 54, 68, 132, 181}},
    {{SkillId::DaGouBang}, KillKind::ShiSheng, {4, 70, 134}},
    {{SkillId::JiuYangShengGong}, KillKind::ShiSheng, {8, 71, 135}},
    {{SkillId::HeDanJiQiang}, KillKind::ShiSheng, {9, 72, 62, 125, 136, 189}},
    {{SkillId::XiaoHunXie, SkillId::XiaoHunXieHuoXie, SkillId::XiaoHunXieBingXie},
     KillKind::ShiSheng,
     {20, 56, 83, 119, 147, 183}},
    {{SkillId::XiXinDaFa}, KillKind::ShiSheng, {23, 86, 150}},
    {{SkillId::LiuMaiShenJian}, KillKind::ShiSheng, {88, 123, 152}},
    {{SkillId::PaiSHanDaoHai}, KillKind::ShiSheng, {27, 90, 154, 129}},
    {{SkillId::LiuMaiShenJian}, KillKind::ShiSheng, {25, 88, 152}},
    {{SkillId::JinZhongZhao}, KillKind::ShiSheng, {37, 26, 43, 106, 170, 44}},
    {{SkillId::PaoPaoQiang}, KillKind::ShiSheng, {10, 33, 73, 96, 137, 160}},
    {{SkillId::RuLaiShenZhang}, KillKind::ShiSheng, {159, 133, 50, 57, 113, 120, 177, 184}},
};

}  // namespace MissionSets
