// Crediting the three active missions for an event: each slot, in the
// order 1, 2, 3, whose mission id is in the event's set goes to
// GlobalObj::setRenWuJingDu; a mission id in two slots is credited once
// per slot. The ids are read once, when the credit is made, so an event
// that credits several sets compares them all with the same missions.
#pragma once

#include <cstddef>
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

    // The same for a set kept in a table: the missions are read at the call.
    static void credit(const int* set, size_t count);
    static void creditTimed(const int* set, size_t count);
    template <size_t N>
    static void credit(const int (&set)[N])
    {
        credit(set, N);
    }
    template <size_t N>
    static void creditTimed(const int (&set)[N])
    {
        creditTimed(set, N);
    }

    // The three active mission ids, slot 1 first.
    static void activeMissions(int ids[3]);
    // Whether id is in the set.
    static bool contains(const int* set, size_t count, int id);

private:
    void creditIf(const int* set, size_t count, bool timed) const;

    int m_Ids[3];
};
