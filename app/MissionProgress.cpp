/*
 * Decides which mission slots an event moves forward and what progress they get. The ids and
 * progress live in Lua tables read through LuaEx, and new progress is written only through
 * GlobalObj's script hooks. The credit calls meet in creditIf, which sends matching ids to
 * GlobalObj::setRenWuJingDu; that leads back here to advance, which finds the slot, picks the rule
 * for the mission type and calls setSlotProgress.
 */
#include "app/MissionProgress.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "script/LuaEx.h"

namespace {

// Both key arrays are indexed by slot 0-2 while the script names count from 1, so slot 0 reads
// "RenWu_1". The index is not checked.
const char* const kIdKeys[] = {"RenWu_1", "RenWu_2", "RenWu_3"};
const char* const kProgressKeys[] = {"RenWuJinDu_1", "RenWuJinDu_2", "RenWuJinDu_3"};

// How a mission type turns an event into the slot's new progress.
enum class Progress {
    // The one rule that builds on the slot's old value. The others overwrite it with a total kept
    // elsewhere, so crediting the same total twice changes nothing.
    Count,       // the slot's progress + 1
    BTime,       // Actor_LinShi_Data_t.B_Time
    TotalTime,   // renwu_t.total_time
    DashTime,    // the round's dash time, whole seconds
    YueTuTime,   // the round's YueTu time, whole seconds
    SkillCount,  // JiNeng_Num_t.jinengNum
};

// Mission types first..last and their rule; a type in no row gets nothing.
struct MissionRule {
    int first;
    int last;
    Progress progress;
};
// The ranges do not overlap, so the order of the rows does not matter. Type 10 falls in 9-11 and
// counts up; types 43, 44 and 46-48 fall in the gaps.
const MissionRule kMissionRules[] = {
    {1, 7, Progress::Count},       {8, 8, Progress::BTime},        {9, 11, Progress::Count},
    {12, 12, Progress::TotalTime}, {13, 13, Progress::DashTime},   {14, 14, Progress::YueTuTime},
    {15, 26, Progress::Count},     {27, 27, Progress::SkillCount}, {28, 42, Progress::Count},
    {45, 45, Progress::Count},     {49, 49, Progress::Count},
};

const MissionRule* ruleFor(int type)
{
    for (const MissionRule& rule : kMissionRules)
        if (type >= rule.first && type <= rule.last) return &rule;
    return nullptr;
}

}  // namespace

MissionProgress::MissionProgress() { activeMissions(m_Ids); }

void MissionProgress::activeMissions(int ids[kSlots])
{
    for (int k = 0; k < kSlots; ++k) ids[k] = activeMission(k);
}

int MissionProgress::activeMission(int slot) { return LuaEx::getInt("renwu_t", kIdKeys[slot]); }

bool MissionProgress::contains(const int* set, size_t count, int id)
{
    for (size_t i = 0; i < count; ++i) {
        // Tested before the match, so id 0 is never found and entries after a 0 are not seen: in
        // {5, 9, 0, 7}, 9 is found and 7 is not.
        if (set[i] == 0) return false;
        if (set[i] == id) return true;
    }
    return false;
}

void MissionProgress::credit(const int* set, size_t count) const { creditIf(set, count, false); }

void MissionProgress::creditTimed(const int* set, size_t count) const { creditIf(set, count, true); }

void MissionProgress::creditNow(const int* set, size_t count) { MissionProgress().creditIf(set, count, false); }

void MissionProgress::creditTimedNow(const int* set, size_t count) { MissionProgress().creditIf(set, count, true); }

void MissionProgress::creditIf(const int* set, size_t count, bool timed) const
{
    // The fraction is cut off, so 60.9 s still passes a limit of 60 and 61.0 s does not.
    const int seconds = static_cast<int>(GameDataCount::getInstance()->getGameTime());
    // Walks the slots and not the set, so an id listed twice in the set is not credited twice for
    // one slot.
    for (int id : m_Ids) {
        if (!contains(set, count, id)) continue;
        if (timed && seconds > LuaEx::getInt("RenWuData_t", id, "num_3")) continue;
        GlobalObj::getInstance()->setRenWuJingDu(id);
    }
}

int MissionProgress::slotProgress(int slot) { return LuaEx::getInt("renwu_t", kProgressKeys[slot]); }

// Plain calls rather than a table of member pointers: GCC's bounds
// sanitizer misreads an indexed member-pointer call as out of bounds.
void MissionProgress::setSlotProgress(int slot, int progress)
{
    GlobalObj* global = GlobalObj::getInstance();
    if (slot == 0) global->set_Ren_Wu_1_Jin_Du(progress);
    else if (slot == 1) global->set_Ren_Wu_2_Jin_Du(progress);
    else global->set_Ren_Wu_3_Jin_Du(progress);
}

void MissionProgress::resetUnfinished(int slot, int id)
{
    // With a target of 10, a progress of 3 goes back to 0, while 10 or more is left alone.
    if (slotProgress(slot) < LuaEx::getInt("RenWuData_t", id, "num_1")) setSlotProgress(slot, 0);
}

void MissionProgress::advance(int id)
{
    const int type = LuaEx::getInt("RenWuData_t", id, "renwu_Type");
    int ids[kSlots];
    // Read afresh, not taken from the crediting object, so a mission that has left its slot since
    // then gets nothing.
    activeMissions(ids);
    int slot = -1;
    // The slot < 0 test ends the search at the first match: for ids {4, 9, 9}, id 9 gives slot 1.
    for (int k = 0; k < kSlots && slot < 0; ++k)
        if (ids[k] == id) slot = k;
    if (slot < 0) return;

    const MissionRule* rule = ruleFor(type);
    if (!rule) return;

    int value = 0;
    switch (rule->progress) {
    // The old value comes from the script table, so counting on from 4 to 5 and then 6 relies on
    // the hook storing each new value there.
    case Progress::Count: value = slotProgress(slot) + 1; break;
    case Progress::BTime: value = LuaEx::getInt("Actor_LinShi_Data_t", "B_Time"); break;
    case Progress::TotalTime: value = LuaEx::getInt("renwu_t", "total_time"); break;
    // Whole seconds only: 12.8 s of dash time is handed over as 12.
    case Progress::DashTime: value = static_cast<int>(GameDataCount::getInstance()->getShunBuTime()); break;
    case Progress::YueTuTime: value = static_cast<int>(GameDataCount::getInstance()->getYueTuTime()); break;
    case Progress::SkillCount: value = LuaEx::getInt("JiNeng_Num_t", "jinengNum"); break;
    }
    setSlotProgress(slot, value);
}
