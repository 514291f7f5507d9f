/*
 * Holds the fixed table of a round's animations and derives from it the list of pictures worth
 * decoding early. MyGame::onEnter and RoundPreload::step both walk the table by index and pass
 * roundPictures() to the texture cache, so a new row reaches both without further changes.
 */
#include "scene/RoundAnimations.h"

// folder, name, on demand
const RoundAnimation kRoundAnimations[] = {
    {"affect", "affect_xiaolongfuti", true},
    {"affect", "affect_baodongjiaya", true},
    {"affect", "affect_hedanjiqiang", true},
    {"affect", "affect_qianniao", true},
    {"affect", "affect_paishandaohai", true},
    {"affect", "affect_jinzhongzhao", true},
    {"affect", "affect_kuangshentieqiu", true},
    {"affect", "affect_dagoubangfa", true},
    {"affect", "affect_BBgun", true},
    {"affect", "affect_anranxiaohunxie", true},
    {"affect", "affect_dugujiujian", true},
    {"affect", "affect_rulaishenzhang", true},
    {"affect", "affect_liumaishenjian", true},
    {"affect", "affect_cibaoshoulijian", true},
    {"affect", "affect_xixingdafa", true},
    {"affect", "affect_diyutanke", true},
    {"affect", "affect_gelinjiqiang", true},
    {"affect", "affect_qiankundanuoyi", true},
    {"affect", "affect_kuihuadianxueshou", true},
    {"affect", "affect_changeyuetu", true},
    {"affect", "affect_nianhuazhi", true},
    {"affect", "affect_dingshendafa", true},
    {"affect", "skill_Icon", false},
    {"affect", "enemy_attacked_thunder", false},
    {"member", "memberG", false},
    {"member", "member_death", false},
    {"member", "member_death_oldwoman", false},
    {"ui", "jinbi", false},
    {"member", "shisheng", false},
};
// Computed here because the header declares the array without a size, where sizeof cannot be
// applied to it.
const size_t kRoundAnimationCount = sizeof kRoundAnimations / sizeof kRoundAnimations[0];

// Of the 29 rows, 22 are on demand and left out; the 7 others run from "affect/skill_Icon.png" to
// "member/shisheng.png".
std::vector<std::string> roundPictures()
{
    std::vector<std::string> pictures;
    for (size_t i = 0; i < kRoundAnimationCount; ++i)
        if (!kRoundAnimations[i].onDemand) pictures.push_back(kRoundAnimations[i].picture());
    return pictures;
}
