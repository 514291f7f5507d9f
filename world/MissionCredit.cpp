#include "world/MissionCredit.h"

#include <algorithm>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "script/LuaEx.h"

MissionCredit::MissionCredit()
{
    static const char* const kSlots[] = {"RenWu_1", "RenWu_2", "RenWu_3"};
    for (int k = 0; k < 3; ++k) m_Ids[k] = LuaEx::getInt("renwu_t", kSlots[k]);
}

void MissionCredit::credit(std::initializer_list<int> set) const { creditIf(set, false); }

void MissionCredit::creditTimed(std::initializer_list<int> set) const { creditIf(set, true); }

void MissionCredit::creditIf(std::initializer_list<int> set, bool timed) const
{
    const int seconds = static_cast<int>(GameDataCount::getInstance()->getGameTime());
    for (int id : m_Ids) {
        if (std::find(set.begin(), set.end(), id) == set.end()) continue;
        if (timed && seconds > LuaEx::getInt("RenWuData_t", id, "num_3")) continue;
        GlobalObj::getInstance()->setRenWuJingDu(id);
    }
}
