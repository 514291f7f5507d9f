// The three active missions and their progress, in one place: which
// missions are active, crediting an event's set of mission ids, and
// setting or resetting a slot's progress. The progress rule by mission
// type is here too (GlobalObj::setRenWuJingDu hands over to it); the sets
// each event credits are in MissionSets.h.
//
// Crediting: each slot, in the order 1, 2, 3, whose mission id is in the
// event's set goes to GlobalObj::setRenWuJingDu; a mission id in two slots
// is credited once per slot. An object reads the ids once, when it is
// made, so an event that credits several sets compares them all with the
// same missions; the static forms read them at the call.
#pragma once

#include <cstddef>

class MissionProgress {
public:
    static constexpr int kSlots = 3;

    // Reads "RenWu_1" to "RenWu_3" of "renwu_t".
    MissionProgress();

    void credit(const int* set, size_t count) const;
    // As credit, but only while the round's game time in whole seconds is
    // at most the mission's "num_3" in "RenWuData_t".
    void creditTimed(const int* set, size_t count) const;
    template <size_t N>
    void credit(const int (&set)[N]) const
    {
        credit(set, N);
    }
    template <size_t N>
    void creditTimed(const int (&set)[N]) const
    {
        creditTimed(set, N);
    }

    // The same for a set kept in a table: the missions are read at the call.
    static void creditNow(const int* set, size_t count);
    static void creditTimedNow(const int* set, size_t count);
    template <size_t N>
    static void creditNow(const int (&set)[N])
    {
        creditNow(set, N);
    }
    template <size_t N>
    static void creditTimedNow(const int (&set)[N])
    {
        creditTimedNow(set, N);
    }

    // The three active mission ids, slot 1 first; one slot's (0-2).
    static void activeMissions(int ids[kSlots]);
    static int activeMission(int slot);
    // Whether id is in the set; a set kept with a fixed length ends at its
    // first 0 (no mission has id 0).
    static bool contains(const int* set, size_t count, int id);
    template <size_t N>
    static bool contains(const int (&set)[N], int id)
    {
        return contains(set, N, id);
    }

    // Slot 0-2's progress as the scripts keep it ("RenWuJinDu_1" to _3).
    static int slotProgress(int slot);
    // Hands slot 0-2 its new progress (renwu_1_jin_du to renwu_3_jin_du).
    static void setSlotProgress(int slot, int progress);
    // Puts slot 0-2, holding mission id, back to 0 unless its progress has
    // reached the mission's target ("num_1").
    static void resetUnfinished(int slot, int id);

    // The progress rule: the first slot holding id gets the new progress
    // its mission type gives; nothing for an inactive id or a type without
    // a rule.
    static void advance(int id);

private:
    void creditIf(const int* set, size_t count, bool timed) const;

    int m_Ids[kSlots];
};
