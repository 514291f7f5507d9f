// The one place the toolkit services read the wall clock (seconds since
// the epoch). Tests install a source of their own; rounds never read it.
#pragma once

#include <ctime>

namespace HxWallClock {

using Source = std::time_t (*)();

std::time_t now();
// A null source restores the system clock.
void setSource(Source source);

}  // namespace HxWallClock
