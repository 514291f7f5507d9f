/*
 * Maps a skill number to its script key: 5 reads JiNeng_5_Lv.
 */
#include "world/SkillLevel.h"

#include "script/LuaEx.h"

namespace SkillLevel {

std::string key(int n) { return "JiNeng_" + std::to_string(n) + "_Lv"; }

int read(int n) { return LuaEx::getInt("renwu_t", key(n).c_str()); }

}  // namespace SkillLevel
