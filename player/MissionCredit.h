// Mission credit for an event of the hero: each of the three active
// missions (renwu_t.RenWu_1..3, in slot order) whose id is in the event's
// set gets progress through GlobalObj::setRenWuJingDu.
#pragma once

#include <cstddef>

namespace MissionCredit {

// The three active mission ids, slot 1 first.
void activeMissions(int ids[3]);
// Credit for every active mission in the set.
void credit(const int* set, size_t count);
// As credit, and only while the round's whole seconds are at most the
// mission's RenWuData_t[id].num_3.
void creditTimed(const int* set, size_t count);
// Whether id is in the set.
bool contains(const int* set, size_t count, int id);

template <size_t N>
void credit(const int (&set)[N]) { credit(set, N); }
template <size_t N>
void creditTimed(const int (&set)[N]) { creditTimed(set, N); }

}  // namespace MissionCredit
