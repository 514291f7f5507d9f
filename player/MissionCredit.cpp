/*
 * Reads the active mission ids from the script table at each call, matches them against an event's
 * id set and passes the hits to GlobalObj. The timed variant adds a limit per mission.
 */
#include "player/MissionCredit.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "script/LuaEx.h"

namespace MissionCredit {

void activeMissions(int ids[3])
{
    ids[0] = LuaEx::getInt("renwu_t", "RenWu_1");
    ids[1] = LuaEx::getInt("renwu_t", "RenWu_2");
    ids[2] = LuaEx::getInt("renwu_t", "RenWu_3");
}

bool contains(const int* set, size_t count, int id)
{
    for (size_t i = 0; i < count; ++i)
        if (set[i] == id) return true;
    return false;
}

void credit(const int* set, size_t count)
{
    int ids[3];
    activeMissions(ids);
    for (int id : ids)
        if (contains(set, count, id)) GlobalObj::getInstance()->setRenWuJingDu(id);
}

void creditTimed(const int* set, size_t count)
{
    int ids[3];
    activeMissions(ids);
    // The fraction is dropped, so 30.9 seconds still meets a num_3 of 30, while 31.0 does not.
    const int seconds = static_cast<int>(GameDataCount::getInstance()->getGameTime());
    for (int id : ids)
        if (contains(set, count, id) && seconds <= LuaEx::getInt("RenWuData_t", id, "num_3"))
            GlobalObj::getInstance()->setRenWuJingDu(id);
}

}  // namespace MissionCredit
