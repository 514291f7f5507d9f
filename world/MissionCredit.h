// Crediting the three active missions for an event: each slot, in the
// order 1, 2, 3, whose mission id is in the event's set goes to
// GlobalObj::setRenWuJingDu; a mission id in two slots is credited once
// per slot. The ids are read once, when the credit is made, so an event
// that credits several sets compares them all with the same missions.
#pragma once

#include <initializer_list>

class MissionCredit {
public:
    // Reads "RenWu_1" to "RenWu_3" of "renwu_t".
    MissionCredit();

    void credit(std::initializer_list<int> set) const;
    // As credit, but only while the round's game time in whole seconds is
    // at most the mission's "num_3" in "RenWuData_t".
    void creditTimed(std::initializer_list<int> set) const;

    int missionId(int slot) const { return m_Ids[slot]; }

private:
    void creditIf(std::initializer_list<int> set, bool timed) const;

    int m_Ids[3];
};
