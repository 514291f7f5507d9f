/*
 * Reads time through a replaceable function pointer, kept non-null so now() calls it unchecked.
 */
#include "toolkit/HxWallClock.h"

namespace HxWallClock {
namespace {

std::time_t systemNow() { return std::time(nullptr); }

Source current = systemNow;

}  // namespace

std::time_t now() { return current(); }

void setSource(Source source) { current = source ? source : systemNow; }

}  // namespace HxWallClock
