/*
 * Matches an event's set of mission ids against the three active missions and passes the hits on
 * to GlobalObj. All the credit forms end in creditIf, and the static ones build a temporary object
 * to read the missions.
 */
#include "world/MissionCredit.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "script/LuaEx.h"

MissionCredit::MissionCredit() { activeMissions(m_Ids); }

void MissionCredit::activeMissions(int ids[3])
{
    static const char* const kSlots[] = {"RenWu_1", "RenWu_2", "RenWu_3"};
    for (int k = 0; k < 3; ++k) ids[k] = LuaEx::getInt("renwu_t", kSlots[k]);
}

bool MissionCredit::contains(const int* set, size_t count, int id)
{
    for (size_t i = 0; i < count; ++i)
        if (set[i] == id) return true;
    return false;
}

void MissionCredit::credit(std::initializer_list<int> set) const { creditIf(set.begin(), set.size(), false); }

void MissionCredit::creditTimed(std::initializer_list<int> set) const { creditIf(set.begin(), set.size(), true); }

void MissionCredit::credit(const int* set, size_t count) { MissionCredit().creditIf(set, count, false); }

void MissionCredit::creditTimed(const int* set, size_t count) { MissionCredit().creditIf(set, count, true); }

void MissionCredit::creditIf(const int* set, size_t count, bool timed) const
{
    // The fraction is cut off, so 30.9 seconds still meets a limit of 30.
    const int seconds = static_cast<int>(GameDataCount::getInstance()->getGameTime());
    // Loops over the copied ids, so a change to the script table during crediting does not affect
    // the remaining slots.
    for (int id : m_Ids) {
        if (!contains(set, count, id)) continue;
        if (timed && seconds > LuaEx::getInt("RenWuData_t", id, "num_3")) continue;
        GlobalObj::getInstance()->setRenWuJingDu(id);
    }
}
